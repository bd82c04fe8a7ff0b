/*
 * Slides a side menu in and out over a screen and decides for each press inside it whether it acts
 * and what it opens. An entry button's press passes `acts`, which checks phase and interception,
 * then `pressed`, which hands it to the screen's dispatcher or to `entryPressed`, where the
 * entry's blockers are tested. Opening closes the screen's lock and the end of the slide out opens
 * it again. Albums and the gift centre share that lock, so they ask whether the menu is still out
 * before opening it. The handlers capture `this`, so the object must stay at one address while
 * they can fire.
 */
#include "game/common/PlayerMenu.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTo.h"
#include "game/common/Hud.h"
#include "game/common/LoginPopup.h"
#include "game/common/Pictures.h"
#include "game/common/SoundSwitches.h"
#include "game/common/Tags.h"
#include "game/common/TapRule.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/RateUs.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/GiftCenter.h"

namespace {

constexpr const char* kLayout = "menu/menu_plaer.csb";
constexpr const char* kBarFrame = "menu/Base-Icone-1.png";
constexpr const char* kPictureShown = "CHANGED";
constexpr const char* kFacebookGuest = "menu/facebook.png";
constexpr const char* kFacebookSignedIn = "misc/Fb.png";

// Tag 313 gives the sound key and 314 the music key; 318, the last of `kSwitchTags`, reaches the
// voice key through the default, as any other tag would.
std::string_view switchKey(int tag) {
    switch (tag) {
        case 313:
            return sound::kSound;
        case 314:
            return sound::kMusic;
        default:
            return sound::kVoice;
    }
}

void showSwitch(engine::Node& node, bool on) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
        sprite->setPicture(on ? PlayerMenu::kSwitchOn : PlayerMenu::kSwitchOff);
    }
}

}  // namespace

// `acts` is asked before the lock, so the interception hook runs even while the lock is closed.
void PlayerMenu::playerMenuButtonClick(engine::Widget& /*sender*/, engine::TouchPhase phase) {
    if (acts(phase) && hooks_.lock.isOpen()) {
        open();
    }
}

// The children below are looked up by tag under the container, so the layout has to be loaded
// first. The panel begins hidden at x = -425, where the first slide starts.
PlayerMenu::PlayerMenu(engine::Node& screen, engine::Button& menuButton, PlayerMenuHooks hooks)
    : screen_(screen), menuButton_(menuButton), hooks_(std::move(hooks)) {
    menuButton_.addTouchEventListener(
        [this](engine::Widget& sender, engine::TouchPhase phase) { playerMenuButtonClick(sender, phase); });
    playerMenuPanel_ = &engine::addLayout(screen_, kLayout);
    playerMenuPanel_->setVisible(false);
    playerMenuPanel_->setPosition(-kOutX, 0);
    container_ = &playerMenuPanel_->child(kContainer);

    for (int entry : {kAlbum, kFacebook, kRating, kLink, kMailBox}) {
        container_->child<engine::Button>(entry).addTouchEventListener(
            [this, entry](engine::Widget&, engine::TouchPhase phase) {
                // An entry pressed while the menu slides out would open its panel over a map
                // that the end of the slide unlocks.
                if (acts(phase) && !closing_) {
                    pressed(entry);
                }
            });
    }
    // The title is optional: a layout without it yields null here and keeps working, as with the
    // Facebook title.
    if (auto* linkTitle = container_->findChild<engine::Label>(kLinkTitle)) {
        linkTitle->setString(hooks_.linkTitle);
    }
    showFacebookState();
    closeButton_ = &container_->child<engine::Button>(kClose);
    closeButton_->addTouchEventListener([this](engine::Widget&, engine::TouchPhase phase) {
        if (!acts(phase)) {
            return;
        }
        if (hooks_.onCloseButton) {
            hooks_.onCloseButton();
        }
        // A missing `mayClose` counts as yes. A refusal leaves the menu out although
        // `onCloseButton` has already run.
        if (!hooks_.mayClose || hooks_.mayClose()) {
            close();
        }
    });

    for (int tag : kSwitchTags) {
        engine::Node& node = container_->child(tag);
        showSwitch(node, sound::isOn(switchKey(tag)));
        playerMenuNodeClicked(node, switchKey(tag));
    }

    engine::Node& picture = container_->child(kPicture);
    tap::attach(picture, {.onTap = [this](engine::Node&) { pressed(kPicture); }});
    refreshPicture();

    createProgressBarMenu();
}

// The bar fills to the profile's percentage in 0.2 seconds. Bar and level are read from the
// profile once, at construction; reopening the menu does not read them again.
void PlayerMenu::createProgressBarMenu() {
    engine::Node& barHolder = container_->child(kBarHolder);
    menuLevelBar_ = Hud::barOver(barHolder.child(kBarPlaceholder), barHolder, kBarFrame, 0.86f);
    menuLevelBar_->runAction(engine::ProgressTo::create(
        0.2f, static_cast<float>(PlayerProfileManager::getInstance()->getLevelCompletePercentage())));
    engine::Node& levelText = container_->child(kLevelHolder).child(kLevelText);
    menuLevelLabel_ =
        Hud::labelOver(levelText, PlayerProfileManager::getInstance()->getUserLevel(), Hud::kLevelBoxWidth);
    menuLevelLabel_->setZOrder(2);
}

// The interception hook is asked for every phase that reaches here, before the phase is compared,
// so it may run several times in one touch and should be cheap and repeatable. With
// `actOnTouchBegan` false, Began and Moved return false and Ended returns true.
bool PlayerMenu::acts(engine::TouchPhase phase) const {
    const engine::TouchPhase wanted =
        hooks_.actOnTouchBegan ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
    if (hooks_.interceptEntry && hooks_.interceptEntry()) {
        return false;
    }
    return phase == wanted;
}

// The handler keeps `key` as a view, so the text behind it must outlive the handler. The picture
// and the hook both use the state that `toggle` returns, which keeps them in step with the
// setting.
void PlayerMenu::playerMenuNodeClicked(engine::Node& sprite, std::string_view key) {
    tap::attach(sprite, {.lockOpen = [this] { return !hooks_.switchesBlocked || !hooks_.switchesBlocked(); },
                         .onTap =
                             [this, key](engine::Node& node) {
                                 const bool on = sound::toggle(key);
                                 showSwitch(node, on);
                                 if (hooks_.onSwitch) {
                                     hooks_.onSwitch(key, on);
                                 }
                             }});
}

// The caption names what a press will do, not how things stand: a signed-in player reads
// "Disconnect".
void PlayerMenu::showFacebookState() {
    const bool signedIn = FacebookManager::isLoggedIntoFacebook();
    auto& entry = container_->child<engine::Button>(kFacebook);
    const char* picture = signedIn ? kFacebookSignedIn : kFacebookGuest;
    entry.loadTextures(picture, picture, {});
    if (auto* title = container_->findChild<engine::Label>(kFacebookTitle)) {
        title->setString(signedIn ? "Disconnect" : "Connect");
    }
}

void PlayerMenu::open() {
    if (hooks_.onOpening) {
        hooks_.onOpening();
    }
    // The session may have changed since the menu was built (a guest connected from the map).
    showFacebookState();
    playerMenuOpen_ = true;
    closing_ = false;
    if (hooks_.showCover) {
        hooks_.showCover();
    }
    playerMenuPanel_->setVisible(true);
    menuButton_.loadTextureNormal(kButtonWhileOpen);
    hooks_.lock.close();
    // Also cancels the tail of an earlier close. The lock and button come back 0.5 s into a close,
    // but the tail runs at 0.7 s; a press at 0.6 s would otherwise have its open menu marked
    // closed and its button picture swapped back.
    playerMenuPanel_->stopAllActions();
    if (hooks_.placeBeforeSlide) {
        playerMenuPanel_->setPosition(-kOutX, 0);
    }
    menuButton_.setEnabled(false);
    // Comes back when the slide in ends, so a press cannot close a menu that is still arriving; a
    // direct call to `close` still can.
    closeButton_->setEnabled(false);
    playerMenuPanel_->runAction(
        engine::sequence({engine::moveTo(kSlideSeconds, {kOutX, 0}), engine::callFunc([this] {
                              playerMenuPanel_->setPosition(kOutX, 0);
                              closeButton_->setEnabled(true);
                          })}));
}

void PlayerMenu::close() {
    if (hooks_.onClosing) {
        hooks_.onClosing();
    }
    if (hooks_.hideCover) {
        hooks_.hideCover();
    }
    closing_ = true;
    // A close while the menu still slides in turns it round where it is.
    playerMenuPanel_->stopAllActions();
    // The stopped slide in would have enabled this button at its end; that step is now gone, so it
    // is done here.
    closeButton_->setEnabled(true);
    playerMenuPanel_->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, {-kOutX, 0}),
        engine::callFunc([this] {
            playerMenuPanel_->setVisible(false);
            hooks_.lock.open();
            menuButton_.setEnabled(true);
        }),
        engine::delayTime(kSettleSeconds),
        engine::callFunc([this] {
            // Runs 0.2 s after the lock has opened, so for that moment `isOpen` is still true
            // while the panel is already hidden.
            menuButton_.loadTextureNormal(kButtonWhileClosed);
            playerMenuOpen_ = false;
        }),
    }));
}

// The node's name serves as the marker that the social picture is in place: once it is set,
// further calls change nothing. Before sign-in, or before the picture has arrived, the call does
// nothing and can be repeated later.
void PlayerMenu::refreshPicture() {
    auto* picture = dynamic_cast<engine::Sprite*>(&container_->child(kPicture));
    FacebookManager* facebook = FacebookManager::getInstance();
    if (picture && FacebookManager::isLoggedIntoFacebook() && facebook->ownPicture &&
        picture->name() != kPictureShown) {
        picture->setTexture(facebook->ownPicture);
        picture->setName(kPictureShown);
    }
}

bool PlayerMenu::pictureShown() const {
    const engine::Node* picture = container_->findChild(kPicture);
    return picture && picture->name() == kPictureShown;
}

// With a dispatcher set, nothing opens until it calls `entryPressed`, so the blockers are judged
// at that later moment, not at the press.
void PlayerMenu::pressed(int entry) {
    if (hooks_.onEntry) {
        hooks_.onEntry(entry);
    } else {
        entryPressed(entry);
    }
}

// Accepts 303, 304 and 306 to 309; 305, the close button, lies between them and is left out.
bool PlayerMenu::isEntry(int tag) {
    return tag == kPicture || tag == kAlbum || (tag >= kFacebook && tag <= kMailBox);
}

void PlayerMenu::entryPressed(int entry) {
    const PlayerMenuEntries& rules = hooks_.entries;
    switch (entry) {
        case kAlbum:
            if (rules.openAlbum && !blocked(rules.album)) {
                rules.openAlbum(false);
            }
            break;
        case kPicture:
            // While an album is open over the screen, the picture under it opens no other.
            if (rules.openAlbum && !Inventory::openOnLayer(screen_) && !blocked(rules.picture)) {
                rules.openAlbum(true);
            }
            break;
        case kRating:
            if (blocked(rules.rating)) {
                break;
            }
            // A screen's own `rate` replaces the whole step, so input is not held here for it.
            if (rules.rate) {
                rules.rate();
            } else {
                holdInput();
                // The tag is what `stands` looks for under `kRatingOpen`; without it the other
                // entries would not notice the popup.
                screen_.addChild(RateUs::create(), rules.ratingZ, Tags::TAG_RATE_US_POPUP);
            }
            break;
        case kLink:
            if (!blocked(rules.link)) {
                engine::UrlOpener::open(engine::Settings::shared().get(rules.linkSetting));
            }
            break;
        case kFacebook:
            if (!blocked(rules.facebook)) {
                connectOrDisconnect();
            }
            break;
        case kMailBox:
            if (GiftCenter* gifts = giftCentre(); gifts && !blocked(rules.mailBox)) {
                openMailBox(*gifts);
            }
            break;
        default:
            break;
    }
}

// Tests only the conditions whose bits are in the set. The default mail box rule is 2 + 4 + 16 =
// 22, so an open album (1) or a shown gift centre (8) does not stop it. An empty set blocks
// nothing.
bool PlayerMenu::blocked(unsigned blockers) const {
    using Rules = PlayerMenuEntries;
    for (Rules::Blocker blocker :
         {Rules::kAlbumOpen, Rules::kRatingOpen, Rules::kLoginOpen, Rules::kGiftsShown, Rules::kNotHolding}) {
        if ((blockers & blocker) && stands(blocker)) {
            return true;
        }
    }
    return false;
}

bool PlayerMenu::stands(PlayerMenuEntries::Blocker blocker) const {
    const PlayerMenuEntries& rules = hooks_.entries;
    switch (blocker) {
        case PlayerMenuEntries::kAlbumOpen:
            return ScrollMap::inventoryClicked;
        case PlayerMenuEntries::kRatingOpen:
            return screen_.findChild(Tags::TAG_RATE_US_POPUP) != nullptr;
        case PlayerMenuEntries::kLoginOpen:
            return loginPopup::isOpen();
        case PlayerMenuEntries::kGiftsShown: {
            const GiftCenter* gifts = giftCentre();
            return gifts && gifts->isVisible();
        }
        case PlayerMenuEntries::kNotHolding: {
            // Both halves must hold for the entry to act. Just after a close the menu still counts
            // as open, but by default the reopened lock makes `held` false, so the blocker stands.
            const bool held = rules.inputHeld ? rules.inputHeld() : !hooks_.lock.isOpen();
            return !(held && playerMenuOpen_);
        }
    }
    return false;
}

GiftCenter* PlayerMenu::giftCentre() const {
    return hooks_.entries.giftCentre ? hooks_.entries.giftCentre() : nullptr;
}

// The lock is not closed here; that is left to the caller. Whether to open it is decided as the
// album closes, not as it opens, so a menu that has slid away in the meantime does not leave the
// screen locked.
std::shared_ptr<Inventory> PlayerMenu::openAlbum(bool onProfile, std::function<void()> alsoOnClose) {
    Inventory::Opening opening;
    opening.goToProfile = onProfile;
    opening.giveInputBack = [this, alsoOnClose = std::move(alsoOnClose)] {
        if (alsoOnClose) {
            alsoOnClose();
        }
        if (!isVisible()) {
            hooks_.lock.open();
        }
    };
    auto album = Inventory::openOn(screen_, std::move(opening));
    // No album means no closing to wait for, so the lock opens now unless the menu is showing.
    // `alsoOnClose` is not called on this path.
    if (!album && !isVisible()) {
        hooks_.lock.open();
    }
    return album;
}

// A menu that is out keeps both lock and cover, since its own close will release them. The input
// is given back even when the screen has no gift centre.
void PlayerMenu::closeGiftCentre() {
    if (!playerMenuOpen_) {
        hooks_.lock.open();
        if (hooks_.hideCover) {
            hooks_.hideCover();
        }
    }
    if (GiftCenter* gifts = giftCentre()) {
        gifts->setVisible(false);
    }
}

void PlayerMenu::holdInput() {
    if (hooks_.entries.holdInput) {
        hooks_.entries.holdInput();
    } else {
        hooks_.lock.close();
    }
}

void PlayerMenu::connectOrDisconnect() {
    if (FacebookManager::isLoggedIntoFacebook()) {
        // Keeps a second press from stacking another popup. No tag is passed to `addChild`, so the
        // check relies on the popup carrying `kTag` itself.
        if (!screen_.findChild(Fb_Popups::kTag)) {
            screen_.addChild(Fb_Popups::initPopUpWithData(false), Tags::Z_FB_CONNECT_POPUP);
        }
        return;
    }
    holdInput();
    if (hooks_.entries.coverUnderLogin && hooks_.showCover) {
        hooks_.showCover();
    }
    if (hooks_.entries.beforeLoginPrompt) {
        hooks_.entries.beforeLoginPrompt();
    }
    FBLogin::open(1);
}

// The hook runs for guests too, before the session is checked. For a signed-in player the input is
// held and the cover shown before the gift centre appears; `closeGiftCentre` is the counterpart.
void PlayerMenu::openMailBox(GiftCenter& gifts) {
    if (hooks_.entries.onMailBox) {
        hooks_.entries.onMailBox();
    }
    if (!FacebookManager::isLoggedIntoFacebook()) {
        FBLogin::open();
        return;
    }
    holdInput();
    if (hooks_.showCover) {
        hooks_.showCover();
    }
    gifts.initiateGiftCenterView();
    gifts.setVisible(true);
    // Over the player menu, which stays out under it.
    gifts.setZOrder(GiftCenter::kOpenZOrder);
}
