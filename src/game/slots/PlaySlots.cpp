/*
 * Builds the slot room and joins its parts: the top panel from a layout, the player menu, the slot
 * machine and a hidden gift centre. init creates them in an order that matters, since the menu and
 * the status texts look up nodes inside the panel. The menu calls back into the room through
 * hooks, and roomChromeEnabled is the flag through which its lock and its entries see whether
 * input is held. Touches on the leave entry and the gift centre's close button meet in
 * buttonClicked, which decides whether they may act.
 */
#include "game/slots/PlaySlots.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/common/ChromeBackSteps.h"
#include "game/common/RunningScene.h"
#include "game/common/SoundSwitches.h"
#include "game/common/Tags.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/TutorialLayer.h"
#include "game/slots/Slots.h"
#include "game/slots/SlotsGamePlay.h"
#include "game/social/FriendTab.h"
#include "game/social/GiftCenter.h"

namespace {

constexpr const char* kTopPanel = "top_pannel/Scene.csb";
constexpr const char* kPicturePoll = "updatePlayerImage";
constexpr const char* kFont = "4panel/High School USA Sans.ttf";

}  // namespace

// If the room cannot be made, the scene is still returned, only empty.
engine::ScenePtr PlaySlots::createScene() {
    auto scene = engine::Scene::create();
    if (auto room = create()) {
        scene->addChild(room);
    }
    return scene;
}

std::shared_ptr<PlaySlots> PlaySlots::create() {
    return engine::make<PlaySlots>();
}

PlaySlots::PlaySlots() : profile(PlayerProfileManager::getInstance()) {}

bool PlaySlots::init() {
    setTag(kTag);
    addChild(engine::make<SchedClass>());

    auto background = engine::Sprite::createWithFrame("slot bg 2/" + Slots::slotsCity);
    background->setPosition(568, 320);
    addChild(background);

    topPanel_ = &engine::addLayout(*this, kTopPanel);
    topPanel_->child(kHiddenButton).setVisible(false);
    // Lifts the shade over the machine, which joins the same panel at order 0 further down.
    topPanel_->child(kMenuShade).setZOrder(1);
    topPanel_->child(kSidePanel).child<engine::Button>(kSidePanelClose);
    topPanel_->child(kHiddenNode).setVisible(false);

    // Needs topPanel_, because the menu is built around a button of that panel.
    buildPlayerMenu();
    checkStatus();

    // The machine stays optional: if it cannot be made, slotMachine_ is left unset and the menu's
    // hooks skip it.
    if (auto machine = engine::make<SlotsGamePlay>()) {
        slotMachine_ = machine.get();
        topPanel_->addChild(machine, 0);
    }

    // The gift centre is created once and kept hidden, and the menu reaches it through a hook. The
    // child list holds the node, while roomGiftCenter_ is a plain pointer to it and must not be
    // used after the node has gone.
    if (auto gifts = GiftCenter::create()) {
        gifts->setVisible(false);
        addChild(gifts);
        roomGiftCenter_ = gifts.get();
        gifts->closeButton().setVisible(true);
        // Only a close control that really is a button gets the listener, which acts when the
        // touch ends and goes through buttonClicked like the leave entry.
        if (auto* close = dynamic_cast<engine::Button*>(&gifts->closeButton())) {
            close->addTouchEventListener([this](engine::Widget&, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(GiftCenter::kCloseButton);
                }
            });
        }
    }

    addKeyListener(engine::KeyListener{.released = [this](engine::Key) { onKeyReleased(); }});
    // Asks for the player's picture twice a second until the menu shows it, then the poll removes
    // itself by the same key it was scheduled under.
    schedule(
        kPicturePoll,
        [this](float) {
            menu_->refreshPicture();
            if (menu_->pictureShown()) {
                unschedule(kPicturePoll);
            }
        },
        0.5f);

    // Filled in before the cascade below, which is handed this member's address; closeAlbum uses
    // the same record, so both ways of closing an album share one set of tags and one follow-up.
    albumClosing_ = AlbumClosing{
        .host = this,
        .albumTags = {Tags::TAG_INVENTORY},
        .afterwards = [] { ScrollMap::inventoryClicked = false; },
    };
    // Built once the gift centre stands.
    menuCascade_ = backsteps::overPlayerMenu({.host = this,
                                              .giftCentre = roomGiftCenter_,
                                              .album = &albumClosing_,
                                              .closeAlbum = [this] { closeAlbum(); },
                                              .closeMenu = [this] { menu_->close(); }});
    offerBetTutorial();
    return true;
}

void PlaySlots::offerBetTutorial() {
    constexpr int kBetStep = 18;
    constexpr float kDelay = 1.5f;
    if (TutorialLayer::canTutorialShow(kBetStep)) {
        return;
    }
    auto overlay = engine::make<TutorialLayer>();
    addChild(overlay, Tags::Z_TUTORIAL, Tags::TAG_TUTORIAL);
    // The wait is an action of the overlay itself. Its callback captures a plain pointer, since a
    // shared one would have the overlay's own action keep it alive.
    TutorialLayer* layer = overlay.get();
    overlay->runAction(engine::sequence(
        {engine::delayTime(kDelay), engine::callFunc([layer] { layer->showTutorialPopup(kBetStep); })}));
}

// The lock the player menu takes and releases. It also reads as closed while the level-up popup
// stands in the running scene, even though the flag is still true. Opening it again tells the
// machine through playSlotsMenuClicked2, the counterpart of the call made in onOpening.
ScreenLock PlaySlots::chromeLock() {
    return ScreenLock{
        .isOpen = [this] { return roomChromeEnabled && !running::child(Tags::TAG_LEVEL_UP_POPUP); },
        .close = [this] { roomChromeEnabled = false; },
        .open =
            [this] {
                roomChromeEnabled = true;
                if (slotMachine_) {
                    slotMachine_->playSlotsMenuClicked2();
                }
            },
    };
}

// Runs before the machine and the gift centre exist. That works because the hooks capture the room
// and read its members when called; copying slotMachine_ or roomGiftCenter_ here would freeze them
// at their values before creation.
void PlaySlots::buildPlayerMenu() {
    menu_ = std::make_unique<PlayerMenu>(
        *this, roomMenuButton(),
        PlayerMenuHooks{
            .lock = chromeLock(),
            .showCover = [this] { roomMenuShade().setVisible(true); },
            .hideCover = [this] { roomMenuShade().setVisible(false); },
            .entries =
                {
                    .album = PlayerMenuEntries::kAlbumOpen | PlayerMenuEntries::kRatingOpen |
                             PlayerMenuEntries::kLoginOpen | PlayerMenuEntries::kGiftsShown,
                    // One rating popup at a time.
                    .rating = PlayerMenuEntries::kGiftsShown | PlayerMenuEntries::kLoginOpen |
                              PlayerMenuEntries::kRatingOpen,
                    .facebook = PlayerMenuEntries::kRatingOpen | PlayerMenuEntries::kLoginOpen,
                    .openAlbum = [this](bool onProfile) { openAlbum(onProfile); },
                    .giftCentre = [this] { return roomGiftCenter_; },
                    .inputHeld = [this] { return !roomChromeEnabled; },
                    .ratingZ = 3,
                    .linkSetting = "privacy_url",
                },
            .onOpening =
                [this] {
                    // Checked at each opening, because the room can stand without a machine.
                    if (slotMachine_) {
                        slotMachine_->playSlotsMenuClicked();
                    }
                },
            .onSwitch =
                [](std::string_view key, bool on) {
                    // The machine's sounds stop at once with their switch, and come back with it.
                    if (key == sound::kMusic) {
                        on ? engine::SoundPlayer::shared().resumeAll()
                           : engine::SoundPlayer::shared().pauseAll();
                    }
                },
            .placeBeforeSlide = false,
            .linkTitle = "Privacy",
        });
    menu_->root().setZOrder(2);
    addRoomEntries(menu_->root().child(PlayerMenu::kContainer));
}

// Adds the room's own two entries to the menu's container, so they move and hide with it: a button
// for leaving and the city's name.
void PlaySlots::addRoomEntries(engine::Node& container) {
    auto leave = engine::Button::create("menu/Re size/Menu-copy-2_08.png");
    leave->setScale(0.6f);
    leave->setPosition(40, 602);
    leave->setTouchEnabled(true);
    leave->addTouchEventListener([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended) {
            buttonClicked(kLeaveEntry);
        }
    });
    container.addChild(leave, 1, kLeaveEntry);

    auto title = engine::Button::create();
    title->setContentSize({260, 36});
    title->setPosition(200, 595);  // inside the frame, under its top border
    title->setTitleFontName(kFont);
    title->setTitleFontSize(22.5f);
    title->setTitleColor({255, 246, 229, 255});
    title->setTitleText(Slots::slotsImages);
    title->setTouchEnabled(false);  // the city's name only shows
    container.addChild(title, 1, kCityTitle);
}

// Both guards are checked at the moment of the press, and a refused press is dropped rather than
// kept for later. Tags without a case do nothing.
void PlaySlots::buttonClicked(int tag) {
    switch (tag) {
        case kLeaveEntry:
            // The room cannot be left while the login popup, the gift centre or the rating popup
            // is open. The gift centre always exists once built, so its visibility is what counts.
            if (!running::child(Tags::TAG_FB_LOGIN_POPUP) &&
                !(roomGiftCenter_ && roomGiftCenter_->isVisible()) && !hasHere(Tags::TAG_RATE_US_POPUP)) {
                leaveRoom();
            }
            break;
        case GiftCenter::kCloseButton:
            // A gift popup has to go before the gift centre behind it can be closed.
            if (!running::child(Tags::TAG_GIFT_POPUP)) {
                menu_->closeGiftCentre();
            }
            break;
        default:
            break;
    }
}

// The menu may decline and return nothing; an album that does open is put at order 3, the same as
// the rating popup.
void PlaySlots::openAlbum(bool onProfile) {
    if (auto album = menu_->openAlbum(onProfile)) {
        album->setZOrder(3);
    }
}

// The leading colons below pick the free function; a bare name would find this method, which takes
// no argument.
void PlaySlots::closeAlbum() {
    ::closeAlbum(albumClosing_);
}

// Silences the room before the map is loaded, and passes the city's tag along.
void PlaySlots::leaveRoom() {
    engine::SoundPlayer::shared().pauseAll();
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, true,
                                                             ScrollMap::cityTag, 0);
}

void PlaySlots::onKeyReleased() {}

// Copies the profile's level, coins, chips and power-ups into the panel as they are now. The texts
// do not follow later changes by themselves, so this has to run again after one.
void PlaySlots::checkStatus() {
    engine::Node& hud = topPanel_->child(kHud);
    hud.child<engine::Label>(kLevelText).setString(std::to_string(profile->getUserLevel()));
    hud.child<engine::Label>(kCoinsText).setString(std::to_string(profile->getVizirCoins()));
    hud.child<engine::Label>(kChipsText).setString(std::to_string(profile->getVizirCredits()));
    hud.child<engine::Label>(kPowersText).setString(std::to_string(profile->getPowerUpCount()));
}

// Like the two getters below, this looks the node up in topPanel_ at each call, so it is valid
// only after init has loaded the panel.
engine::Button& PlaySlots::roomMenuButton() const {
    return topPanel_->child<engine::Button>(kMenuButton);
}

engine::Label& PlaySlots::roomCoinsText() const {
    return topPanel_->child(kHud).child<engine::Label>(kCoinsText);
}

engine::Node& PlaySlots::roomMenuShade() const {
    return topPanel_->child(kMenuShade);
}

void PlaySlots::closePlayerMenuByBack() {
    menuCascade_.press();
}

// The panel is unset if init never got as far as loading it. The joining flag is static and would
// otherwise stay set after the room is gone.
PlaySlots::~PlaySlots() {
    if (topPanel_) {
        topPanel_->removeFromParent();
    }
    FriendTab::joiningFriendRoom = false;
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}
