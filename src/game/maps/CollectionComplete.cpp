/*
 * Celebrates a finished collection and pays for it. All the work is in init: it looks up the city
 * last chosen on the map, works out the reward from the rules, fills the card, wires the buttons
 * and then credits the player and tells the server. The payment therefore belongs to showing the
 * popup, not to closing it, and each successful init pays once. Closing only decides where the
 * player goes next: to the level-up popup, back to the album or into the next round.
 */
#include "game/maps/CollectionComplete.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/PressAnimation.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/LevelUp.h"
#include "game/popups/PopupParts.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/rules/CollectionReward.h"

namespace {

constexpr const char* kLayout = "CompleteCollection/Scene.csb";
constexpr const char* kRewardFont = "misc/High School USA Sans.ttf";
constexpr const char* kCoinPicture = "GameOverScene/coins.png";
constexpr int kCard = 3919;
constexpr int kFirstReward = 3920;
constexpr int kSecondReward = 3921;
constexpr int kGlow = 3923;
constexpr int kShareButton = 3924;
constexpr int kCloseButton = 3925;
constexpr int kQuickCloseButton = 3926;
constexpr int kHiddenOne = 3927;
constexpr int kHiddenTwo = 3928;
constexpr int kPicture = 3930;
constexpr int kRewardIcon = 1;
constexpr int kLevelUpZ = 2;

// Centred on its own position, so the callers can place it by the middle of the reward box.
engine::LabelPtr rewardLabel(int amount) {
    auto label = engine::Label::create(std::to_string(amount), kRewardFont, 40);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextColor({255, 255, 0, 255});
    return label;
}

}  // namespace

std::shared_ptr<CollectionComplete> CollectionComplete::create() {
    return engine::make<CollectionComplete>();
}

CollectionComplete::~CollectionComplete() {
    popups::emptyTextureCache();
}

bool CollectionComplete::init() {
    CityDataManager* cityData = CityDataManager::getInstance();
    const CityDataManager::MAPNAME map = cityData->getSelectedInvontoryMapTag();
    cityData->loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
    const CitiesItems::CITYINVENTORYDATA collection = popups::ownCollection(ScrollMap::cityTag);
    std::string rulesKey = album::groupRulesKey(map);
    // The day map has no shared key, so there the city's own name finds the rules.
    if (rulesKey.empty()) {
        rulesKey = collection.CityName;
    }
    CitiesItems::CITYDATA rules;
    cityData->loadCityGamePlayData(rulesKey, rules);
    // The rule for amount, currency and status text lies in one function; what the card shows and
    // what is paid below both come from this one result, so they cannot differ.
    const game::vizir::CollectionReward reward = game::vizir::collectionReward(
        map == CityDataManager::MAP_SLOTS, rules.cityPayout, rules.cityCompletionCoinsReward);
    reward_ = reward.amount;
    paidInCoins_ = reward.currency == game::vizir::Currency::Coins;

    popups::addShade(*this);
    engine::Node& root = engine::addLayout(*this, kLayout);
    card_ = &root.child(kCard);
    engine::Node& card = *card_;
    // The glow starts invisible; showPicture fades it in once the picture has landed.
    card.child(kGlow).setOpacity(0);
    // The two pictures need different final scales: the thumbnail is enlarged to 1.5, the city
    // background shrunk to 0.3.
    if (ScrollMap::inventoryClicked) {
        showPicture(card, collection.InventoryThumbnailPath, 1.5f);
    } else {
        showPicture(card, collection.CityBackGroundAssetPath, 0.3f);
    }

    engine::Node& first = card.child(kFirstReward);
    engine::Node& second = card.child(kSecondReward);
    const engine::Size boxSize = first.contentSize();
    auto firstLabel = rewardLabel(reward_);
    firstLabel->setPosition(boxSize.width / 2 + 14, boxSize.height / 2);
    first.addChild(firstLabel, 10);
    if (paidInCoins_) {
        first.child<engine::Sprite>(kRewardIcon).setPicture(kCoinPicture);
    }
    // This second amount is display only; the payment at the end uses reward_ and nothing else.
    if (rules.cityCompletionVizirChipsReward != 0) {
        auto secondLabel = rewardLabel(rules.cityCompletionVizirChipsReward);
        secondLabel->setPosition(second.contentSize().width / 2 + 14, second.contentSize().height / 2);
        second.addChild(secondLabel, 10);
    } else {
        // With one reward left, its box moves right by half its own width towards the middle: at x
        // 300 and 120 wide it goes to 360. The bounding box is used so that the node's scale
        // counts.
        first.setPositionX(first.position().x + first.boundingBox().size.width / 2);
        second.setVisible(false);
    }
    card.child(kHiddenOne).setVisible(false);
    card.child(kHiddenTwo).setVisible(false);

    auto& closeButton = card.child<engine::Button>(kCloseButton);
    closeButton.addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
        // Both close buttons do nothing while the sign-in prompt is open. This one plays its press
        // animation before closing, the other closes at once.
        if (phase == engine::TouchPhase::Ended && !popups::socialLoginOpen()) {
            playPulse(sender, pulses::kPopupButton, [this] { close(); });
        }
    });
    card.child<engine::Button>(kQuickCloseButton)
        .addTouchEventListener([this](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended && !popups::socialLoginOpen()) {
                close();
            }
        });
    auto& share = card.child<engine::Button>(kShareButton);
    // Sharing is withheld only when both the map being played and the map shown in the album are
    // the VIP one. Disabling as well as hiding leaves the button with no listener and no response.
    if (cityData->getSelectedMapTag() == CityDataManager::MAP_VIP && map == CityDataManager::MAP_VIP) {
        share.setVisible(false);
        share.setEnabled(false);
    } else {
        share.addTouchEventListener([](engine::Widget& sender, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended && !popups::socialLoginOpen()) {
                playPulse(sender, pulses::kPopupButton, [] {
                    // A player who is not signed in gets the sign-in prompt instead, and has to
                    // press share again afterwards.
                    if (!FacebookManager::isLoggedIntoFacebook()) {
                        FBLogin::open();
                    } else {
                        FacebookManager::getInstance()->onCaptureScreen(
                            nullptr, "I just Completed One LandMark in This Amazing Game");
                    }
                });
            }
        });
    }

    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    VizirClient* client = VizirClient::getInstance();
    VizirClient::PLAYER_SERVER_PROFILE_DATA change;
    if (paidInCoins_) {
        // The profile takes the new total, while the change sent to the server holds just the
        // amount added. Swapping the two would credit the whole balance again.
        profile->setVizirCoins(profile->getVizirCoins() + reward_);
        change.coins = reward_;
    } else {
        profile->setVizirCredits(profile->getVizirCredits() + reward_);
        change.chips = reward_;
    }
    client->updatePlayerProfileDataToServer(change, std::string(reward.status));
    return true;
}

// Turning, fading and growing run side by side for half a second; then the picture is set at a
// slight tilt and the glow swells to 3 and settles at 1 within another half second. An empty frame
// name keeps the picture from the layout.
void CollectionComplete::showPicture(engine::Node& card, const std::string& frame, float finalScale) {
    auto& picture = card.child<engine::Sprite>(kPicture);
    if (!frame.empty()) {
        picture.setFrameName(frame);
    }
    picture.setScale(0.2f);
    picture.setOpacity(0);
    picture.runAction(engine::rotateBy(0.5f, 360));
    picture.runAction(engine::fadeIn(0.5f));
    // The callback holds references to the card and its child. That works because the action runs
    // on the picture itself, which the card holds.
    picture.runAction(engine::sequence(
        {engine::scaleTo(0.5f, finalScale), engine::callFunc([&card, &picture] {
             picture.setRotation(-7.3f);
             engine::Node& glow = card.child(kGlow);
             glow.runAction(engine::fadeIn(0.3f));
             glow.runAction(engine::sequence({engine::scaleTo(0.3f, 3), engine::scaleTo(0.2f, 1)}));
         })}));
}

// A pending level-up goes first and its flag is cleared before the popup is made, so it shows
// once. In that case only the card is hidden and this node stays in place. Otherwise the parent's
// tag tells whether the popup was opened over the album, where removing it is enough, or after a
// game, where the next round starts.
void CollectionComplete::close() {
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    if (profile->getIsUserLevelUp()) {
        card_->setVisible(false);
        profile->setIsUserLevelUp(false);
        if (auto popup = LevelUp::create()) {
            if (engine::Scene* scene = engine::Engine::stage().runningScene()) {
                scene->addChild(popup, kLevelUpZ, LevelUp::kTag);
            }
        }
    } else if (parent() && parent()->tag() == kInventoryTag) {
        removeFromParent();
    } else {
        GameOver::startNextRound();
    }
}
