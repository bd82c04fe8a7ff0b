// The room's chrome: the status strip, the player menu, the power-up shop, the buttons of the
// card-count panel, and the way-to-win picture with its panel of all thirteen patterns. The strip,
// the menu and the shop are the ones every screen has; what is the room's own is passed to them.

#include "engine/assets/Layout.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/Hud.h"
#include "game/common/PlayerMenu.h"
#include "game/common/PowerShop.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/maps/ScrollMap.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"
#include "game/vizir/rules/Patterns.h"

namespace {

// Wires the controls around the cards and decides when they answer a tap. Three flags hold play
// still, canPlay, FourCard::canClick and cardTouchEnabled, and panelBackdrop covers the room while
// something lies over it. The menu and the shop reach this state through closures that read the
// members when they run, grouped with their conditions in a ScreenLock. Taps on the buttons come
// to onButtonClickUi, which sorts them by tag and hands the way out to askToLeave.
constexpr const char* kWayToWinLayout = "win_situation/Scene.csb";
constexpr const char* kMenuRowLayout = "play_menu/MenuRoom.csb";
constexpr int kWayToWinFrame = 522;
constexpr std::array<int, 2> kWayToWinCloseButtons{524, 526};
constexpr int kLeaveButton = 195;
constexpr int kRoomTitle = 196;

/// The room's status strip, in "play_menu/Scene.csb".
const HudLayout kRoomHud{
    .levelBadge = {room::kTopBar, room::kLevelIcon},
    .levelText = {room::kTopBar, room::kLevelIcon, 387, 388},
    .levelBar = {room::kTopBar, room::kLevelIcon, 1737},
    .barContainer = {room::kTopBar, room::kLevelIcon},
    .raisedAboveBar = {{room::kTopBar, room::kLevelIcon, 1736}, {room::kTopBar, room::kLevelIcon, 387}},
    .coinsText = {room::kTopBar, room::kCoinsIcon, 106},
    .chipsText = {room::kTopBar, room::kChipsIcon, 108},
    .powersBox = {room::kTopBar, room::kPowersIcon},
    .powersText = {room::kTopBar, room::kPowersIcon, 113},
};

/// The room sells the packs that the slots map sells, and counts the seven kinds a meter can
/// release from the shop's packs.
const PowerShopStyle kRoomShop{
    .packs = &kSlotsMapPacks, .countedKinds = 7, .successMessage = "Purchase Successful"};

}  // namespace

void PlayVizir::createTopBar() {
    hud = std::make_unique<Hud>(*roomLayout, kRoomHud);
    hud->fillBar();
    // One lock serves both the strip and the shop, so they obey the same condition: no backdrop,
    // the intro over, no inventory on screen. It switches cardTouchEnabled alone and leaves
    // canPlay and canClick as they are.
    const ScreenLock strip{
        .isOpen =
            [this] {
                return !panelBackdrop->isVisible() && roomIntroDone && !findChild(Tags::TAG_INVENTORY);
            },
        .close = [this] { cardTouchEnabled = false; },
        .open = [this] { cardTouchEnabled = true; },
    };
    // The last closure looks up topButtonsPanel when it is tapped, not now, so the strip can be
    // wired before the shop is created below.
    hud->makeTappable(
        strip,
        [this] {
            panelBackdrop->setVisible(false);
            openAlbum(true);
        },
        [this] { topButtonsPanel->open(); });
    topButtonsPanel = std::make_unique<PowerShop>(
        *this, kRoomShop,
        PowerShopHooks{.lock = strip,
                       .showCover = [this] { panelBackdrop->setVisible(true); },
                       .hideCover = [this] { panelBackdrop->setVisible(false); }});
    topButtonsPanel->createTopButtonsPannel();
}

// Either part may still be absent when giveBackUnchargedChips calls this, and a missing one is
// passed over.
void PlayVizir::refreshTopBar() {
    if (hud) {
        hud->refreshLevel();
    }
    if (topButtonsPanel) {
        topButtonsPanel->refreshCounts();
    }
}

void PlayVizir::createPlayerMenu() {
    using namespace engine;
    auto& menuButton = roomLayout->child<Button>(room::kMenuButton);
    // Unlike the strip's lock, this one sets the three input flags together. It does not test the
    // backdrop, which the menu itself raises through showCover, but asks after the shop, the scene
    // popups and the way-to-win panel one by one.
    const ScreenLock lock{
        .isOpen =
            [this] {
                return !topButtonsPanel->isOpen() && !room::onRunningScene(Tags::TAG_SECOND_CHANCE_POPUP) &&
                       !room::onRunningScene(Tags::TAG_ITEM_EARNED_POPUP) &&
                       !(wayToWinPanel && wayToWinPanel->isVisible());
            },
        .close =
            [this] {
                canPlay = false;
                FourCard::canClick = false;
                cardTouchEnabled = false;
            },
        .open =
            [this] {
                canPlay = true;
                FourCard::canClick = true;
                cardTouchEnabled = true;
            },
    };
    menu = std::make_unique<PlayerMenu>(
        *this, menuButton,
        PlayerMenuHooks{
            .lock = lock,
            .showCover = [this] { panelBackdrop->setVisible(true); },
            .hideCover = [this] { panelBackdrop->setVisible(false); },
            .mayClose =
                [this] {
                    return !ScrollMap::inventoryClicked && !findChild(Tags::TAG_RATE_US_POPUP) &&
                           !room::onRunningScene(Tags::TAG_FB_LOGIN_POPUP);
                },
            .switchesBlocked =
                [this] {
                    return findChild(Tags::TAG_RATE_US_POPUP) || findChild(Tags::TAG_QUIT_POPUP) ||
                           room::onRunningScene(Tags::TAG_FB_LOGIN_POPUP);
                },
            .entries =
                {
                    .rating = 0,
                    .facebook = PlayerMenuEntries::kGiftsShown | PlayerMenuEntries::kRatingOpen |
                                PlayerMenuEntries::kLoginOpen,
                    .giftCentre = [this] { return giftCentre.get(); },
                    .inputHeld = [this] { return !cardTouchEnabled; },
                    .holdInput = [this] { cardTouchEnabled = false; },
                    .rate = [this] { rateEntry(); },
                    .beforeLoginPrompt = [this] { stillCardsUnderLoginPrompt(); },
                },
            .onOpening =
                [this] {
                    if (leaderboardPanel->isVisible()) {
                        closeLeaderboardAtOnce();
                    }
                },
        });

    // The room's own row at the top of the menu: the way out and the room's name.
    Node& container = menu->root().child(PlayerMenu::kContainer);
    if (NodePtr row = Layout::load(kMenuRowLayout)) {
        // The list is copied before anything moves, because taking a piece out changes the row's
        // own children. The NodePtr in the copy keeps a piece alive between leaving the row and
        // joining the container.
        const std::vector<NodePtr> pieces = row->children();
        for (const NodePtr& piece : pieces) {
            piece->removeFromParent(false);
            container.addChild(piece);
        }
    }
    // The button is looked up in the container, so the row's pieces must be there first;
    // showRoomTitle below needs the same for the title.
    container.child<Button>(kLeaveButton).addTouchEventListener([this](Widget& sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended) {
            onButtonClickUi(sender);
        }
    });
    showRoomTitle();
}

void PlayVizir::showRoomTitle() {
    if (!menu) {
        return;
    }
    auto& title = menu->root().child(PlayerMenu::kContainer).child<engine::Button>(kRoomTitle);
    // A city named "Cairo" and room 12 give "Cairo #12". The button is written to only when its
    // text differs.
    const std::string text = cityCollection.CityName + " #" + std::to_string(client_->getCurrentRoomID());
    if (title.titleText() != text) {
        title.setTitleText(text);
    }
}

void PlayVizir::rateEntry() {
    if (engine::KeyValueStore::shared().getBool("Rated", false)) {
        engine::MessageBox::show("You already rated!", "RATED");
    }
}

// Works down from what lies on top. An open leaderboard closes even if the tap then comes to
// nothing, the inventory and the quit popup swallow the tap, and chatButtonClicked gets the next
// say, with true meaning that it took the tap. After that the tag decides.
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
    if (tag == kLeaveButton) {
        if (!findChild(Tags::TAG_RATE_US_POPUP) && !room::onRunningScene(Tags::TAG_FB_LOGIN_POPUP)) {
            cardTouchEnabled = false;
            askToLeave();
        }
        return;
    }
    if (tag == room::kCardCountClose) {
        if (!panelBackdrop->isVisible()) {
            // With cards in the round askToLeave puts up the quit popup, so play is held
            // meanwhile; Back sets both flags again as it removes the popup. Without cards the
            // room is left directly, and leaveRoom sets them to true anyway.
            if (noofpannel >= 1) {
                canPlay = false;
                FourCard::canClick = false;
            }
            askToLeave();
        }
        return;
    }
    // Four neighbouring tags become the numbers 1 to 4: kBuyOne + 2 calls buttonClicked(3).
    if (tag >= room::kBuyOne && tag < room::kBuyOne + 4 && !topButtonsPanel->isOpen() && canPlay &&
        buyArmed) {
        // Disarmed before the call, so that a second quick tap does nothing until buyArmed is set
        // again.
        buyArmed = false;
        buttonClicked(tag - room::kBuyOne + 1);
    }
}

void PlayVizir::wayToWinGame() {
    using namespace engine;
    // A plain pointer to a panel that hangs in the room: removeUpperLayer takes the panel out and
    // sets this to null, which is why openWayToWin and closeWayToWin test it.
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
                 // The finger must lift over the picture, not just land there. As openWayToWin
                 // clears cardTouchEnabled, that last test also keeps a second tap from opening
                 // the panel again.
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
    // Done even when the panel is already gone. The flags are set to true outright, not back to
    // earlier values, so this belongs where nothing else is holding the input.
    panelBackdrop->setVisible(false);
    cardTouchEnabled = true;
    FourCard::canClick = true;
    canPlay = true;
}

void PlayVizir::changeWaytoWinTexture(float /*dt*/) {
    if (!joker && powers_->getJokerCardCount() > 0) {
        createJoker();  // jokers received during the round bring their button
    }
    // The index counts from 0 and the pictures from 1: index 12 shows 13.png, and with thirteen
    // patterns the next line then wraps it to 0.
    wayToWinSprite->setFrameName("13 Way to wins/" + std::to_string(patternIndex + 1) + ".png");
    patternIndex = (patternIndex + 1) % game::vizir::kPatternCount;
}
