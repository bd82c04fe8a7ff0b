// The room shows the way to win as pictures "1.png" to "13.png", one for each pattern a claim tests, in the
// same order. Each picture is a small card whose winning tiles are gold: read from the baked sheet, the gold
// tiles of picture n must be exactly the tiles of pattern n.

#include "game/vizir/rules/Patterns.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;
using game::vizir::kWinningPatterns;

namespace {

fs::path assetsDir() {
    const char* dir = std::getenv("VIZIR_ASSETS");
    return dir ? fs::path(dir) : fs::path(VIZIR_SOURCE_DIR) / "build" / "assets";
}

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

std::map<std::string, FrameRect> readFrames(const fs::path& plist) {
    std::map<std::string, FrameRect> out;
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str()))
        return out;
    const pugi::xml_node top = doc.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) != "frames")
            continue;
        const pugi::xml_node frames = key.next_sibling("dict");
        for (pugi::xml_node name = frames.child("key"); name; name = name.next_sibling("key")) {
            const pugi::xml_node entry = name.next_sibling("dict");
            for (pugi::xml_node k = entry.child("key"); k; k = k.next_sibling("key")) {
                FrameRect r;
                if (std::string(k.text().get()) == "frame" &&
                    std::sscanf(k.next_sibling().text().get(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) ==
                        4)
                    out[name.text().get()] = r;
            }
        }
    }
    return out;
}

// The tiles' centres in the picture's own drawing units (200 by 220), column by column from the top left.
constexpr float kTileX0 = 35, kTileStepX = 33, kTileY0 = 64.5f, kTileStepY = 31;
constexpr float kDrawingWidth = 200, kDrawingHeight = 220;

bool isGold(SDL_Surface* sheet, const FrameRect& frame, int tile) {
    const float dx = kTileX0 + kTileStepX * game::vizir::tileColumn(tile);
    const float dy = kTileY0 + kTileStepY * game::vizir::tileRow(tile);
    const int px = frame.x + static_cast<int>(dx * frame.w / kDrawingWidth);
    const int py = frame.y + static_cast<int>(dy * frame.h / kDrawingHeight);
    Uint32 value = 0;
    std::memcpy(&value, static_cast<Uint8*>(sheet->pixels) + py * sheet->pitch + px * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, sheet->format, &r, &g, &b, &a);
    // Gold is ffb21e, the open tiles cream fff6e5: the blue channel tells them apart.
    return b < 120;
}

}  // namespace

TEST(PatternPictures, EachPictureShowsThePatternOfItsNumber) {
    const fs::path base = assetsDir() / "win_situation/win_situation/win_situations";
    const auto frames = readFrames(base.string() + ".plist");
    ASSERT_FALSE(frames.empty()) << "no readable sheet at " << base;
    SDL_Surface* loaded = IMG_Load((base.string() + ".png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(sheet, nullptr);

    for (size_t n = 0; n < kWinningPatterns.size(); ++n) {
        const std::string name = "13 Way to wins/" + std::to_string(n + 1) + ".png";
        const auto found = frames.find(name);
        ASSERT_NE(found, frames.end()) << name;
        for (int tile = 0; tile < game::vizir::kTileCount; ++tile) {
            if (tile == game::vizir::kFreeTile)
                continue;  // the free centre carries a star whatever the pattern
            EXPECT_EQ(isGold(sheet, found->second, tile), kWinningPatterns[n].tiles.test(tile))
                << name << " (" << kWinningPatterns[n].name << "), tile " << tile;
        }
    }
    SDL_FreeSurface(sheet);
}
