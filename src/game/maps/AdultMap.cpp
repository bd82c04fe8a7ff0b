#include "game/maps/AdultMap.h"

engine::ScenePtr AdultMap::createScene() {
    return engine::Scene::with(engine::make<AdultMap>());
}
