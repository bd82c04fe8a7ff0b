// The treasure chest: one pick, one prize, paid the moment it shows; leaving first pays nothing.

#include "game/popups/TreasureChest.h"

#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/rules/Seeded.h"
#include "game/slots/Slots.h"
#include "game/slots/rules/TreasureChest.h"
#include "game/support/DrawingFixture.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <cstdlib>

namespace {

// Puts a chest scene on top of an empty running scene, so that leaving the chest has a scene to go
// back to. The stage runs the pushed scene; the test keeps a plain pointer into it.
class TreasureChestTest : public DrawingFixture {
  protected:
    TreasureChest* chest = nullptr;

    void SetUp() override {
        DrawingFixture::SetUp();
        // These tests draw the real art, so the asset root is set after the base set-up. The
        // fallback path is relative and depends on the folder the tests start in.
        const char* baked = std::getenv("VIZIR_ASSETS");
        engine::Engine::setAssetRoot(baked ? baked : "build/assets");
        client();
        Slots::slotsImages = "Hearts";
        Slots::slotsCity = "hearts.png";
        stage.runScene(engine::Scene::create());
        stage.tick(0);
        engine::ScenePtr scene = TreasureChest::createScene("Hearts", 300);
        // Each pass overwrites the pointer, so the last child decides it; the tests check it for
        // null before use.
        for (const engine::NodePtr& child : scene->children()) {
            chest = dynamic_cast<TreasureChest*>(child.get());
        }
        stage.pushScene(scene);
        settle();
        run(0.1f);
    }

    // Taps the middle of the node in world coordinates: a box at (100, 50) of 40 by 20 is tapped
    // at (120, 60).
    void tapNode(const engine::Node& node) {
        const engine::Rect box = node.worldBoundingBox();
        tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
};

TEST_F(TreasureChestTest, OnlyTheFirstChestPickedOpensAndItsPrizeIsPaidOnce) {
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->isBuilt());
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    const int coinsBefore = profile->getVizirCoins();
    // The chest holds coins this time.
    std::uint64_t seed = 1;
    // Tries seeds 1, 2, 3 and on through the same rule until one gives no card.
    for (engine::Random random = seeded(seed); game::slots::openChest(300, random).card;
         random = seeded(++seed)) {
    }
    // Seeded right before the tap, so that the pick starts from the same numbers as the trial; a
    // draw in between could change the prize.
    engine::Random::shared().seed(seed);
    const engine::Vec2 other = chest->chest(9).position();
    tapNode(chest->chest(2));
    tapNode(chest->chest(9));
    // Five seconds are 300 frames, time for the opening and the counter to end.
    run(5);
    EXPECT_FALSE(chest->pickAllowed());
    EXPECT_EQ(chest->chest(9).position(), other) << "a second pick does nothing";
    EXPECT_EQ(profile->getVizirCoins(), coinsBefore + 300);
    EXPECT_EQ(chest->counter().string(), "300") << "the counter ends at what was paid";
    EXPECT_EQ(sent("UPDATE_USER_PROFILE_DATA"), 1) << "reported once";
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

TEST_F(TreasureChestTest, ContinueBeforeAnyPickGoesBackWithNothingPaid) {
    ASSERT_NE(chest, nullptr);
    const int coinsBefore = PlayerProfileManager::getInstance()->getVizirCoins();
    tapNode(chest->layoutChild(TreasureChest::kContinueButton));
    run(0.2f);
    EXPECT_NE(stage.runningScene()->tag(), Tags::TAG_TREASURE_CHEST_SCENE);
    EXPECT_EQ(PlayerProfileManager::getInstance()->getVizirCoins(), coinsBefore);
    EXPECT_EQ(sent("UPDATE_USER_PROFILE_DATA"), 0);
}

}  // namespace
