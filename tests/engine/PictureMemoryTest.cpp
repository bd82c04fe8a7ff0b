#include "engine/render/PictureMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kPicture = std::size_t{24} << 20;  // a 2048x3072 picture's pixels

/// The share of the block's pages that are in memory, from 0 to 1.
double resident(void* block, std::size_t length) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const std::size_t pages = (reinterpret_cast<std::uintptr_t>(block) + length - start + page - 1) / page;
    std::vector<unsigned char> in(pages);
    if (::mincore(reinterpret_cast<void*>(start), pages * page, in.data()) != 0) {
        return -1;
    }
    std::size_t count = 0;
    for (unsigned char c : in) {
        count += c & 1;
    }
    return static_cast<double>(count) / static_cast<double>(pages);
}

}  // namespace

TEST(PictureMemory, ABlockPreparedOnAWorkerComesToTheDrawingThreadWithItsPagesInAndReadingAsZeros) {
    engine::usePictureMemory();
    std::thread([] { engine::preparePictureMemory(kPicture); }).join();

    // Another thread's block of that size is a fresh one: the prepared block waits for the drawer.
    void* elsewhere = nullptr;
    std::thread([&] { elsewhere = SDL_malloc(kPicture - 100); }).join();
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_LT(resident(elsewhere, kPicture - 100), 0.5);

    void* taken = SDL_calloc(1, kPicture - 100);  // as SDL pads a surface's pixels
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(resident(taken, kPicture - 100), 1.0);
    const auto* bytes = static_cast<const unsigned char*>(taken);
    for (std::size_t at = 0; at < kPicture - 100; at += 4093) {
        ASSERT_EQ(bytes[at], 0) << at;
    }

    // Taken once: the next allocation of the size maps anew.
    void* next = SDL_malloc(kPicture - 100);
    EXPECT_LT(resident(next, kPicture - 100), 0.5);
    SDL_free(next);
    SDL_free(taken);
    SDL_free(elsewhere);
}
