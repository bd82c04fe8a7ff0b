// The way out of the room: Back, which closes the top-most panel or leaves; the return to the map
// the player came from; and the end of the round, which shows "ROUND OVER" and goes on to the
// round's results.

#include "engine/actions/Actions.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/LoginPopup.h"
#include "game/common/NodePath.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/maps/ItemEarnedPop.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/QuitGame.h"
#include "game/popups/SecondChance.h"
#include "game/social/ChatScreen.h"
#include "game/social/Fb_Popups.h"
#include "game/social/GiftCenter.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"

#include "game/vizir/PlayVizirTags.h"

#include <functional>
#include <vector>

namespace {

using Switcher = SceneManager::GameSceneManager;

/// The seconds from the round's end until "ROUND OVER" shows, and until it has been seen.
constexpr float kRoundOverDelay = 3.0f;
constexpr float kRoundOverSeen = 3.5f;
constexpr int kUnknownOverlay = 450;

engine::Scene* runningScene() {
    return engine::Engine::stage().runningScene();
}

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

}  // namespace

void PlayVizir::onKeyReleased() {
    const bool ownResultShown =
        noofpannel <= 1 && singleCardPanel->child(room::kSingleCardOverlay).isVisible();
    if (ownResultShown || room::onRunningScene(Tags::TAG_SECOND_CHANCE_POPUP)) {
        return;
    }
    backButtonHard();
}

void PlayVizir::backButtonHard() {
    // The first thing open, top-most first, closes; with nothing open Back leaves the room.
    struct Step {
        std::function<bool()> isOpen;
        std::function<void()> close;
    };
    const std::vector<Step> cascade{
        // The chat closes first, also over an open player menu, as its own close button does.
        {[this] { return chatPanel && chatPanel->isVisible(); },
         [this] {
             chatButtonClicked(
                 nodeAt(*chatPanel, {ChatScreen::kRootTag, ChatScreen::kPanel, ChatScreen::kCloseButton}));
         }},
        // The power-up box's press pulse, before the shop opens: the opening is called off.
        {[this] { return hud->opening(); }, [this] { hud->callOpeningOff(); }},
        {[] { return loginPopup::isOpen(); }, [] { loginPopup::closeTopmost(); }},
        {[this] { return topButtonsPanel->isOpen(); }, [this] { topButtonsPanel->close(); }},
        // The gift centre, opened from the player menu, lies over the menu and closes first.
        {[this] { return giftCentre && giftCentre->isVisible(); },
         [this] { chatButtonClicked(giftCentre->closeButton()); }},
        {[this] { return findChild(Fb_Popups::kTag) != nullptr; },
         [this] { removeChildByTag(Fb_Popups::kTag); }},
        {[this] { return shown(wayToWinPanel); }, [this] { closeWayToWin(); }},
        // The rating popup that the player menu opened goes before the menu under it.
        {[this] { return findChild(Tags::TAG_RATE_US_POPUP) != nullptr; },
         [this] { removeChildByTag(Tags::TAG_RATE_US_POPUP); }},
        {[this] { return menu->isVisible() && !findChild(Tags::TAG_QUIT_POPUP); },
         [this] {
             if (findChild(Tags::TAG_INVENTORY)) {
                 inventoryBackClicked();
             } else if (!ScrollMap::inventoryClicked && !findChild(Tags::TAG_RATE_US_POPUP)) {
                 menu->close();
             }
         }},
        {[this] { return findChild(Tags::TAG_INVENTORY) != nullptr; }, [this] { inventoryBackClicked(); }},
        {[this] { return findChild(Tags::TAG_QUIT_POPUP) != nullptr; },
         [this] {
             FourCard::canClick = true;
             canPlay = true;
             removeChildByTag(Tags::TAG_QUIT_POPUP);
         }},
        {[this] { return shown(leaderboardPanel); }, [this] { transButtonClicked(); }},
    };
    for (const Step& step : cascade) {
        if (step.isOpen()) {
            step.close();
            return;
        }
    }
    cardTouchEnabled = false;
    askToLeave();
}

void PlayVizir::askToLeave() {
    if (noofpannel < 1) {
        leaveRoom();
        return;
    }
    // Cards in the round are not given up by a single press: the quit popup asks first.
    addChild(QuitGame::create(), QuitGame::kZOrder, QuitGame::kTag);
}

void PlayVizir::leaveRoom() {
    giveBackUnchargedChips();
    keepUnplayedPower();
    if (roundStarted && !client_->getUserExitsCurrentGameInstance()) {
        client_->callUserExitGameInstance();
        client_->setUserExitsCurrentGameInstance(true);
    }
    client_->callUserExitsRoomInstance();
    stopRoundTimers();
    canPlay = true;
    FourCard::canClick = true;
    if (joker) {
        joker->setVisible(true);
        joker->setEnabled(true);
    }
    changeMap();
}

void PlayVizir::stopRoundTimers() {
    for (const char* timer :
         {room::kGameOverTimer, room::kCountdownTimer, room::kStatusTimer, room::kBallTimer}) {
        unschedule(timer);
    }
}

void PlayVizir::changeMap() {
    Switcher::SCENE_STACK map = Switcher::VIZIR_MAP;
    if (MenuUp::mapName == "adult") {
        map = Switcher::VIP_MAP;
    } else if (MenuUp::mapName == "highroller") {
        map = Switcher::HIGH_ROLLER_MAP;
    } else if (MenuUp::mapName != "daymap" && ScrollMap::cityName == "limited") {
        map = Switcher::SLOTS_MAP;
    }
    // A room joined from anywhere else, a friend's for one, leaves for the day map.
    returningFromUI = true;
    Switcher::getInstance()->loadScene(map, true, 0, 0);
}

void PlayVizir::roundOverAnimation() {
    using namespace engine;
    if (roundOverStarted || !roundStarted || client_->getUserExitsCurrentGameInstance()) {
        return;
    }
    roundOverStarted = true;
    client_->setUserExitsCurrentGameInstance(true);
    keepUnplayedPower();
    removeUpperLayer();
    client_->callUserExitGameInstance();
    roundOverLabel->runAction(sequence({delayTime(kRoundOverDelay), fadeIn(0.3f)}));
    roomLayout->runAction(sequence({delayTime(kRoundOverSeen), callFunc([this] { roundOverShown = true; })}));
    schedule(
        room::kGameOverTimer, [this](float dt) { callGameOver(dt); }, room::kTick);
}

void PlayVizir::keepUnplayedPower() {
    // The meter's draw takes a power-up from the stock as it shows it; one the round ended on
    // before it was played was never spent, and the server still counts it.
    if (meter.powerClickable() && currentPower && powers_->getPowerToReturn() == currentPower) {
        powers_->returnUnplayed();
        meter.play();
        currentPower = nullptr;
        powerIcon->stopAllActions();
        powerIcon->setVisible(false);
    }
}

void PlayVizir::removeUpperLayer() {
    for (int tag : {room::kMenuButton, room::kChatButton}) {
        if (auto* button = roomLayout->findChild<engine::Widget>(tag)) {
            button->setTouchEnabled(false);
        }
    }
    if (topButtonsPanel->isOpen()) {
        topButtonsPanel->close();
    }
    menu->root().setVisible(false);
    panelBackdrop->setVisible(false);
    closeAlbumAtOnce();
    removeChildByTag(Tags::TAG_QUIT_POPUP);
    removeChildByTag(kUnknownOverlay);
    if (engine::Scene* scene = runningScene(); scene && scene->findChild(Tags::TAG_ITEM_POPUP)) {
        for (int tag : {Tags::TAG_ITEM_POPUP, Tags::TAG_GIFT_POPUP, Tags::TAG_REQUEST_ITEM_POPUP}) {
            scene->removeChildByTag(tag);
        }
    }
    if (wayToWinPanel) {
        wayToWinPanel->removeFromParent();
        wayToWinPanel = nullptr;
    }
    if (leaderboardPanel) {
        leaderboardPanel->setVisible(false);
    }
    cardTouchEnabled = false;
}

void PlayVizir::callGameOver(float /*dt*/) {
    if (winClaimPending) {
        if (!roundOverShown) {
            return;  // a win of the player is still being shown
        }
        winClaimPending = false;
    }
    unscheduleAll();
    const int item = cityData_->getCurrentShadowCardIndex();
    const bool inCity = item >= 0 && item < static_cast<int>(cityCollection.InventoryItems.size());
    // Owned when the room was built: the item won this round counts as new.
    const bool owned = inCity && cityCollection.InventoryItems[static_cast<std::size_t>(item)].ItemUnlocked;
    engine::Scene* scene = runningScene();
    if (scene && inCity && !owned) {
        panelBackdrop->setVisible(true);
        menu->root().setVisible(false);
        if (cityData_->getCardCollected()) {
            scene->addChild(ItemEarnedPop::create(), 1, Tags::TAG_ITEM_EARNED_POPUP);
        } else {
            scene->addChild(SecondChance::create(), 1, Tags::TAG_SECOND_CHANCE_POPUP);
        }
        return;
    }
    returningFromUI = false;
    Switcher::getInstance()->loadScene(Switcher::GAME_OVER, false, ScrollMap::cityTag, 0);
}

void PlayVizir::restartRoom() {
    // The room starts over before its round: a second chance it held goes to the next room.
    if (secondChanceRound && !roundStarted) {
        profile_->setIsSecondChanceActive(true);
    }
    stopRoundTimers();
    unschedule(room::kWinnersTimer);
    returningFromUI = false;
    giveBackUnchargedChips();
    Switcher::getInstance()->loadScene(Switcher::PLAY_VIZIR, true, 0, 0);
}

void PlayVizir::giveBackUnchargedChips() {
    const int back = charges.refund();
    if (back > 0) {
        profile_->setVizirCredits(profile_->getVizirCredits() + back);
    }
    cardCostToBeDeductedFromServer = 0;
    refreshTopBar();
}
