#include "game/social/MapInput.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/maps/ScrollMap.h"

namespace {

constexpr int kDayMapShade = 95;
constexpr int kDayMapFriendsButton = 61;

ScrollMap* dayMap() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<ScrollMap>(Tags::TAG_MAP_LAYER) : nullptr;
}

}  // namespace

namespace MapInput {

bool sceneHas(int tag) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(tag);
}

void restoreAfterLoginPrompt() {
    switch (CityDataManager::getInstance()->getSelectedMapTag()) {
        case CityDataManager::MAP_VIZIR:
            if (ScrollMap* map = dayMap()) {
                const bool open = !map->playerMenu().isOpen();
                map->cityScrollView().setTouchEnabled(open);
                ScrollMap::buttonclickAble = open;
            }
            break;
        default:
            // The other maps take their input back through their own screens.
            break;
    }
}

void restoreAfterFriendsPanel() {
    switch (CityDataManager::getInstance()->getSelectedMapTag()) {
        case CityDataManager::MAP_VIZIR:
            if (ScrollMap* map = dayMap()) {
                ScrollMap::buttonclickAble = true;
                map->cityScrollView().setTouchEnabled(true);
                map->layoutRootChild(kDayMapShade).setVisible(false);
                map->layoutRootChild(kDayMapFriendsButton).setVisible(true);
            }
            break;
        default:
            break;
    }
}

}  // namespace MapInput
