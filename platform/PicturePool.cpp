/*
 * Hands a batch's tasks to worker threads in index order and lets the calling thread wait for a
 * task or take it back. One mutex guards the counters, flags and callbacks, while drawing, parts
 * and the quiet task run with it released. Start first ends the old batch through Finish and then
 * publishes the new one. Work takes tasks by advancing next, and Await and Finish cancel by moving
 * next past the tasks nobody took.
 */
#include "platform/PicturePool.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

PicturePool::PicturePool(unsigned workers) : workerCount(workers) {}

PicturePool::~PicturePool() {
    // Finish comes first so that no drawing runs and the batch is gone; stopping then makes
    // HasWork true, which gets sleeping workers out of their waits to be joined.
    Finish();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    workAvailable.notify_all();
    for (std::thread& thread : threads) thread.join();
}

unsigned PicturePool::DefaultWorkers() {
    // Beyond eight, the main thread's compositing is the limit, and the
    // machine is shared with whatever else runs.
    if (const char* asked = std::getenv("PINWHEEL_PICTURE_THREADS")) return std::clamp(std::atoi(asked), 0, 32);
    // The count may be 0 when unknown, and cores - 1 would then wrap, hence the test below. Eight
    // cores give 7 workers, sixteen give 8, one gives none.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 0u, 0u, 8u);
}

void PicturePool::StartWorkers() {
    if (!threads.empty()) return;
    threads.reserve(workerCount);
    for (unsigned i = 0; i < workerCount; ++i) threads.emplace_back([this] { Work(); });
}

void PicturePool::Start(std::size_t tasks, std::function<bool(std::size_t)> gate,
                        std::function<void(std::size_t)> drawTask) {
    Finish();
    // With no workers count stays 0, so Await answers false for every index.
    if (workerCount == 0 || tasks == 0) return;
    StartWorkers();
    {
        std::lock_guard lock(mutex);
        count = tasks;
        next = 0;
        state.assign(tasks, State::Waiting);
        mayTake = std::move(gate);
        draw = std::move(drawTask);
    }
    workAvailable.notify_all();
}

bool PicturePool::Await(std::size_t task) {
    std::unique_lock lock(mutex);
    if (task >= count) return false;
    // Moving next past the task is what keeps workers off it. With next at 2, Await(4) marks 2, 3
    // and 4 skipped and returns false; a task already taken lies below next and is left as it is.
    for (; next <= task; ++next) state[next] = State::Skipped;
    if (state[task] == State::Waiting) {
        awaited = task;
        taskDone.wait(lock, [&] { return state[task] != State::Waiting; });
        awaited = kNone;
    }
    return state[task] == State::Drawn;
}

void PicturePool::Wake() {
    {
        std::lock_guard lock(mutex);
        if (!gateClosed) return;
        gateClosed = false;
    }
    workAvailable.notify_all();
}

void PicturePool::Finish() {
    bool ended;
    {
        std::unique_lock lock(mutex);
        // No further task can be taken now, but the callbacks must outlive the drawings still
        // running, so they are cleared only after running reaches 0.
        next = count;
        finishing = true;
        taskDone.wait(lock, [&] { return running == 0; });
        finishing = false;
        ended = count > 0;
        if (ended) quietPending = true;
        count = next = 0;
        state.clear();
        mayTake = nullptr;
        draw = nullptr;
    }
    if (ended) workAvailable.notify_one();  // one worker waits out the quiet spell
}

void PicturePool::AfterQuiet(std::function<void()> task, std::chrono::milliseconds quiet) {
    std::lock_guard lock(mutex);
    quietTask = std::move(task);
    quietSpell = quiet;
}

void PicturePool::RunAll(std::size_t parts, const std::function<void(std::size_t)>& work) {
    if (parts == 0) return;
    if (workerCount > 0) StartWorkers();
    if (threads.empty() || parts == 1) {
        for (std::size_t i = 0; i < parts; ++i) work(i);
        return;
    }
    std::unique_lock lock(mutex);
    // The pool keeps only a pointer to the caller's function; it stays valid because RunAll
    // returns only once every part is counted done.
    part = &work;
    partCount = parts;
    nextPart = partsDone = 0;
    lock.unlock();
    workAvailable.notify_all();
    lock.lock();
    RunParts(lock);
    partsFinished.wait(lock, [&] { return partsDone == partCount; });
    part = nullptr;
    partCount = nextPart = partsDone = 0;
}

// Under the lock: takes parts until none is left.
void PicturePool::RunParts(std::unique_lock<std::mutex>& lock) {
    while (part && nextPart < partCount) {
        const std::size_t index = nextPart++;
        const auto* work = part;
        lock.unlock();
        (*work)(index);
        lock.lock();
        if (++partsDone == partCount) partsFinished.notify_all();
    }
}

// Under the lock.
bool PicturePool::HasWork() {
    if (stopping) return true;
    if (part && nextPart < partCount) return true;
    if (next >= count) return false;
    // A yes takes nothing: Work asks the gate again before taking, so one index can be asked about
    // repeatedly.
    if (mayTake(next)) return true;
    gateClosed = true;
    return false;
}

void PicturePool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        if (stopping) return;
        if (part && nextPart < partCount) {
            RunParts(lock);
            continue;
        }
        if (next < count && mayTake(next)) {
            const std::size_t task = next++;
            ++running;
            lock.unlock();
            draw(task);
            lock.lock();
            state[task] = State::Drawn;
            --running;
            // Only the main thread waits for tasks: wake it when it waits for this one.
            if (awaited == task || (finishing && running == 0)) taskDone.notify_all();
            continue;
        }
        if (next < count) gateClosed = true;
        const bool watchQuiet = quietPending && quietTask && !quietWatched && count == 0;
        if (watchQuiet) {
            quietWatched = true;
            // A count above 0 ends the wait even when the new batch's gate refuses, which HasWork
            // alone would miss.
            const bool woken = workAvailable.wait_for(lock, quietSpell, [&] { return HasWork() || count > 0; });
            quietWatched = false;
            if (!woken && quietPending && count == 0) {
                quietPending = false;
                // Without the lock: the task may wait for the main thread,
                // which may be about to start a batch.
                const std::function<void()> task = quietTask;
                lock.unlock();
                task();
                lock.lock();
            }
            continue;
        }
        workAvailable.wait(lock, [&] {
            return HasWork() || (quietPending && quietTask && !quietWatched && count == 0);
        });
    }
}

}  // namespace platform
