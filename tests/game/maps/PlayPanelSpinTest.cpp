// The play panel drawn as one picture while it spins: the same pixels as the panel drawn piece by
// piece, the title's ribbon and the close cross that stand out of its box included.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/common/PlayPanel.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class PlayPanelSpinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* assets = std::getenv("VIZIR_ASSETS");
        headless = std::make_unique<support::Headless>(1136, 640, assets ? assets : VIZIR_TEST_ASSETS);
        scene = engine::Scene::create();
        stage.runScene(scene);
        stage.tick(0);
        panel = PlayPanel::create(PlayPanelStyle{});
        scene->addChild(panel);
    }
    void TearDown() override {
        stage.replaceScene(engine::Scene::create());
        stage.tick(0);
        headless.reset();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            stage.tick(1.0f / 60);
            engine::TextureStore::shared().finishPending();
            headless->renderStage();
        }
    }

    /// The screen over the open panel and round it, a point every 8 design points.
    std::vector<engine::Color4> pixels() const {
        std::vector<engine::Color4> out;
        for (float y = 120; y < 540; y += 8) {
            for (float x = 250; x < 890; x += 8) {
                out.push_back(headless->pixelAt(x, y));
            }
        }
        return out;
    }

    engine::Stage& stage = engine::Engine::stage();
    std::unique_ptr<support::Headless> headless;
    engine::ScenePtr scene;
    std::shared_ptr<PlayPanel> panel;
};

TEST_F(PlayPanelSpinTest, SpinningItLooksAsItDoesOpen) {
    panel->openFor("princeResources/prince_bg.jpg", "Chicago", 2);
    frames(60);
    ASSERT_EQ(panel->runningActionCount(), 0u);
    const std::vector<engine::Color4> open = pixels();

    // Open again and held still at the open size and angle, so that only the way it is drawn differs.
    panel->openFor("princeResources/prince_bg.jpg", "Chicago", 2);
    panel->stopAllActions();
    panel->setScale(PlayPanel::kOpenScale);
    panel->setRotation(0);
    panel->runAction(engine::delayTime(10));
    frames(2);
    const std::vector<engine::Color4> spinning = pixels();

    ASSERT_EQ(open.size(), spinning.size());
    int differing = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const engine::Color4 a = open[i];
        const engine::Color4 b = spinning[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) {
            ++differing;
        }
    }
    // Edges may fall a pixel apart; a panel shifted, cut or scaled wrongly differs far more.
    EXPECT_LT(differing, static_cast<int>(open.size()) / 50) << differing << " of " << open.size();
}

}  // namespace
