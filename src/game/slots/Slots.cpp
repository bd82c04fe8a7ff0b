#include "game/slots/Slots.h"

std::string Slots::slotsCity;

engine::ScenePtr Slots::createScene() {
    return engine::Scene::with(engine::make<Slots>());
}
