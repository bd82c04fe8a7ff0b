#include "game/maps/ScrollMap.h"

int ScrollMap::cityTag = 0;
std::string ScrollMap::cityName;
bool ScrollMap::inventoryClicked = false;

engine::ScenePtr ScrollMap::createScene() {
    return engine::Scene::with(engine::make<ScrollMap>());
}
