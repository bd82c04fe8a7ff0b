// A stand-in for the game's start-up until the game itself lands, and the game's to replace: a
// violet backdrop with a gold disc where the last tap landed, ended by Back, so that the host has
// something to run.

#include "game/GameEntry.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/ShapeNode.h"
#include "engine/scene/Scene.h"

namespace game {

std::unique_ptr<engine::AppLifecycle> launchGame() {
    auto scene = engine::Scene::create();
    auto backdrop = engine::GradientLayer::create({0x4b, 0x23, 0x99, 0xff}, {0x2a, 0x14, 0x63, 0xff},
                                                  engine::Size{1136, 640});
    auto marker = engine::ShapeNode::create();
    marker->drawCircle({0, 0}, 28, {0xff, 0xb2, 0x1e, 0xff});
    marker->drawCircle({0, 0}, 18, {0xff, 0xf6, 0xe5, 0xff});
    marker->setVisible(false);
    engine::TouchListener taps;
    taps.began = [m = marker.get()](const engine::Touch& t) {
        engine::log::info("placeholder scene: tap at ({:.0f}, {:.0f})", t.location.x, t.location.y);
        m->setPosition(t.location);
        m->setVisible(true);
        return true;
    };
    backdrop->addTouchListener(std::move(taps));
    engine::KeyListener keys;
    keys.released = [](engine::Key) { engine::Engine::stage().end(); };
    backdrop->addKeyListener(std::move(keys));
    backdrop->addChild(marker);
    scene->addChild(backdrop);
    engine::Engine::stage().runScene(scene);
    return std::make_unique<engine::AppLifecycle>();
}

}  // namespace game
