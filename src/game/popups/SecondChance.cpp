/*
 * Offers the missed item again at a doubled price and records the player's answer for the next
 * round. Setting up reads the city and the item from shared map and city data, then fills the
 * card's name, picture and price from them. Both buttons lead to the same method, which stores the
 * choice in the player profile and then loads the results scene; a flag lets that happen once per
 * popup.
 */
#include "game/popups/SecondChance.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PressAnimation.h"
#include "game/core/CitiesItems.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/PopupParts.h"

namespace {

constexpr const char* kLayout = "playAgain/playAgain.csb";
constexpr int kCard = 520;
constexpr int kHidden = 178;
constexpr int kNoButton = 524;
constexpr int kYesButton = 525;
constexpr int kPriceText = 526;
constexpr int kItemBox = 523;
constexpr int kItemPicture = 528;
constexpr engine::Vec2 kNameAt{499, 499};

}  // namespace

std::shared_ptr<SecondChance> SecondChance::create() {
    return engine::make<SecondChance>();
}

SecondChance::~SecondChance() {
    popups::emptyTextureCache();
}

bool SecondChance::init() {
    CityDataManager* cityData = CityDataManager::getInstance();
    const CitiesItems::CITYINVENTORYDATA collection = popups::ownCollection(ScrollMap::cityTag);
    // The selected map may name a group whose rules apply; without one, the city's own name is the
    // key. A group key is also written to the shared ScrollMap::cityName, so opening this popup
    // changes state that outlives it.
    std::string rulesKey = album::groupRulesKey(cityData->getSelectedMapTag());
    if (rulesKey.empty()) {
        rulesKey = collection.CityName;
    } else {
        ScrollMap::cityName = rulesKey;
    }
    CitiesItems::CITYDATA rules;
    cityData->loadCityGamePlayData(rulesKey, rules);

    popups::addShade(*this);
    engine::Node& root = engine::addLayout(*this, kLayout);
    engine::Node& card = root.child(kCard);
    card.child(kHidden).setVisible(false);

    const int item = cityData->getCurrentShadowCardIndex();
    // With an index outside the collection the name is empty and the picture keeps what the layout
    // gave it, so no frame name is built from a bad index.
    const bool known = item >= 0 && item < static_cast<int>(collection.InventoryItems.size());
    auto name = popups::itemNameLabel(popups::itemName(collection, item));
    name->setPosition(kNameAt);
    card.addChild(name);
    if (known) {
        card.child(kItemBox)
            .child<engine::Sprite>(kItemPicture)
            .setFrameName(collection.InventoryAssetsFolderPath + std::to_string(item) + ".png");
    }
    // Only the text is doubled here; the rules keep the single price. A costPerCard of 5 shows
    // "10", and the LL factor makes the product in 64 bits so that a large price does not overflow
    // an int.
    card.child<engine::Label>(kPriceText).setString(std::to_string(2LL * rules.costPerCard));

    // Every phase of a touch answers, so a press dragged off the button still counts.
    auto bind = [this](engine::Button& button, bool again) {
        button.addTouchEventListener([this, again](engine::Widget& sender, engine::TouchPhase) {
            playPulse(sender, pulses::kPopupButton, [this, again] { answer(again); });
        });
    };
    bind(card.child<engine::Button>(kYesButton), true);
    bind(card.child<engine::Button>(kNoButton), false);

    card.setScale(0.5f);
    card.runAction(engine::easeElasticOut(engine::scaleTo(0.6f, 1.0f), 0.4f));
    return true;
}

void SecondChance::answer(bool again) {
    // One touch passes through several phases and each starts a pulse, so this can be called
    // repeatedly. The first pulse to finish decides, and later calls change nothing.
    if (answered_) {
        return;
    }
    answered_ = true;
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    if (again) {
        // The item is remembered only on a yes; a no leaves the earlier tag in place and just
        // switches the second chance off. Both are stored before the results scene is loaded.
        profile->setPreviousShadowCardTag(CityDataManager::getInstance()->getCurrentShadowCardIndex());
    }
    profile->setIsSecondChanceActive(again);
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::GAME_OVER, false,
                                                             ScrollMap::cityTag, 0);
}
