/*
 * Builds the won-item popup from its layout and decides where Continue leads. What to show is read
 * from shared state while init() runs, the city from ScrollMap::cityTag and the item from the
 * current shadow card index, so both must be set before the popup is created. Continue and, in the
 * scene variant, the Back key end in continuePressed(), which branches on the static fromSlots
 * flag. That flag outlives the popup, so the slot path lowers it before leaving.
 */
#include "game/maps/ItemEarnedPop.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/LoginPopup.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/PopupParts.h"
#include "game/social/SharePicture.h"

namespace {

constexpr const char* kLayout = "itemEarned/Scene.csb";
constexpr const char* kSharePicture = "CompleteCollection/Collection/f_share.png";
constexpr int kNamePlace = 56;
constexpr int kCard = 123;
constexpr int kItemBox = 125;
constexpr int kItemPicture = 126;
constexpr int kContinueButton = 127;
constexpr int kShareButton = 128;
constexpr float kNameWidth = 480;

}  // namespace

bool ItemEarnedPop::fromSlots = false;

std::shared_ptr<ItemEarnedPop> ItemEarnedPop::create() {
    return engine::make<ItemEarnedPop>();
}

engine::ScenePtr ItemEarnedPop::createScene() {
    auto popup = create();
    if (popup) {
        // A scene of its own hears Back itself: it is Continue, once a sign-in prompt over it is shut.
        popup->addKeyListener(engine::KeyListener{.released = [self = popup.get()](engine::Key) {
            if (loginPopup::isOpen()) {
                loginPopup::closeTopmost();
            } else {
                self->continuePressed();
            }
        }});
    }
    auto scene = engine::Scene::with(popup);
    scene->setTag(kSceneTag);
    return scene;
}

ItemEarnedPop::~ItemEarnedPop() {
    popups::emptyTextureCache();
}

bool ItemEarnedPop::init() {
    CityDataManager* cityData = CityDataManager::getInstance();
    const CitiesItems::CITYINVENTORYDATA collection = popups::ownCollection(ScrollMap::cityTag);

    popups::addShade(*this);
    layoutRoot_ = &engine::addLayout(*this, kLayout);
    engine::Node& place = layoutRoot_->child(kNamePlace);
    place.setVisible(false);

    const int item = cityData->getCurrentShadowCardIndex();
    auto name = popups::itemNameLabel(popups::itemName(collection, item));
    name->setWidth(kNameWidth);
    name->setAlignment(engine::TextAlign::Center);
    name->setPosition(place.position());
    nameLabel_ = name.get();
    layoutRoot_->addChild(name);

    engine::Node& card = layoutRoot_->child(kCard);
    // The folder path is joined as it stands, with no separator added: item 3 gives the path
    // followed by "3.png".
    itemFrameName_ = collection.InventoryAssetsFolderPath + std::to_string(item) + ".png";
    card.child(kItemBox).child<engine::Sprite>(kItemPicture).setFrameName(itemFrameName_);

    popups::onPress(card.child<engine::Button>(kContinueButton), [this] { continuePressed(); });
    auto& share = card.child<engine::Button>(kShareButton);
    // Sharing is dropped only when the selected map and the selected inventory map are both VIP;
    // if either differs, the button stays.
    if (cityData->getSelectedMapTag() == CityDataManager::MAP_VIP &&
        cityData->getSelectedInvontoryMapTag() == CityDataManager::MAP_VIP) {
        share.setVisible(false);
        share.setEnabled(false);
    } else {
        share.loadTextures(kSharePicture, kSharePicture, kSharePicture);
        popups::onPress(share, [this, &card, &share] {
            share.setPosition(687, 83);
            // The item's name stands beside the card, on the layout root.
            SharePicture::shareCardOnce(*layoutRoot_, share, SharePicture::wonItemCaption());
        });
    }

    // The card grows in over the shade, which stands still.
    layoutRoot_->setContentSize({1136, 640});
    // The middle anchor makes the card grow from its centre, while ignoring it for the position
    // keeps the root where the layout put it.
    layoutRoot_->setAnchorPoint({0.5f, 0.5f});
    layoutRoot_->setIgnoreAnchorForPosition(true);
    layoutRoot_->setScale(0.5f);
    layoutRoot_->setCascadeOpacity(true);
    layoutRoot_->setOpacity(0);
    // Both actions run side by side: the fade is done after 0.3 s, the growth waits 0.1 s and ends
    // at 0.9 s. The cascade set above lets the children fade with the root.
    layoutRoot_->runAction(engine::fadeIn(0.3f));
    layoutRoot_->runAction(
        engine::sequence({engine::delayTime(0.1f), engine::easeElasticOut(engine::scaleTo(0.8f, 1), 0.4f)}));
    return true;
}

void ItemEarnedPop::continuePressed() {
    if (fromSlots) {
        // Left raised, the flag would make the popup of a later bingo round pop a scene instead of
        // loading the results.
        fromSlots = false;
        engine::Engine::stage().popScene();
        return;
    }
    // Continue is ignored while a social sign-in is open, so the results do not load underneath
    // it.
    if (popups::socialLoginOpen()) {
        return;
    }
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::GAME_OVER, false,
                                                             ScrollMap::cityTag, 0);
    // Kept last, because leaving the parent can destroy the popup; no member may be used after it.
    removeFromParent();
}
