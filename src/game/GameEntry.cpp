// A stand-in for the game's start-up until the game itself lands, and the game's to replace: it
// runs an empty scene that notes taps and ends on Back, so that the host has something to run.

#include "game/GameEntry.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace game {

std::unique_ptr<engine::AppLifecycle> launchGame() {
    auto scene = engine::Scene::create();
    auto layer = engine::Layer::create();
    engine::TouchListener taps;
    taps.began = [](const engine::Touch& t) {
        engine::log::info("placeholder scene: tap at ({:.0f}, {:.0f})", t.location.x, t.location.y);
        return true;
    };
    layer->addTouchListener(std::move(taps));
    engine::KeyListener keys;
    keys.released = [](engine::Key) { engine::Engine::stage().end(); };
    layer->addKeyListener(std::move(keys));
    scene->addChild(layer);
    engine::Engine::stage().runScene(scene);
    return std::make_unique<engine::AppLifecycle>();
}

}  // namespace game
