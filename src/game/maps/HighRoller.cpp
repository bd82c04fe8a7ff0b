#include "game/maps/HighRoller.h"

engine::ScenePtr HighRoller::createScene() {
    return engine::Scene::with(engine::make<HighRoller>());
}
