#include "engine/render/PictureMemory.h"

#include <SDL.h>

#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

/// Blocks from this size on get a mapping of their own: pictures of a million pixels and more.
constexpr std::size_t kLargeBlock = std::size_t{4} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t roundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

/// Blocks that a thread other than the drawing one has mapped and touched ahead of an allocation
/// it expects, at most this many; the oldest goes when one more comes.
constexpr std::size_t kMostPrepared = 3;
/// A prepared block serves an allocation up to this much smaller than itself (SDL pads its pixels).
constexpr std::size_t kPreparedSlack = std::size_t{64} << 10;
/// A prepared block not taken within this long is not going to be.
constexpr std::chrono::seconds kPreparedFor{2};

/// The mapped blocks and their lengths, and those prepared and not yet handed out.
struct Mapped {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> lengths;
    struct Prepared {
        void* block;
        std::size_t length;
        std::chrono::steady_clock::time_point at;
    };
    std::deque<Prepared> prepared;

    /// Takes out of the prepared blocks those beyond the most kept and those not taken in time,
    /// for the caller to unmap once the lock is let go.
    std::vector<Prepared> stale() {
        std::vector<Prepared> out;
        const auto now = std::chrono::steady_clock::now();
        while (!prepared.empty() &&
               (prepared.size() > kMostPrepared || now - prepared.front().at > kPreparedFor)) {
            out.push_back(prepared.front());
            lengths.erase(prepared.front().block);
            prepared.pop_front();
        }
        return out;
    }
};

void unmap(const std::vector<Mapped::Prepared>& blocks) {
    for (const auto& p : blocks) {
        munmap(p.block, p.length);
    }
}

/// Whether SDL takes its blocks from here.
std::atomic<bool> inUse{false};
/// The thread that started it, which draws: only its allocations take prepared blocks.
std::thread::id drawingThread;

Mapped& mapped() {
    static Mapped* blocks = new Mapped;  // never destroyed: SDL may free after static destruction
    return *blocks;
}

void* mapBlock(std::size_t size) {
    const std::size_t length = roundUp(size, kPage);
    void* raw =
        mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    // Mapped a large page more than asked, the ends outside the aligned block go back.
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = roundUp(start, kLargePage);
    if (aligned > start) {
        munmap(raw, aligned - start);
    }
    const std::uintptr_t end = start + length + kLargePage;
    if (end > aligned + length) {
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    }
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, length, MADV_HUGEPAGE);
    Mapped& m = mapped();
    std::lock_guard lock(m.mutex);
    m.lengths[block] = length;
    return block;
}

/// The length of a mapped block, or 0 for a block of the C library's.
std::size_t mappedLength(void* block) {
    if (reinterpret_cast<std::uintptr_t>(block) % kLargePage != 0) {
        return 0;
    }
    Mapped& m = mapped();
    std::lock_guard lock(m.mutex);
    auto it = m.lengths.find(block);
    return it == m.lengths.end() ? 0 : it->second;
}

/// A prepared block for `size` bytes, taken out of the prepared ones; nullptr when none fits.
void* takePrepared(std::size_t size) {
    if (std::this_thread::get_id() != drawingThread) {
        return nullptr;
    }
    Mapped& m = mapped();
    std::vector<Mapped::Prepared> dropped;
    void* block = nullptr;
    {
        std::lock_guard lock(m.mutex);
        dropped = m.stale();
        for (auto it = m.prepared.begin(); it != m.prepared.end(); ++it) {
            if (it->length >= size && it->length - size <= kPreparedSlack) {
                block = it->block;
                m.prepared.erase(it);
                break;
            }
        }
    }
    unmap(dropped);
    return block;
}

void* allocate(std::size_t size) {
    if (size >= kLargeBlock) {
        if (void* block = takePrepared(size)) {
            return block;
        }
        if (void* block = mapBlock(size)) {
            return block;
        }
    }
    return std::malloc(size);
}

void* allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        return nullptr;
    }
    if (count * size >= kLargeBlock) {
        if (void* block = takePrepared(count * size)) {
            return block;  // touched with zeros only
        }
        if (void* block = mapBlock(count * size)) {
            return block;  // a fresh mapping reads as zeros
        }
    }
    return std::calloc(count, size);
}

void release(void* block) {
    if (!block) {
        return;
    }
    if (reinterpret_cast<std::uintptr_t>(block) % kLargePage == 0) {
        Mapped& m = mapped();
        std::size_t length = 0;
        {
            std::lock_guard lock(m.mutex);
            auto it = m.lengths.find(block);
            if (it != m.lengths.end()) {
                length = it->second;
                m.lengths.erase(it);
            }
        }
        if (length > 0) {
            munmap(block, length);
            return;
        }
    }
    std::free(block);
}

void* reallocate(void* block, std::size_t size) {
    const std::size_t length = block ? mappedLength(block) : 0;
    if (length == 0) {
        return block ? std::realloc(block, size) : allocate(size);
    }
    if (size <= length && size >= kLargeBlock) {
        return block;
    }
    void* moved = allocate(size);
    if (moved) {
        std::memcpy(moved, block, std::min(size, length));
        release(block);
    }
    return moved;
}

}  // namespace

void preparePictureMemory(std::size_t bytes) {
    if (bytes < kLargeBlock || !inUse.load(std::memory_order_relaxed)) {
        return;
    }
    void* block = mapBlock(bytes + kPage);
    if (!block) {
        return;
    }
    const std::size_t length = roundUp(bytes + kPage, kPage);
    // Writing a zero to each page brings it in, still reading as zeros.
    auto* bytesOf = static_cast<volatile unsigned char*>(block);
    for (std::size_t at = 0; at < length; at += kPage) {
        bytesOf[at] = 0;
    }
    std::vector<Mapped::Prepared> dropped;
    {
        Mapped& m = mapped();
        std::lock_guard lock(m.mutex);
        m.prepared.push_back({block, length, std::chrono::steady_clock::now()});
        dropped = m.stale();
    }
    unmap(dropped);
}

void usePictureMemory() {
    static const bool done = [] {
        drawingThread = std::this_thread::get_id();
        inUse = SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release) == 0;
        return true;
    }();
    (void)done;
}

}  // namespace engine
