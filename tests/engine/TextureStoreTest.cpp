#include "RenderFixture.h"

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/render/PictureArrivals.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

struct TextureStoreTest : RenderFixture {
    TextureStore& store = TextureStore::shared();

    void SetUp() override {
        RenderFixture::SetUp();
        support::writePicture(asset("pics/a.png"), 8, 4, Color4{255, 0, 0, 255});
        support::writePicture(asset("pics/b.png"), 6, 6, Color4{0, 255, 0, 255});
    }
};

}  // namespace

TEST_F(TextureStoreTest, AsyncLoadCompletesInTheCallOnlyWhenCachedOrMissing) {
    TexturePtr cached = store.load("pics/a.png");
    store.finishPending();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->pixelWidth(), 8);

    int calls = 0;
    TexturePtr got;
    store.loadAsync("pics/a.png", [&](TexturePtr t) { ++calls, got = t; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, cached);

    store.loadAsync("pics/missing.png", [&](TexturePtr t) { ++calls, got = t; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file pics/missing.png"});

    // A picture that must be decoded arrives later, once for every asker, from one decode.
    TexturePtr first, second;
    store.loadAsync("pics/b.png", [&](TexturePtr t) { first = t; });
    store.loadAsync("pics/./b.png", [&](TexturePtr t) { second = t; });
    EXPECT_FALSE(first);
    store.finishPending();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->pixelWidth(), 6);
    EXPECT_EQ(store.load("pics/b.png"), first);
}

TEST_F(TextureStoreTest, TheStagesFramesDeliverBackgroundLoads) {
    TexturePtr got;
    store.loadAsync("pics/b.png", [&](TexturePtr t) { got = t; });
    for (int i = 0; i < 2000 && !got; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    ASSERT_TRUE(got);
    EXPECT_TRUE(store.contains("pics/b.png"));
}

TEST_F(TextureStoreTest, CompletionIsDroppedOnceItsOwnerIsGone) {
    auto owner = std::make_shared<int>(0);
    auto keeper = std::make_shared<int>(0);
    bool ownerHeard = false, keeperHeard = false;
    store.loadAsync(
        "pics/b.png", [&](TexturePtr) { ownerHeard = true; }, owner);
    store.loadAsync(
        "pics/b.png", [&](TexturePtr) { keeperHeard = true; }, keeper);
    owner.reset();
    store.finishPending();
    EXPECT_FALSE(ownerHeard);
    EXPECT_TRUE(keeperHeard);
    EXPECT_TRUE(store.contains("pics/b.png"));  // the picture itself is kept
}

TEST_F(TextureStoreTest, EmptyingKeepsShownPicturesAndHandsThemBackWithoutDecoding) {
    auto shown = Sprite::create("pics/a.png");
    store.load("pics/b.png");
    store.finishPending();
    store.removeAll();
    EXPECT_FALSE(store.contains("pics/a.png"));
    EXPECT_TRUE(shown->frame()->texture->handle());

    // With the files gone, only a kept picture can come back.
    std::filesystem::remove(asset("pics/a.png"));
    std::filesystem::remove(asset("pics/b.png"));
    EXPECT_EQ(store.load("pics/a.png"), shown->frame()->texture);
    TexturePtr async;
    store.loadAsync("pics/a.png", [&](TexturePtr t) { async = t; });
    EXPECT_EQ(async, shown->frame()->texture);  // in the call, as it is cached again
    EXPECT_EQ(store.load("pics/b.png"), nullptr);
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file pics/b.png"});
}

TEST_F(TextureStoreTest, RemoveUnusedForgetsOnlyPicturesNobodyHolds) {
    auto shown = Sprite::create("pics/a.png");
    store.load("pics/b.png");
    EXPECT_NE(store.describe().find("pics/b.png 6x6"), std::string::npos);
    store.removeUnused();
    EXPECT_TRUE(store.contains("pics/a.png"));
    EXPECT_FALSE(store.contains("pics/b.png"));
    shown.reset();
    store.removeUnused();
    EXPECT_FALSE(store.contains("pics/a.png"));
}

TEST_F(TextureStoreTest, DensitiesComeFromTheBakersListAndDefaultToOne) {
    support::writePicture(asset("hd/big.png"), 40, 20, Color4{0, 0, 255, 255});
    support::writePicture(asset("hd/plain.png"), 40, 20, Color4{0, 0, 255, 255});
    support::writeText(asset("densities.txt"), "hd/big.png\t2\nbroken line\n");
    TextureStore::shared().reset();  // the list is read with the first picture after a reset
    auto big = Sprite::create("hd/big.png");
    auto plain = Sprite::create("hd/plain.png");
    EXPECT_EQ(big->contentSize(), (Size{20, 10}));
    EXPECT_EQ(plain->contentSize(), (Size{40, 20}));

    // Twice the pixels on the same points: the sprite covers 20 x 10 points.
    big->setAnchorPoint({0, 0});
    big->setPosition(100, 100);
    scene->addChild(big);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(119, 109), {0, 0, 255}));
    EXPECT_TRUE(near(screen->pixelAt(121, 105), {0, 0, 0}));
}

TEST_F(TextureStoreTest, PicturesInTheWritableFolderLoadByAbsolutePath) {
    auto file = Engine::writablePath() / "friend.png";
    support::writePicture(file, 5, 5, Color4{1, 2, 3, 255});
    TexturePtr t = store.load(file.string());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixelWidth(), 5);
    EXPECT_TRUE(problems::take().empty());
}

TEST_F(TextureStoreTest, AnUndecodablePictureIsReportedAndGivesNothing) {
    support::writeText(asset("pics/bad.png"), "not a picture");
    EXPECT_EQ(store.load("pics/bad.png"), nullptr);
    TexturePtr got = store.load("pics/a.png");
    bool heard = false;
    store.loadAsync("pics/bad.png", [&](TexturePtr t) { heard = true, got = t; });
    store.finishPending();
    EXPECT_TRUE(heard);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file pics/bad.png"});
}

TEST_F(TextureStoreTest, WithoutARendererPicturesKeepTheirSizeAndAreRemadeForALaterOne) {
    Engine::stage().setRenderer(nullptr);
    auto early = Sprite::create("pics/a.png");
    EXPECT_EQ(early->contentSize(), (Size{8, 4}));
    EXPECT_EQ(early->frame()->texture->handle(), nullptr);
    Engine::stage().setRenderer(&screen->renderer());
    auto later = Sprite::create("pics/a.png");
    store.finishPending();
    EXPECT_NE(later->frame()->texture->handle(), nullptr);
    later->setPosition(50, 50);
    scene->addChild(later);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(50, 50), {255, 0, 0}));
}

TEST_F(TextureStoreTest, ASpriteThatOutlivesItsScreenDrawsNothingOnTheNext) {
    auto sprite = Sprite::create("pics/a.png");
    store.finishPending();
    ASSERT_NE(sprite->frame()->texture->handle(), nullptr);
    sprite->setPosition(50, 50);
    makeScreen(1136, 640);  // the old renderer goes, and its textures with it
    EXPECT_EQ(sprite->frame()->texture->handle(), nullptr);
    scene->addChild(sprite);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(50, 50), {0, 0, 0}));
}

TEST_F(TextureStoreTest, APictureAskedForAtOnceHasItsSizeAndGetsItsPixelsInTheBackground) {
    auto sprite = Sprite::create("pics/a.png");
    const TexturePtr texture = sprite->frame()->texture;
    EXPECT_EQ(sprite->contentSize(), (Size{8, 4}));
    EXPECT_TRUE(texture->isAwaitingPixels());
    // An async ask for it waits for the same decode rather than taking the empty texture.
    TexturePtr heard;
    store.loadAsync("pics/a.png", [&](TexturePtr t) { heard = t; });
    EXPECT_FALSE(heard);
    for (int i = 0; i < 2000 && !texture->handle(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    EXPECT_FALSE(texture->isAwaitingPixels());
    EXPECT_EQ(heard, texture);
    EXPECT_EQ(sprite->frame()->texture, texture);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(50, 50), {255, 0, 0}));

    // A file with a picture's header but nothing behind it is reported once it fails to decode.
    static constexpr char kHeader[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10";
    support::writeText(asset("pics/cut.png"), std::string_view(kHeader, sizeof kHeader - 1));
    TexturePtr cut = store.load("pics/cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pixelWidth(), 16);
    store.finishPending();
    EXPECT_FALSE(cut->handle());
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file pics/cut.png"});
}

TEST_F(TextureStoreTest, APictureInViewBeforeItsPixelsComeFadesInUnlessTheyWereWaitedForOrDrawnInSoftware) {
    ManualClock clock;
    Engine::setClock(&clock);
    // The fade, as a renderer on a graphics card draws it.
    auto& arrivals = PictureArrivals::shared();
    const Texture fading(nullptr, 4, 4, 1, "pics/fading.png");
    arrivals.missed(fading);
    arrivals.arrived(fading);
    clock.advance(0.05);
    EXPECT_GT(arrivals.shownAlpha(fading, 255), 0);
    EXPECT_LT(arrivals.shownAlpha(fading, 255), 128) << "the picture that came late blinked in";
    clock.advance(0.2);
    arrivals.dropEnded();
    EXPECT_EQ(arrivals.shownAlpha(fading, 255), 255) << "the fade never ended";

    // Drawn as the game's frames are: the pixels come with the frames, nobody waits for them. In
    // software, where a fade would blend all it covers, the picture shows at full light at once.
    auto draw = [&] {
        screen->renderer().clear({0, 0, 0, 255});
        Engine::stage().render(screen->renderer());
        SDL_RenderFlush(screen->sdl());
    };
    auto late = Sprite::create("pics/a.png");
    late->setPosition(50, 50);
    scene->addChild(late);
    const TexturePtr texture = late->frame()->texture;
    draw();
    for (int i = 0; i < 2000 && !texture->handle(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    ASSERT_TRUE(texture->handle());
    ASSERT_TRUE(screen->renderer().isSoftware());
    clock.advance(0.05);
    draw();
    EXPECT_TRUE(near(screen->pixelAt(50, 50), {255, 0, 0}));

    // A large picture that comes into view is decoded then; a caller that waits for it sees it
    // whole at once.
    support::writePicture(asset("pics/wide.png"), 1100, 1000, Color4{0, 255, 0, 255});
    auto wide = Sprite::create("pics/wide.png");
    wide->setAnchorPoint({0, 0});
    wide->setPosition(200, 200);
    scene->addChild(wide);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(300, 300), {0, 255, 0}));
    Engine::setClock(nullptr);
}

TEST_F(TextureStoreTest, ArtFinerThanTheWindowIsHeldAtTheWindowsPixelsPerPoint) {
    support::writePicture(asset("hd/big.png"), 41, 20, Color4{0, 0, 255, 255});
    support::writeText(asset("densities.txt"), "hd/big.png\t2\n");
    struct Case {
        int width, height;
        int held;  ///< pixels across the picture is held at
    };
    // Half, any share in between, and the file itself once the window is as fine as the art.
    for (const Case c :
         {Case{1136, 640, 21}, Case{1725, 972, 32}, Case{922, 519, 17}, Case{2200, 1240, 41}}) {
        makeScreen(c.width, c.height);
        TexturePtr t = store.load("hd/big.png");
        store.finishPending();
        ASSERT_TRUE(t && t->handle());
        EXPECT_EQ(t->pixelWidth(), c.held) << c.width;
        EXPECT_EQ(t->size().width, 20.5f) << c.width;
        auto shown = Sprite::createWithTexture(t);
        shown->setPosition(100, 100);
        scene->addChild(shown);
        screen->renderStage();
        EXPECT_TRUE(near(screen->pixelAt(100, 100), {0, 0, 255})) << c.width;
    }
}

TEST_F(TextureStoreTest, ALargePictureIsDecodedOnlyOnceItIsDrawnNearTheView) {
    support::writePicture(asset("pics/wide.png"), 1100, 1000, Color4{0, 255, 0, 255});
    auto far = Sprite::create("pics/wide.png");
    far->setAnchorPoint({0, 0});
    far->setPosition(5000, 0);
    scene->addChild(far);
    screen->renderStage();
    EXPECT_TRUE(far->frame()->texture->isAwaitingPixels());
    EXPECT_FALSE(store.isBusy());

    // Within a screen of the view: asked for now, drawn once there.
    far->setPosition(1500, 0);
    screen->renderStage();
    EXPECT_FALSE(far->frame()->texture->isAwaitingPixels());
    far->setPosition(0, 0);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(100, 100), {0, 255, 0}));

    // One that nobody shows any more is never decoded.
    support::writePicture(asset("pics/wide2.png"), 1100, 1000, Color4{0, 255, 0, 255});
    auto gone = Sprite::create("pics/wide2.png");
    gone.reset();
    store.removeUnused();
    EXPECT_FALSE(store.contains("pics/wide2.png"));
}

TEST_F(TextureStoreTest, APictureLargerThanAFramesShareArrivesInBandsAndWhole) {
    // Red above, blue below: a band sent to the wrong rows shows as the wrong colour.
    support::writePicture(asset("pics/tall.png"), 1200, 2000, [](int, int y) {
        return y < 1000 ? Color4{255, 0, 0, 255} : Color4{0, 0, 255, 255};
    });
    TexturePtr got;
    int framesAfterDecoding = 0;
    store.loadAsync("pics/tall.png", [&](TexturePtr t) { got = t; });
    for (int i = 0; i < 4000 && !got; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
        framesAfterDecoding += store.isBusy() ? 1 : 0;
    }
    ASSERT_TRUE(got && got->handle());
    EXPECT_GE(framesAfterDecoding, 1);
    auto sprite = Sprite::createWithTexture(got);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(0.3f);  // 360 x 600 points
    scene->addChild(sprite);
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(100, 550), {255, 0, 0}));
    EXPECT_TRUE(near(screen->pixelAt(100, 50), {0, 0, 255}));
}

TEST_F(TextureStoreTest, APreloadedPictureIsKnownAtOnceAndDecodedOnlyWhenShown) {
    support::writePicture(asset("pics/later.png"), 10, 10, Color4{0, 0, 255, 255});
    TexturePtr got;
    bool told = false;
    store.preload("pics/later.png", [&](TexturePtr t) {
        told = true;
        got = t;
    });
    EXPECT_FALSE(told);  // the completion comes with a frame, as a background load's does
    frame();
    ASSERT_TRUE(told && got);
    EXPECT_EQ(got->size().width, 10);
    EXPECT_TRUE(got->isAwaitingPixels());
    store.finishPending();
    EXPECT_TRUE(got->isAwaitingPixels());

    // Asked for by a screen (a sprite of it, a sheet of it registered), it is decoded at once.
    support::writePicture(asset("pics/asked.png"), 10, 10, Color4{0, 0, 255, 255});
    TexturePtr asked;
    store.preload("pics/asked.png", [&](TexturePtr t) { asked = t; });
    frame();
    ASSERT_TRUE(asked);
    EXPECT_EQ(store.load("pics/asked.png"), asked);
    store.finishPending();
    EXPECT_FALSE(asked->isAwaitingPixels());

    ManualClock clock;
    Engine::setClock(&clock);
    auto shown = Sprite::create("pics/later.png");
    shown->setPosition(100, 100);
    scene->addChild(shown);
    screen->renderStage();
    store.finishPending();
    clock.advance(0.25);  // past the fade of a picture that was in view before its pixels came
    screen->renderStage();
    EXPECT_TRUE(near(screen->pixelAt(100, 100), {0, 0, 255}));
    Engine::setClock(nullptr);

    // A missing one completes inside the call, with nothing.
    told = false;
    store.preload("pics/none.png", [&](TexturePtr t) {
        told = true;
        got = t;
    });
    EXPECT_TRUE(told);
    EXPECT_FALSE(got);
    EXPECT_EQ(problems::take(), std::vector<std::string>{"file pics/none.png"});
}

TEST_F(TextureStoreTest, AJpegIsDecodedStraightAtTheSizeItIsHeldAtAndABrokenOneIsReported) {
    // Red on the left half, blue on the right, at two pixels a point.
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 160, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 80, 80};
    SDL_Rect right{80, 0, 80, 80};
    SDL_FillRect(art, &left, SDL_MapRGBA(art->format, 255, 0, 0, 255));
    SDL_FillRect(art, &right, SDL_MapRGBA(art->format, 0, 0, 255, 255));
    std::filesystem::create_directories(asset("hd"));
    ASSERT_EQ(IMG_SaveJPG(art, asset("hd/art.jpg").c_str(), 95), 0);
    SDL_FreeSurface(art);
    support::writeText(asset("densities.txt"), "hd/art.jpg\t2\nhd/cut.jpg\t2\n");
    struct Case {
        int width, height;
        int held;
    };
    // By the format's own halving alone, with a little shrinking after it, and whole.
    for (const Case c : {Case{1136, 640, 80}, Case{1725, 972, 122}, Case{2272, 1280, 160}}) {
        makeScreen(c.width, c.height);
        TexturePtr t = store.load("hd/art.jpg");
        store.finishPending();
        ASSERT_TRUE(t && t->handle()) << c.width;
        EXPECT_EQ(t->pixelWidth(), c.held) << c.width;
        EXPECT_EQ(t->size().width, 80) << c.width;
        auto shown = Sprite::createWithTexture(t);
        shown->setAnchorPoint({0, 0});
        shown->setPosition(100, 100);
        scene->addChild(shown);
        screen->renderStage();
        EXPECT_TRUE(near(screen->pixelAt(120, 140), {255, 0, 0}, 12)) << c.width;
        EXPECT_TRUE(near(screen->pixelAt(160, 140), {0, 0, 255}, 12)) << c.width;
        shown->removeFromParent();
        store.removeAll();
    }
    {
        std::ofstream cut(asset("hd/cut.jpg"), std::ios::binary);
        cut << "\xff\xd8\xff\xe0 not a picture after all";
    }
    problems::take();
    TexturePtr broken = store.load("hd/cut.jpg");
    store.finishPending();
    EXPECT_FALSE(broken && broken->handle());
    EXPECT_FALSE(problems::take().empty());
}
