/*
 * Hands out blocks of one anonymous mapping as a ring. Reserve moves head forward and Release
 * moves tail, both as running byte totals that are reduced modulo capacity only to find an
 * address, so their difference is the space in use. The mapping is made on the first Reserve that
 * asks for an allowed size.
 */
#include "platform/PictureRing.h"

#include <sys/mman.h>

#include "platform/Debug.h"

namespace platform {
namespace {
constexpr std::size_t kAlign = 64;
std::uint64_t AlignUp(std::uint64_t value) { return (value + kAlign - 1) / kAlign * kAlign; }
}  // namespace

PictureRing::PictureRing(std::size_t capacity) : capacity(capacity) {}

PictureRing::~PictureRing() {
    if (base) munmap(base, capacity);
}

bool PictureRing::Reserve(std::size_t bytes, unsigned char*& block, std::uint64_t& end) {
    if (bytes == 0 || bytes > MaxBlock()) return false;
    if (!base) {
        void* mapped = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            Debug("pictures: no memory for the frame's pictures; drawn directly");
            // Makes MaxBlock 0, so later calls return at the first test and never divide by this
            // zero.
            capacity = 0;
            return false;
        }
        base = static_cast<unsigned char*>(mapped);
    }
    std::uint64_t start = head.load(std::memory_order_relaxed);
    const std::size_t offset = static_cast<std::size_t>(start % capacity);
    // With capacity 1024 and head 960, 200 bytes start at 1024 (offset 0) and end at 1280, which
    // fits only once tail reaches 256.
    if (offset + bytes > capacity) start += capacity - offset;  // a block never wraps
    const std::uint64_t blockEnd = AlignUp(start + bytes);
    if (blockEnd - tail.load(std::memory_order_acquire) > capacity) return false;
    head.store(blockEnd, std::memory_order_release);
    block = base + start % capacity;
    end = blockEnd;
    const std::size_t reach = static_cast<std::size_t>(start % capacity) + bytes;
    std::lock_guard lock(pagesMutex);
    if (reach > touched) touched = reach;
    return true;
}

void PictureRing::Release(std::uint64_t end) {
    // Tail only moves forward here: an older end changes nothing.
    if (end > tail.load(std::memory_order_relaxed)) tail.store(end, std::memory_order_release);
}

bool PictureRing::HasRoomForAnyBlock() const {
    // A block may need padding up to the end of the ring as well as its size.
    const std::uint64_t used = head.load(std::memory_order_acquire) - tail.load(std::memory_order_relaxed);
    return used + 2 * MaxBlock() <= capacity;
}

void PictureRing::Rewind() {
    head.store(0, std::memory_order_relaxed);
    tail.store(0, std::memory_order_release);
}

void PictureRing::ReturnPages() {
    std::lock_guard lock(pagesMutex);
    // The mapping itself stays, so base remains usable; the dropped pages read as zeros next time.
    if (base && touched > 0) madvise(base, touched, MADV_DONTNEED);
    touched = 0;
}

std::size_t PictureRing::ResidentBytes() const {
    std::lock_guard lock(pagesMutex);
    return touched;
}

}  // namespace platform
