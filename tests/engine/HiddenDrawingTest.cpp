#include "RenderFixture.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/PictureCoverage.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

#include <SDL.h>

#include <vector>

using namespace engine;

namespace {

constexpr Color4 kClear{0, 0, 0, 0};

/// A card: a transparent margin of `margin` pixels round an opaque middle of one colour.
void writeCard(const std::filesystem::path& file, int w, int h, int margin, Color4 middle) {
    support::writePicture(file, w, h, [=](int x, int y) {
        const bool inside = x >= margin && y >= margin && x < w - margin && y < h - margin;
        return inside ? middle : kClear;
    });
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

TEST(PictureCoverage, FindsTheOpaqueMiddleAndTheInkOfAPicture) {
    struct Case {
        const char* name;
        int w, h;
        std::function<Color4(int, int)> pixel;
        Rect ink;
        Rect opaqueWithin;  ///< the opaque rectangle lies within this
        float leastOpaqueArea;
    };
    const Case cases[] = {
        {"opaque",
         50,
         30,
         [](int, int) {
             return Color4{9, 9, 9, 255};
         },
         {0, 0, 50, 30},
         {0, 0, 50, 30},
         1500},
        {"transparent", 50, 30, [](int, int) { return kClear; }, {}, {}, 0},
        {"a dot",
         50,
         30,
         [](int x, int y) {
             return x == 7 && y == 21 ? Color4{1, 2, 3, 40} : kClear;
         },
         {7, 21, 1, 1},
         {},
         0},
        // A half-transparent edge round an opaque middle 20..80 x 10..50.
        {"framed",
         100,
         60,
         [](int x, int y) {
             const bool middle = x >= 20 && x < 80 && y >= 10 && y < 50;
             return middle ? Color4{200, 0, 0, 255} : Color4{200, 0, 0, 128};
         },
         {0, 0, 100, 60},
         {20, 10, 60, 40},
         40 * 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<SDL_Surface, SurfaceDeleter> s(
            SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < c.h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < c.w; ++x) {
                const Color4 p = c.pixel(x, y);
                row[x] = SDL_MapRGBA(s->format, p.r, p.g, p.b, p.a);
            }
        }
        const PictureCoverage got = measureCoverage(*s);
        EXPECT_EQ(got.ink, c.ink);
        const Rect& o = got.opaque;
        EXPECT_GE(o.size.width * o.size.height, c.leastOpaqueArea);
        if (o.size.width > 0) {
            EXPECT_GE(o.minX(), c.opaqueWithin.minX());
            EXPECT_GE(o.minY(), c.opaqueWithin.minY());
            EXPECT_LE(o.maxX(), c.opaqueWithin.maxX());
            EXPECT_LE(o.maxY(), c.opaqueWithin.maxY());
        }
    }
}

// A scene drawn as a whole leaves out what an opaque picture over it hides, draws a large picture
// only where it shows, and comes out pixel for pixel as drawing every call in turn does.
TEST_F(RenderFixture, DrawingLeavesOutWhatOpaquePicturesHideAndLooksTheSame) {
    support::writePicture(asset("back.png"), 568, 320, [](int x, int y) {
        return Color4{static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 90, 255};
    });
    writeCard(asset("card.png"), 400, 300, 6, {240, 200, 40, 255});
    support::writePicture(asset("dot.png"), 30, 30, Color4{0, 200, 255, 160});
    support::writePicture(asset("nothing.png"), 200, 200, kClear);
    auto back = Sprite::create("back.png");  // stretched over the whole screen
    back->setAnchorPoint({0, 0});
    back->setScale(2);
    scene->addChild(back);
    auto hidden = Sprite::create("dot.png");  // wholly under the card's middle
    hidden->setPosition(500, 300);
    scene->addChild(hidden);
    scene->addChild(ColorLayer::create({0, 0, 0, 120}));  // a shade over all, mostly hidden too
    auto nothing = Sprite::create("nothing.png");
    nothing->setPosition(900, 200);
    scene->addChild(nothing);
    auto card = Sprite::create("card.png");
    card->setPosition(500, 300);
    scene->addChild(card);
    auto over = Sprite::create("dot.png");  // over the card's edge
    over->setPosition(305, 300);
    scene->addChild(over);
    TextureStore::shared().finishPending();

    Renderer& renderer = screen->renderer();
    int w = 0;
    int h = 0;
    // Every call in turn, as drawing outside a scene does.
    renderer.clear({0, 0, 0, 255});
    scene->visit(renderer, {});
    const std::vector<std::uint8_t> oneByOne = renderer.readPixels(w, h);
    renderer.clear({0, 0, 0, 255});
    Engine::stage().render(renderer);
    const std::vector<std::uint8_t> asAScene = renderer.readPixels(w, h);

    ASSERT_EQ(oneByOne.size(), asAScene.size());
    long differ = 0;
    for (std::size_t i = 0; i < oneByOne.size(); ++i) {
        differ += oneByOne[i] != asAScene[i];
    }
    EXPECT_EQ(differ, 0);
    const DrawCounts& counts = renderer.lastSceneCounts();
    EXPECT_EQ(counts.calls, 6);
    EXPECT_EQ(counts.leftOut, 2);  // the dot under the card, the transparent picture
    EXPECT_GE(counts.split, 2);    // the background and the shade round the card
    EXPECT_LT(counts.drawn, counts.asked - 2 * 350 * 250);
    // The card shows over the background; the dot over its edge, blended.
    EXPECT_TRUE(near(screen->pixelAt(500, 300), {240, 200, 40, 255}, 0));
    EXPECT_TRUE(near(screen->pixelAt(305, 300), {0, 200, 255, 255}, 100));
}
