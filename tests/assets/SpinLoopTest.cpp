// The reels' loop repeats for as long as they spin. Decoded the way the game decodes it, it must sound from
// its first sample to its last, and its end must run into its start as smoothly as one sample runs into the
// next: a silent edge is heard as a gap on every turn, a step as a click.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path assetsDir() {
    const char* dir = std::getenv("VIZIR_ASSETS");
    return dir ? fs::path(dir) : fs::path(VIZIR_SOURCE_DIR) / "build" / "assets";
}

// Samples quieter than this are silence; one millisecond of them at an edge is already a gap.
constexpr int kQuiet = 64;
constexpr int kMixRate = 44100;
constexpr size_t kLongestEdge = kMixRate / 1000;

size_t quietRun(std::span<const Sint16> left, bool fromEnd) {
    size_t run = 0;
    while (run < left.size() && std::abs(left[fromEnd ? left.size() - 1 - run : run]) < kQuiet) ++run;
    return run;
}

TEST(SpinLoop, SoundsFromEdgeToEdgeAndJoinsWithoutAStep) {
    // No sound card is needed to decode: the dummy device takes the place of one unless a driver is named.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    const fs::path path = assetsDir() / "sounds" / "Slot Spin Music.mp3";
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();

    // Interleaved stereo; the recipe is mono, so the left channel tells all.
    const std::span<const Sint16> samples(reinterpret_cast<const Sint16*>(chunk->abuf),
                                          chunk->alen / sizeof(Sint16));
    std::vector<Sint16> left;
    for (size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    ASSERT_GT(left.size(), size_t{kMixRate / 2});

    EXPECT_LE(quietRun(left, false), kLongestEdge) << "silence before the first note";
    EXPECT_LE(quietRun(left, true), kLongestEdge) << "silence after the last note";

    double stepSum = 0;
    for (size_t i = 1; i < left.size(); ++i) stepSum += std::abs(left[i] - left[i - 1]);
    const double meanStep = stepSum / static_cast<double>(left.size() - 1);
    const int seam = std::abs(left.front() - left.back());
    EXPECT_LE(seam, 2 * meanStep) << "the end jumps to the start: " << left.back() << " to " << left.front();

    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
