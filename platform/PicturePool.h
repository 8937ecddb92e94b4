// Worker threads that draw a frame's pictures while the main thread
// composites the ones already drawn. A batch is a list of tasks taken in
// order: a worker takes the next task only once the batch's gate lets it
// (the pictures' memory is bounded), and the main thread, reaching a task in
// its paint, either waits for it or takes it away when no worker has begun
// it (it then draws that drawing itself). Idle workers sleep on a condition
// variable: an idle program spends nothing here.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class PicturePool {
public:
    // Workers are started by the first batch, not before.
    explicit PicturePool(unsigned workers);
    ~PicturePool();  // cancels the batch, waits for what runs and joins the workers
    PicturePool(const PicturePool&) = delete;
    PicturePool& operator=(const PicturePool&) = delete;

    // The number of workers for this machine: one core is the main thread's.
    static unsigned DefaultWorkers();
    unsigned Workers() const { return workerCount; }

    // Starts `count` tasks after cancelling any batch still running. `mayTake(i)`
    // runs under the pool's lock, in task order, before task i is taken; it
    // reserves what the task needs and says whether it may start now.
    // `draw(i)` runs on a worker without the lock.
    void Start(std::size_t count, std::function<bool(std::size_t)> mayTake, std::function<void(std::size_t)> draw);

    // True once task i is drawn (waiting for it if a worker has it). False when
    // no worker had begun it: it and every task before it that had not begun
    // will never be drawn.
    bool Await(std::size_t task);

    // Lets the workers look at the gate again (the main thread freed memory).
    void Wake();

    // Takes away every task not begun and waits for the ones being drawn.
    void Finish();

    // Runs part(0) .. part(parts - 1) on the workers and the calling thread
    // and returns when all are done. Parts go before the batch's tasks (a
    // worker finishes the task it draws first), and the caller does any part
    // no worker has taken, so it never waits longer than doing them alone.
    void RunAll(std::size_t parts, const std::function<void(std::size_t)>& part);

    // Runs `task` once on a worker when no batch has started for `quiet`
    // after one ended (the frames have stopped: memory kept for the next
    // frame can go back). Runs on a worker, not under the pool's lock: it
    // must itself make sure that no frame runs meanwhile.
    void AfterQuiet(std::function<void()> task, std::chrono::milliseconds quiet);

private:
    void Work();
    bool HasWork();
    void RunParts(std::unique_lock<std::mutex>& lock);
    void StartWorkers();

    unsigned workerCount;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable taskDone;
    bool stopping = false;
    std::size_t count = 0;
    std::size_t next = 0;    // the next task to take
    std::size_t running = 0;  // tasks taken and not yet drawn
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t awaited = kNone;  // the task the main thread waits for
    bool finishing = false;       // the main thread waits for every running task
    bool gateClosed = false;      // a worker waits for the gate to open
    enum class State : unsigned char { Waiting, Drawn, Skipped };
    std::vector<State> state;
    std::function<bool(std::size_t)> mayTake;
    std::function<void(std::size_t)> draw;
    const std::function<void(std::size_t)>* part = nullptr;
    std::size_t partCount = 0, nextPart = 0, partsDone = 0;
    std::condition_variable partsFinished;
    std::function<void()> quietTask;
    std::chrono::milliseconds quietSpell{0};
    bool quietPending = false;   // a batch ended since the quiet task last ran
    bool quietWatched = false;  // a worker waits out the quiet spell
};

}  // namespace platform
