/*
 * Unlocks the selected map after a social panel has closed over it. Each restore function switches
 * on the selected map's tag, fetches that map's layer from the running scene and then sets the
 * click flag, the city list and the shade as that map needs. The three lookups share one layer tag
 * and differ in the class they ask for, so each case must call the lookup that matches its map.
 * They give null without a running scene, and the callers test for that.
 */
#include "game/social/MapInput.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/Slots.h"

namespace {

constexpr int kDayMapShade = 95;
constexpr int kDayMapFriendsButton = 61;

ScrollMap* dayMap() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<ScrollMap>(Tags::TAG_MAP_LAYER) : nullptr;
}

Slots* slotsMap() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<Slots>(Tags::TAG_MAP_LAYER) : nullptr;
}

MenuBarMap* menuBarMap() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<MenuBarMap>(Tags::TAG_MAP_LAYER) : nullptr;
}

/// The high-roller and VIP maps: the bar's buttons, the city taps and the list follow `open`.
void openMenuBarMap(MenuBarMap& map, bool open) {
    MenuUp::buttonclickAble = open;
    map.cityTapEnabled = open;
    // A map without a city list still gets its click flag and its city taps set.
    if (engine::ScrollView* list = map.cityScrollView()) {
        list->setTouchEnabled(open);
    }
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
                // The player menu may be out beneath the prompt. Then `open` is false, and the
                // list and the buttons stay locked until something else opens them; with the menu
                // in, both are freed.
                const bool open = !map->playerMenu().isOpen();
                map->cityScrollView().setTouchEnabled(open);
                ScrollMap::buttonclickAble = open;
            }
            break;
        case CityDataManager::MAP_HIGHROLLER:
        case CityDataManager::MAP_VIP:
            if (MenuBarMap* map = menuBarMap()) {
                openMenuBarMap(*map, !map->menuBar().playerMenuOpen());
            }
            break;
        case CityDataManager::MAP_SLOTS:
            if (Slots* map = slotsMap()) {
                // The slots map restores itself through this one call, after the friends panel as
                // well, so no flags of its own are touched here.
                map->socialPanelClosed();
            }
            break;
        default:
            break;
    }
}

void restoreAfterFriendsPanel() {
    switch (CityDataManager::getInstance()->getSelectedMapTag()) {
        case CityDataManager::MAP_VIZIR:
            if (ScrollMap* map = dayMap()) {
                // Unlike after the login prompt, the player menu is not asked about: the map opens
                // in every case.
                ScrollMap::buttonclickAble = true;
                map->cityScrollView().setTouchEnabled(true);
                map->layoutRootChild(kDayMapShade).setVisible(false);
                map->layoutRootChild(kDayMapFriendsButton).setVisible(true);
            }
            break;
        case CityDataManager::MAP_HIGHROLLER:
        case CityDataManager::MAP_VIP:
            if (MenuBarMap* map = menuBarMap()) {
                openMenuBarMap(*map, true);
                map->menuBar().layoutRoot().child(MenuUp::kShade).setVisible(false);
                map->menuBar().layoutRoot().child(MenuUp::kFriendsButton).setVisible(true);
            }
            break;
        case CityDataManager::MAP_SLOTS:
            if (Slots* map = slotsMap()) {
                map->socialPanelClosed();
            }
            break;
        default:
            break;
    }
}

}  // namespace MapInput
