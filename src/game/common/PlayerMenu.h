#pragma once
// The player menu that slides in from the left: the player's picture and level, the side-menu
// entries and the three sound switches. One layout, "menu/menu_plaer.csb", serves every screen;
// what differs between screens (which actions the entries run, what opening and closing also do,
// how the switches touch the running sound) is the screen's `PlayerMenuHooks`.

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialProgress.h"
#include "game/common/ScreenLock.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>

class GiftCenter;
class Inventory;

/// What the side-menu entries (album, picture, rating, link, Facebook, mail box) open on a screen,
/// and what keeps each of them from acting there. The entries do the same on every screen but for
/// these.
struct PlayerMenuEntries {
    /// What keeps an entry from acting; an entry's rule is a set of these.
    enum Blocker : unsigned {
        kAlbumOpen = 1u << 0,   ///< an album that the chrome opened is open
        kRatingOpen = 1u << 1,  ///< a rating popup is on the screen
        kLoginOpen = 1u << 2,   ///< the social-login popup is on the running scene
        kGiftsShown = 1u << 3,  ///< the screen's gift centre is shown
        kNotHolding = 1u << 4,  ///< the menu is not out holding the screen's input
    };
    unsigned album = kAlbumOpen | kRatingOpen | kLoginOpen;
    unsigned picture = kAlbumOpen | kRatingOpen | kLoginOpen;
    unsigned rating = kLoginOpen;
    unsigned link = kRatingOpen | kLoginOpen;
    unsigned facebook = kNotHolding | kRatingOpen | kLoginOpen;
    unsigned mailBox = kNotHolding | kRatingOpen | kLoginOpen;

    /// Opens the screen's album, on the profile page for the picture. Empty: the screen's menu
    /// opens no album.
    std::function<void(bool onProfile)> openAlbum;
    /// The screen's gift centre, which the mail box opens; null while the screen has none.
    std::function<GiftCenter*()> giftCentre;
    /// Whether the screen's own input is held; by default, whether its lock is closed.
    std::function<bool()> inputHeld;
    /// Holds the screen's input under what an entry opens; by default the lock closes.
    std::function<void()> holdInput;
    /// Where the rating popup lies on the screen.
    int ratingZ = 0;
    /// Replaces the rating popup (the bingo room only answers whether the player has rated).
    std::function<void()> rate;
    /// The setting that holds the address the link entry opens.
    const char* linkSetting = "contact_url";
    /// The slots map dims itself under the social-login popup that the Facebook entry opens.
    bool coverUnderLogin = false;
    /// Runs as the Facebook entry opens the social-login popup for a guest.
    std::function<void()> beforeLoginPrompt;
    /// Runs first when the mail box acts (the day map swings its gift button).
    std::function<void()> onMailBox;
};

struct PlayerMenuHooks {
    ScreenLock lock;
    /// The menu bar's button and entries act as the touch begins; the maps' as it ends.
    bool actOnTouchBegan = false;
    /// Asked before an entry or the menu button acts; true takes the touch and does nothing else
    /// (the menu bar while its profile album is open).
    std::function<bool()> interceptEntry;
    /// Runs on every press of the close button, before `mayClose` is asked.
    std::function<void()> onCloseButton;
    std::function<void()> showCover;
    std::function<void()> hideCover;
    /// Whether the close button may act now (no album, gift centre, rating or login popup over it).
    std::function<bool()> mayClose;
    /// Whether the switches are blocked (a rating or login popup is open).
    std::function<bool()> switchesBlocked;
    /// What the entries do on this screen.
    PlayerMenuEntries entries;
    /// The screen's own dispatcher for a pressed entry (album 304, Facebook 306, rating 307,
    /// link 308, mail box 309, picture 303), which hands it back to `entryPressed`; without one
    /// the menu acts at once.
    std::function<void(int entry)> onEntry;
    /// Runs first when the menu starts to open, and when it starts to close.
    std::function<void()> onOpening;
    std::function<void()> onClosing;
    /// A switch was flipped to a new state.
    std::function<void(std::string_view key, bool on)> onSwitch;
    /// The day map places the menu at its start before each slide; the slots map does not.
    bool placeBeforeSlide = true;
    /// What the link entry opens, in the screen's words: the day map's and the room's contact
    /// page, the other screens' privacy policy (`entries.linkSetting` holds its address).
    const char* linkTitle = "Contact";
};

class PlayerMenu {
  public:
    static constexpr int kContainer = 300;
    static constexpr int kPicture = 303;
    static constexpr int kAlbum = 304;
    static constexpr int kClose = 305;
    static constexpr int kFacebook = 306;
    static constexpr int kRating = 307;
    static constexpr int kLink = 308;
    static constexpr int kMailBox = 309;
    static constexpr int kLinkTitle = 310;
    static constexpr int kFacebookTitle = 311;
    static constexpr int kBarHolder = 315;
    static constexpr int kBarPlaceholder = 844;
    static constexpr int kLevelHolder = 316;
    static constexpr int kLevelText = 317;
    static constexpr std::array<int, 3> kSwitchTags{313, 314, 318};
    static constexpr float kOutX = 425;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.2f;

    static constexpr const char* kSwitchOn = "menu/Re size/Menu-copy-2_16.png";
    static constexpr const char* kSwitchOff = "misc/Menu-copy-2_23.png";
    static constexpr const char* kButtonWhileOpen = "menu/Re size/Menu-copy-2_08.png";
    static constexpr const char* kButtonWhileClosed = "scroll_scene/newImages/images/Card_01.png";

    /// Loads the menu onto the screen layer, hidden and off screen, and wires the screen's menu
    /// button, the entries, the close button, the switches and the level bar.
    PlayerMenu(engine::Node& screen, engine::Button& menuButton, PlayerMenuHooks hooks);

    /// The menu button's handler: opens the menu while the screen's lock is open.
    void playerMenuButtonClick(engine::Widget& sender, engine::TouchPhase phase);
    void open();
    /// Slides the menu out; once it is gone the lock opens again.
    void close();
    /// The menu is out, or on its way in or out; it stays set for a moment after it has closed.
    bool isOpen() const { return playerMenuOpen_; }
    bool isVisible() const { return playerMenuPanel_->isVisible(); }
    engine::Node& root() { return *playerMenuPanel_; }
    /// Shows the player's social picture once it is there.
    void refreshPicture();
    /// Whether the social picture is shown.
    bool pictureShown() const;
    /// What a side-menu entry or the picture does when pressed, as the screen's entries rule.
    void entryPressed(int entry);
    /// Whether a tag is one of the entries or the picture.
    static bool isEntry(int tag);
    /// Opens an album over the screen, by the player menu or by the screen's own chrome. One opened
    /// while the menu is out leaves the menu holding the screen's input when it closes; otherwise
    /// the screen's input comes back then, or at once when no album could open. `alsoOnClose` runs
    /// first as the album closes.
    std::shared_ptr<Inventory> openAlbum(bool onProfile, std::function<void()> alsoOnClose = {});
    /// Hides the screen's gift centre. One that the mail box opened leaves the menu out, holding
    /// the screen; otherwise the screen's input comes back and its cover goes.
    void closeGiftCentre();

  private:
    /// The menu's level bar and level, filled from the profile.
    void createProgressBarMenu();
    /// The Facebook entry as the session stands: a signed-in player's entry disconnects.
    void showFacebookState();
    void playerMenuNodeClicked(engine::Node& sprite, std::string_view key);
    /// Whether a touch event of a button should act: the hooks' phase, and no interception.
    bool acts(engine::TouchPhase phase) const;
    /// An entry or the picture was pressed: to the screen's dispatcher, if it has one.
    void pressed(int entry);
    /// Whether any of an entry's blockers stands now.
    bool blocked(unsigned blockers) const;
    bool stands(PlayerMenuEntries::Blocker blocker) const;
    GiftCenter* giftCentre() const;
    void holdInput();
    /// The Facebook entry: a signed-in player is asked to disconnect, a guest to sign in.
    void connectOrDisconnect();
    /// The mail box: a signed-in player's gift centre over the menu, a guest's sign-in prompt.
    void openMailBox(GiftCenter& gifts);

    engine::Node& screen_;
    engine::Button& menuButton_;
    PlayerMenuHooks hooks_;
    engine::Node* playerMenuPanel_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::LabelPtr menuLevelLabel_;
    engine::RadialProgressPtr menuLevelBar_;
    bool playerMenuOpen_ = false;
    bool closing_ = false;  ///< from a close until the next open
};
