// The shared animations on sprites of a test's own.

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "game/core/AnimationManager.h"
#include "game/support/DrawingFixture.h"
#include "game/support/Plists.h"

// Writes the sheet, pictures and timelines the manager will look for into the test's asset folder,
// then lets the tests advance time and look at what the sprite shows. Sprites must be in the
// running scene, because the stage's ticks are what move their actions on.
class Animations : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // A sheet of two frames and a power-up timeline that shows them, half a second long.
        std::string frames;
        // The frames share one 4 x 4 area of the sheet, so tests tell them apart by name and not
        // by colour. The last name is the still on which the VIZIR animation comes to rest, and no
        // timeline here shows it.
        for (const char* name : {"SingleDaub_Power_00.png", "SingleDaub_Power_01.png", "vizir_00077.png"}) {
            frames +=
                std::string("<key>") + name +
                "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}"
                "</string><key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>";
        }
        support::writeText(assets / "PowerAnimation/PowerAnimation.plist",
                           plists::document("<key>frames</key><dict>" + frames + "</dict>"));
        support::writePicture(assets / "PowerAnimation/PowerAnimation.png", 4, 4,
                              engine::Color4{0, 0, 255, 255});
        // This stands outside the sheet: it is the picture the tile is left with once the
        // SingleDaub power has played.
        support::writePicture(assets / "powerUp/SingleDaub.png", 8, 8, engine::Color4{0, 255, 0, 255});
        // Timeline positions count sixtieths of a second: 30 makes the half second, and the second
        // picture appears at 15, after 0.25 seconds.
        support::writeText(assets / "PowerAnimation/SingleDaub_Power/Node.csb", R"(<layout>
  <sheet plist="PowerAnimation/PowerAnimation.plist"/>
  <sprite name="art"/>
  <timeline duration="30"><track target="art">
    <key at="0" frame="SingleDaub_Power_00.png"/><key at="15" frame="SingleDaub_Power_01.png"/>
  </track></timeline>
</layout>)");
        // Six sixtieths, so this one is over after 0.1 seconds.
        support::writeText(assets / "PowerAnimation/Vizir_Animation/Node.csb", R"(<layout>
  <sheet plist="PowerAnimation/PowerAnimation.plist"/>
  <sprite name="art"/>
  <timeline duration="6"><track target="art"><key at="0" frame="SingleDaub_Power_00.png"/></track></timeline>
</layout>)");
        stage.runningScene()->addChild(tile);
    }
    // The manager outlives a single test unless it is destroyed, so it goes here, before the base
    // fixture takes down what it worked with.
    void TearDown() override {
        AnimationManager::destroyInstance();
        DrawingFixture::TearDown();
    }
    AnimationManager& animations() { return *AnimationManager::getInstance(); }
    // Created together with the fixture object, before SetUp runs. It joins the scene only at the
    // end of SetUp, when there is one.
    std::shared_ptr<engine::Sprite> tile = engine::Sprite::create();
};

// The name DoubleXp is spelled with a capital P in its folder, so that one is mapped, while
// SingleDaub passes through unchanged. A power's name already carries its ending, whereas an emoji
// gets _Animation added and has its own root folder.
TEST_F(Animations, TimelinesByNameAndKind) {
    EXPECT_EQ(AnimationManager::timelinePath("DoubleXp_Power", AnimationManager::POWER),
              "PowerAnimation/DoubleXP_Power/Node.csb");
    EXPECT_EQ(AnimationManager::timelinePath("SingleDaub_Power", AnimationManager::POWER),
              "PowerAnimation/SingleDaub_Power/Node.csb");
    EXPECT_EQ(AnimationManager::timelinePath("Laugh", AnimationManager::EMOJI),
              "EmojiAnimation/Laugh_Animation/Node.csb");
}

// A power shrinks the sprite to half size while it plays, and what remains depends on the kind:
// SingleDaub leaves its own picture at scale 1.3, DoubleWinning hides the sprite at a fixed place.
TEST_F(Animations, APowerPlaysOnceAndEndsByItsKind) {
    tile->setName("3");
    animations().runPowerAnimation("SingleDaub", *tile);
    const std::size_t running = tile->runningActionCount();
    animations().runPowerAnimation("SingleDaub", *tile);
    EXPECT_EQ(tile->runningActionCount(), running) << "a second call while it runs is ignored";
    EXPECT_FLOAT_EQ(tile->scale(), 0.5f);
    // 0.1 seconds is position 6 of the timeline, well before the change at 15, so the first
    // picture must still be showing.
    stage.tick(0.1f);
    EXPECT_EQ(tile->describePicture(), "SingleDaub_Power_00.png");
    run(1.5f);
    EXPECT_EQ(tile->runningActionCount(), 0u);
    EXPECT_EQ(tile->describePicture(), "powerUp/SingleDaub.png");
    EXPECT_FLOAT_EQ(tile->scale(), 1.3f);

    auto doubleWin = engine::Sprite::create();
    doubleWin->setName("1");
    stage.runningScene()->addChild(doubleWin);
    // This timeline only sets an opacity, so its layout needs no sheet. It lasts 3 sixtieths, and
    // the run below is far longer than that.
    support::writeText(
        assets / "PowerAnimation/DoubleWinning_Power/Node.csb",
        "<layout><sprite name=\"a\"/><timeline duration=\"3\"><track target=\"a\"><key at=\"0\" "
        "opacity=\"255\"/></track></timeline></layout>");
    animations().runPowerAnimation("DoubleWinning", *doubleWin);
    run(1.5f);
    EXPECT_FALSE(doubleWin->isVisible());
    EXPECT_EQ(doubleWin->position(), (engine::Vec2{1062.28f, 567.85f}));
}

// The label starts in the middle of the tile, (35, 35) for a size of 70 x 70, so the size has to
// be set before the call. It climbs 50 points in the first half second, to 85, and is gone after a
// full second.
TEST_F(Animations, ADaubsExperienceRisesAndGoes) {
    tile->setContentSize({70, 70});
    animations().playDaubAnimation("10", *tile);
    ASSERT_EQ(tile->children().size(), 1u);
    // The tile owns the label, so this plain pointer must not be used after the second run, which
    // removes it.
    auto* label = dynamic_cast<engine::Label*>(tile->children()[0].get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->string(), "+ 10XP");
    EXPECT_EQ(label->position(), (engine::Vec2{35, 35}));
    run(0.5f);
    EXPECT_NEAR(label->position().y, 85, 0.5);
    run(0.5f);
    EXPECT_TRUE(tile->children().empty());
}

// The timeline shows only SingleDaub_Power_00.png, so the final picture is put there by the
// manager when the animation ends. No emoji was played, and unloading them must cope with having
// nothing to unload.
TEST_F(Animations, ABingoEndsOnItsLastPicture) {
    animations().runMiscAnimations(AnimationManager::VIZIR, *tile, false);
    EXPECT_TRUE(tile->isVisible());
    run(0.5f);
    EXPECT_EQ(tile->describePicture(), "vizir_00077.png");
    EXPECT_FALSE(animations().isEmojiLoaded());
    animations().unloadEmojis();
}

TEST_F(Animations, BigAndMegaWinsRepeatWhateverTheFlagAndTheSuperBigWinOnlyWhenAsked) {
    support::writeText(assets / "PowerAnimation/SuperBigWin_Animation/Node.csb", R"(<layout>
  <sheet plist="PowerAnimation/PowerAnimation.plist"/>
  <sprite name="art"/>
  <timeline duration="6"><track target="art"><key at="0" frame="SingleDaub_Power_00.png"/></track></timeline>
</layout>)");
    struct Case {
        AnimationManager::MISC_ANIMATIONS kind;
        bool loop;
        bool stillRunning;
    };
    for (const Case& c :
         {Case{AnimationManager::BIG_WIN, false, true}, Case{AnimationManager::MEGA_WIN, false, true},
          Case{AnimationManager::SUPER_BIG_WIN, false, false},
          Case{AnimationManager::SUPER_BIG_WIN, true, true}}) {
        // Each case gets a sprite of its own, since a repeating animation never ends and its
        // actions would be counted in the next case too.
        auto sprite = engine::Sprite::create();
        stage.runningScene()->addChild(sprite);
        animations().runMiscAnimations(c.kind, *sprite, c.loop);
        // Eight seconds is many times the 0.1 seconds of the SuperBigWin timeline, so actions
        // still running by then mean that it repeats.
        run(8);
        EXPECT_EQ(sprite->runningActionCount() > 0, c.stillRunning)
            << "kind " << c.kind << " loop " << c.loop;
    }
    engine::problems::take();  // the win sheets are not in this test's assets
}
