#include "engine/render/Resampling.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace engine;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// One row of pixels, each 0xAARRGGBB, in the channel order a decoder may hand over.
SurfacePtr row(const std::vector<std::uint32_t>& argb, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(argb.size()), 1, 32, format);
    auto* out = static_cast<std::uint32_t*>(s->pixels);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        std::uint32_t p = argb[i];
        if (format == SDL_PIXELFORMAT_ABGR8888) {
            p = (p & 0xff00ff00) | (p >> 16 & 0xff) | (p & 0xff) << 16;
        }
        out[i] = p;
    }
    return {s, SDL_FreeSurface};
}

std::vector<std::uint32_t> pixels(const SDL_Surface& s) {
    const auto* p = static_cast<const std::uint32_t*>(s.pixels);
    return {p, p + s.w};
}

}  // namespace

TEST(ResamplingTest, EachPixelIsTheOpacityWeightedMeanOfWhatItCovers) {
    constexpr std::uint32_t kRed = 0xffff0000;
    constexpr std::uint32_t kBlue = 0xff0000ff;
    constexpr std::uint32_t kClear = 0x00000000;
    struct Case {
        const char* what;
        std::vector<std::uint32_t> from;
        float scale;
        std::vector<std::uint32_t> want;
    };
    const Case cases[] = {
        // A transparent neighbour thins the colour but does not darken it.
        {"two thirds", {kRed, kClear, kBlue}, 2.0f / 3, {0xaaff0000, 0xaa0000ff}},
        {"half", {kRed, kRed, kRed, kBlue}, 0.5f, {kRed, 0xff800080}},
        // The last pixel covers only what is left of the file, and is not thinned for it.
        {"past the edge", {kRed, kRed, kBlue}, 0.5f, {kRed, kBlue}},
        {"all clear", {kClear, kClear}, 0.5f, {kClear}},
    };
    for (const Case& c : cases) {
        for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
            SurfacePtr from = row(c.from, format);
            SurfacePtr got(resampled(from.get(), c.scale), SDL_FreeSurface);
            ASSERT_TRUE(got) << c.what;
            EXPECT_EQ(got->format->format, SDL_PIXELFORMAT_ARGB8888);
            EXPECT_EQ(pixels(*got), c.want) << c.what;
        }
    }
}

TEST(ResamplingTest, ARegionOfTheFileLiesAtItsCoordinatesTimesTheScale) {
    // A 1000-pixel file whose right half is blue: at 0.759 the boundary falls at 379.5, so held
    // pixel 379 is the mix and everything past it is blue, however the rounding of the width goes.
    std::vector<std::uint32_t> file(1000, 0xffff0000);
    std::fill(file.begin() + 500, file.end(), 0xff0000ff);
    SurfacePtr from = row(file);
    const float scale = 0.759f;
    SurfacePtr got(resampled(from.get(), scale), SDL_FreeSurface);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->w, heldSide(1000, scale));
    EXPECT_EQ(got->w, 759);
    const auto held = pixels(*got);
    EXPECT_EQ(held[378], 0xffff0000);
    EXPECT_EQ(held[380], 0xff0000ff);
    EXPECT_EQ(held[758], 0xff0000ff);
    EXPECT_FALSE(resampled(from.get(), 1.5f));
}
