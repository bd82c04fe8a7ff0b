#include "engine/render/PictureMemory.h"

#include <SDL.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

/// Blocks from this size on get a mapping of their own: pictures of a million pixels and more.
constexpr std::size_t kLargeBlock = std::size_t{4} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t roundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

/// The mapped blocks and their lengths.
struct Mapped {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> lengths;
};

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

void* allocate(std::size_t size) {
    if (size >= kLargeBlock) {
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

void usePictureMemory() {
    static const bool done = [] {
        SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release);
        return true;
    }();
    (void)done;
}

}  // namespace engine
