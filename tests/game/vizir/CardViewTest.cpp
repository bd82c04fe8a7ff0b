// One card's drawing, on the card layout the room and the cards layer share: the numbers and the
// free centre, the mark and the ink of a daub in each colour, and the overlay of a won or lost card.

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/vizir/CardView.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using game::vizir::TileState;

constexpr int kOverlay = 310;
// Looked up inside the overlay, not on the panel: the overlay is the panel's child, and this sign
// is the overlay's.
constexpr int kBadCall = 312;

// Each test gets a fresh card drawn on the loaded layout and put into a running scene. Touches
// come in through the stage and end up in `touched`; everything else is read back from the nodes.
class CardViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* assets = std::getenv("VIZIR_ASSETS");
        headless = std::make_unique<support::Headless>(1136, 640, assets ? assets : "build/assets");
        scene = engine::Scene::create();
        stage.runScene(scene);
        stage.tick(0);
        panel = engine::Layout::load("4panel/Card.csb");
        // The lines below dereference the panel. A fatal failure here makes gtest skip the test
        // body, though TearDown still runs.
        ASSERT_NE(panel, nullptr) << "the card layout is baked";
        scene->addChild(panel);
        view.attach({.panel = panel.get(), .overlay = &panel->child(kOverlay), .badCallTag = kBadCall});
        view.build(
            card, 0, [this](int tile) { touched.push_back(tile); }, [] {});
    }
    void TearDown() override {
        // The stage belongs to the engine, not to the fixture, so an empty scene takes this one's
        // place before the headless setup goes.
        stage.replaceScene(engine::Scene::create());
        stage.tick(0);
        headless.reset();
    }

    /// The dauber's mark of a tile, if it shows.
    engine::Node* mark(int tile) {
        for (const auto& child : view.tile(tile).children()) {
            // rfind with position 0 is a prefix test: "65/4.png" matches, a picture with "65/"
            // further on does not.
            if (child->describePicture().rfind("65/", 0) == 0) {
                return child.get();
            }
        }
        return nullptr;
    }
    bool markShown(int tile) {
        // mark() finds a hidden mark too, so visibility is asked here; a tile without one counts
        // as not shown.
        engine::Node* m = mark(tile);
        return m && m->isVisible();
    }

    game::vizir::CardNumbers numbers() {
        game::vizir::CardNumbers n{};
        for (int t = 0; t < game::vizir::kTileCount; ++t) {
            // Fifteen numbers to a column, counted from 1: tile 6 is column 1, row 1, so 15 + 1 +
            // 1 = 17.
            n[t] = game::vizir::tileColumn(t) * 15 + game::vizir::tileRow(t) + 1;
        }
        return n;
    }

    std::unique_ptr<support::Headless> headless;
    engine::Stage& stage = engine::Engine::stage();
    engine::ScenePtr scene;
    engine::NodePtr panel;
    // numbers() reads no member, so it can run while the fixture is still being constructed.
    game::vizir::BingoCard card{numbers()};
    CardView view;
    std::vector<int> touched;
};

TEST_F(CardViewTest, TilesShowTheDealtNumbersAroundAFreeCentre) {
    EXPECT_EQ(view.tile(0).titleText(), "1");
    EXPECT_EQ(view.tile(6).titleText(), "17");
    EXPECT_EQ(view.tile(24).titleText(), "65");
    EXPECT_EQ(view.tile(7).name(), "I18") << "a tile is named by its ball";
    // By the formula the centre would be 2 * 15 + 2 + 1 = 33; the card must not show it.
    EXPECT_EQ(view.tile(12).titleText(), "");
    EXPECT_EQ(view.tile(12).describePicture(), "misc/character.png");
    EXPECT_FALSE(view.tile(12).isTouchEnabled());
    EXPECT_EQ(view.tile(24).position(), game::vizir::tilePositions(24));
}

TEST_F(CardViewTest, ATouchIsReportedAsItBegins) {
    const engine::Rect box = view.tile(3).worldBoundingBox();
    const engine::Vec2 at{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    stage.touchBegan(1, at);
    stage.tick(1.0f / 60);
    EXPECT_EQ(touched, std::vector<int>{3});
    stage.touchEnded(1, at);
    stage.tick(1.0f / 60);
    // Still a single entry: the release adds no second report.
    EXPECT_EQ(touched, std::vector<int>{3});
}

TEST_F(CardViewTest, TheNumberOnADaubIsBlackOnLightColoursAndWhiteOnTheRest) {
    struct Case {
        engine::Color3 colour;
        engine::Color4 ink;
    };
    const engine::Color4 black{0, 0, 0, 255};
    const engine::Color4 white{255, 255, 255, 255};
    // The last pinks differ by one step of blue, and the brighter one gets white ink, so
    // brightness alone does not decide.
    const Case cases[] = {
        {{255, 255, 0}, black}, {{125, 183, 240}, black}, {{255, 192, 203}, black},
        {{0, 0, 0}, white},     {{255, 0, 0}, white},     {{255, 192, 204}, white},
    };
    for (const Case& c : cases) {
        view.showTile(1, TileState::Daubed, {.picture = 4, .colour = c.colour});
        ASSERT_TRUE(markShown(1));
        EXPECT_EQ(mark(1)->describePicture(), "65/4.png");
        EXPECT_EQ(mark(1)->color().r, c.colour.r);
        const engine::Color4 ink = view.tile(1).titleLabel().textColor();
        EXPECT_EQ(ink.r, c.ink.r) << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
        EXPECT_EQ(ink.g, c.ink.g);
        // The cases with red 125 and 0 are the telling ones: at red 255 a tinted tile would read
        // the same.
        EXPECT_EQ(view.tile(1).color().r, 255) << "the tint is the mark's, never the number's";
    }
}

TEST_F(CardViewTest, AMarkComesAndGoesWithThePlayersTouches) {
    const CardView::Dauber dauber{.picture = 0, .colour = {0, 0, 255}};
    view.showTile(2, TileState::PreMarked, dauber);
    EXPECT_TRUE(markShown(2));
    view.showTile(2, TileState::Called, dauber);
    EXPECT_TRUE(markShown(2)) << "a marked tile keeps its mark when its number is called";
    view.showTile(2, TileState::NotCalled, dauber);
    EXPECT_FALSE(markShown(2));
    // White ink would read 255 here.
    EXPECT_EQ(view.tile(2).titleLabel().textColor().r, 0);
}

TEST_F(CardViewTest, AWonOrLostCardGivesWayToTheOverlay) {
    engine::Node& overlay = panel->child(kOverlay);
    EXPECT_FALSE(overlay.isVisible());
    view.showLost();
    stage.tick(0.1f);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(overlay.child(kBadCall).isVisible());
    for (int t = 0; t < game::vizir::kTileCount; ++t) {
        EXPECT_FALSE(view.tile(t).isVisible()) << t;
        // The overlay has its own child for each tile number, the centre included, standing where
        // the hidden tile stood.
        EXPECT_EQ(overlay.child(t).position(), game::vizir::tilePositions(t));
    }
    EXPECT_FALSE(view.vizirButton()->isVisible());

    // Called on the card just shown as lost, so it has to take the sign away again, and without a
    // tick in between.
    view.showWon();
    EXPECT_FALSE(overlay.child(kBadCall).isVisible()) << "a win shows no false claim";
}

}  // namespace
