/*
 * Builds the pieces that popups share: a shade, bounds-checked look-ups of a city's collection and
 * item names, a styled name label, and the binding of a button to an action. The functions keep no
 * state of their own, and a bad index gives an empty value, not an error.
 */
#include "game/popups/PopupParts.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/common/PressAnimation.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/TouchableLayer.h"

namespace popups {

namespace {
constexpr engine::Color4 kShade{18, 6, 42, 176};
constexpr const char* kNameFont = "4panel/High School USA Sans.ttf";
constexpr float kNameSize = 45;
}  // namespace

void addShade(engine::Node& popup) {
    popup.addChild(TouchableLayer::createLayer(kShade), -1);
}

CitiesItems::CITYINVENTORYDATA ownCollection(int city) {
    std::vector<CitiesItems::CITYINVENTORYDATA> list;
    CityDataManager::getInstance()->loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
    // The range is checked before the cast, since -1 as a size_t would be a huge position. With 3
    // cities, 0 to 2 pass, while -1 and 3 log a warning and give an empty collection.
    if (city < 0 || city >= static_cast<int>(list.size())) {
        engine::log::warn("no city {} among the {} cities of the map", city, list.size());
        return {};
    }
    return list[static_cast<std::size_t>(city)];
}

std::string itemName(const CitiesItems::CITYINVENTORYDATA& collection, int item) {
    const auto& items = collection.InventoryItems;
    return item >= 0 && item < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(item)].ItemName
                                                              : std::string();
}

std::shared_ptr<engine::Label> itemNameLabel(std::string_view name) {
    auto label = engine::Label::create(name, kNameFont, kNameSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({65, 8, 8, 220}, 5);
    return label;
}

void emptyTextureCache() {
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}

bool socialLoginOpen() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene && scene->findChild(Tags::TAG_FB_LOGIN_POPUP) != nullptr;
}

void onPress(engine::Widget& button, std::function<void()> action) {
    // The listener owns the action and passes on a copy at each touch, so the button can be
    // pressed again. Whatever the action captures must live as long as the button does.
    button.addTouchEventListener(
        [action = std::move(action)](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended) {
                playPulse(sender, pulses::kPopupButton, action);
            }
        });
}

}  // namespace popups
