#include "game/slots/PlaySlots.h"

engine::ScenePtr PlaySlots::createScene() {
    return engine::Scene::with(engine::make<PlaySlots>());
}
