// The room's chrome: the status bar, the buttons of the card-count panel, and the way-to-win
// picture with its panel of all thirteen patterns.

#include "engine/assets/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/rules/Patterns.h"

namespace {

constexpr const char* kWayToWinLayout = "win_situation/Scene.csb";
constexpr int kWayToWinFrame = 522;
constexpr std::array<int, 2> kWayToWinCloseButtons{524, 526};
constexpr int kLevelPlate = 387;
constexpr int kLevelFigure = 388;
constexpr int kCoinsFigure = 106;
constexpr int kChipsFigure = 108;
constexpr int kPowersFigure = 113;

}  // namespace

void PlayVizir::createTopBar() {
    refreshTopBar();
}

void PlayVizir::refreshTopBar() {
    engine::Node* bar = roomLayout ? roomLayout->findChild(room::kTopBar) : nullptr;
    if (!bar) {
        return;  // the rack of balls takes its place once the round runs
    }
    const std::pair<engine::Label*, int> figures[] = {
        {&bar->child(kLevelPlate).child<engine::Label>(kLevelFigure), profile_->getUserLevel()},
        {&bar->child(room::kCoinsIcon).child<engine::Label>(kCoinsFigure), profile_->getVizirCoins()},
        {&bar->child(room::kChipsIcon).child<engine::Label>(kChipsFigure), profile_->getVizirCredits()},
        {&bar->child(room::kPowersIcon).child<engine::Label>(kPowersFigure), profile_->getPowerUpCount()},
    };
    for (const auto& [label, value] : figures) {
        const std::string text = std::to_string(value);
        if (label->string() != text) {
            label->setString(text);
        }
    }
}

void PlayVizir::onButtonClickUi(engine::Node& sender) {
    if (leaderboardPanel && leaderboardPanel->isVisible()) {
        closeLeaderboardAtOnce();
    }
    if (findChild(Tags::TAG_INVENTORY) || findChild(Tags::TAG_QUIT_POPUP)) {
        return;
    }
    if (chatButtonClicked(sender)) {
        return;
    }
    const int tag = sender.tag();
    if (tag == room::kCardCountClose) {
        if (!panelBackdrop->isVisible()) {
            leaveRoom();
        }
        return;
    }
    if (tag >= room::kBuyOne && tag < room::kBuyOne + 4) {
        if (canPlay && buyArmed) {
            buyArmed = false;
            buyCards(tag - room::kBuyOne + 1);
        }
    }
}

void PlayVizir::wayToWinGame() {
    using namespace engine;
    wayToWinPanel = &addLayout(*roomLayout, kWayToWinLayout);
    wayToWinPanel->setTag(room::kWayToWinPanel);
    wayToWinPanel->setVisible(false);
    Node& frame = wayToWinPanel->child(kWayToWinFrame);
    for (int tag : kWayToWinCloseButtons) {
        frame.child<Button>(tag).addTouchEventListener([this](Widget&, TouchPhase phase) {
            if (phase == TouchPhase::Began) {
                closeWayToWin();
            }
        });
    }
    wayToWinSprite->addTouchListener(
        {.began = [this](const Touch& t) { return wayToWinSprite->worldBoundingBox().contains(t.location); },
         .ended =
             [this](const Touch& t) {
                 if (wayToWinSprite->worldBoundingBox().contains(t.location) &&
                     !room::onRunningScene(Tags::TAG_SECOND_CHANCE_POPUP) &&
                     !room::onRunningScene(Tags::TAG_ITEM_EARNED_POPUP) && cardTouchEnabled) {
                     openWayToWin();
                 }
             }});
}

void PlayVizir::openWayToWin() {
    if (!wayToWinPanel) {
        return;
    }
    cardTouchEnabled = false;
    panelBackdrop->setZOrder(3);
    panelBackdrop->setVisible(true);
    wayToWinPanel->setZOrder(3);
    wayToWinPanel->setVisible(true);
    FourCard::canClick = false;
    canPlay = false;
}

void PlayVizir::closeWayToWin() {
    if (wayToWinPanel) {
        wayToWinPanel->setVisible(false);
    }
    panelBackdrop->setVisible(false);
    cardTouchEnabled = true;
    FourCard::canClick = true;
    canPlay = true;
}

void PlayVizir::changeWaytoWinTexture(float /*dt*/) {
    if (!joker && powers_->getJokerCardCount() > 0) {
        createJoker();  // jokers received during the round bring their button
    }
    wayToWinSprite->setFrameName("13 Way to wins/" + std::to_string(patternIndex + 1) + ".png");
    patternIndex = (patternIndex + 1) % game::vizir::kPatternCount;
}
