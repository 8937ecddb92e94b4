// The memory for a frame's one-frame pictures: one mapped block handed out
// in task order and given back in the same order as the pictures are
// composited, so a frame of any size holds at most the block's size at once.
// After the frame its pages go back to the system: pictures made for one
// frame leave nothing resident.
#pragma once

#include <atomic>
#include <mutex>
#include <cstddef>
#include <cstdint>

namespace platform {

class PictureRing {
public:
    explicit PictureRing(std::size_t capacity);
    ~PictureRing();
    PictureRing(const PictureRing&) = delete;
    PictureRing& operator=(const PictureRing&) = delete;

    // The largest block one picture may take.
    std::size_t MaxBlock() const { return capacity / 4; }

    // Reserves `bytes` after everything reserved before; false (nothing
    // reserved) while the ring lacks the room. Reserve runs on one thread at
    // a time (a worker under the pool's lock) while the main thread releases. `end` is what Release takes
    // to give the block (and every one before it) back.
    bool Reserve(std::size_t bytes, unsigned char*& block, std::uint64_t& end);
    // Gives back every block up to the one that ends at `end`.
    void Release(std::uint64_t end);
    // True when the next block of any allowed size fits: then a worker
    // waiting for room is worth waking.
    bool HasRoomForAnyBlock() const;
    // Gives back everything; the pages stay, for the next frame.
    void Rewind();
    // Returns the pages to the system (when frames have stopped coming).
    // Never while a frame uses the ring.
    void ReturnPages();
    std::size_t ResidentBytes() const;

private:
    std::size_t capacity;
    unsigned char* base = nullptr;
    std::atomic<std::uint64_t> head = 0;  // bytes ever reserved, wrap padding included
    std::atomic<std::uint64_t> tail = 0;  // bytes ever given back
    mutable std::mutex pagesMutex;  // Rewind and ReturnPages may run on different threads
    std::size_t touched = 0;  // how far into the block pages were used since they were returned
};

}  // namespace platform
