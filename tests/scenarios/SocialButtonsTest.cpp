// The social buttons of the maps and the bingo room, from one table: for a guest each asks to sign
// in, for a connected player each opens its panel (the gift centre, the friends panel, the
// disconnect confirmation), and Back closes what it opened.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "game/common/NodePath.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/AdultMap.h"
#include "game/maps/HighRoller.h"
#include "game/maps/MenuBarMap.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/Slots.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/FriendTab.h"
#include "game/social/GiftCenter.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"

namespace {

// The maps share this one tag, so goTo() tells them apart by the type of the layer found under it.
constexpr int kMapLayer = Tags::TAG_MAP_LAYER;
constexpr int kDayGiftButton = 201;
constexpr int kDayMenuButton = 129;
constexpr int kRoomMenuButton = 123;

// The order matters: goTo() uses the value as an index into its button arrays, which cover the
// first three only. Room has no entry there and is handled before the arrays are reached.
enum class Screen { Day, HighRoller, Vip, Room };

// Searches depth first by type, beginning with `node` itself, and returns the first match whether
// it is visible or not. Callers that care about visibility test it themselves.
template <class T>
T* findBelow(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) {
        return found;
    }
    for (const engine::NodePtr& child : node.children()) {
        if (T* found = findBelow<T>(*child)) {
            return found;
        }
    }
    return nullptr;
}

// Looked up on each call because goTo() changes the running scene; a reference kept across such a
// change would point to the old one.
engine::Scene& scene() {
    return *engine::Engine::stage().runningScene();
}

/// What a press opened: a panel shown on screen, named as the player sees it, or "".
std::string opened() {
    // The first panel found on screen names the result, so with two open only the earlier in this
    // order is reported. Visibility is tested as well as presence, since a hidden panel can stay
    // in the tree.
    if (engine::Node* login = scene().findChild(Tags::TAG_FB_LOGIN_POPUP);
        login && login->isVisibleOnScreen()) {
        return "login popup";
    }
    if (GiftCenter* centre = findBelow<GiftCenter>(scene()); centre && centre->isVisibleOnScreen()) {
        return "gift centre";
    }
    if (FriendTab* panel = findBelow<FriendTab>(scene()); panel && panel->isVisibleOnScreen()) {
        return "friends panel";
    }
    if (Fb_Popups* popup = findBelow<Fb_Popups>(scene()); popup && popup->isVisibleOnScreen()) {
        // One popup class serves both forms. A connected player is expected to get the disconnect
        // form, so the two need different names here.
        return popup->isConnectForm() ? "connect confirmation" : "disconnect confirmation";
    }
    return "";
}

// The room's layer can be in the scene while the change of scene still runs. Waiting for the end
// of the transition keeps taps from being sent too early.
bool inRoom() {
    return findBelow<PlayVizir>(scene()) && !engine::Engine::stage().isInTransition();
}

}  // namespace

// Walks between the screens, presses one social button and closes what came up. An ASSERT_ inside
// these helpers returns from the helper alone, so a test has to ask HasFatalFailure() after goTo()
// and press() before it relies on them.
class SocialButtons : public Together {
  protected:
    void goTo(Screen screen) {
        if (screen == Screen::Room) {
            if (!inRoom()) {
                // The room is entered from the day map's Play, so a walk from another map goes
                // there first. The nested call asks for Day and therefore does not come back into
                // this branch.
                goTo(Screen::Day);
                tap(dayMap()->cityScrollView().child(101).child(0));
                wait(1);
                tap(dayMap()->playPanel().child(1014).child(1));
                ASSERT_TRUE(waitFor(inRoom, 15)) << "Play leads to the room";
                wait(2);
            }
            return;
        }
        if (inRoom()) {
            run("back");
            // Leaving the room ends on the day map whichever map is wanted, and the walk below
            // goes on from there.
            ASSERT_TRUE(waitFor([] { return dayMap() != nullptr; }, 15)) << "Back leaves the room";
            dayMapUp();
        }
        // Null on the day map, which has no such bar. That decides below whether the bar's buttons
        // or the day map's own are tapped.
        auto* bar = scene().findChild<MenuBarMap>(kMapLayer);
        // Indexed by Screen: Vip is 2 and picks kToVipMap from either array. The 0 under Day is a
        // filler, because a walk to the day map from itself returns before any tap.
        const int dayButton[] = {0, ScrollMap::kToHighRollerMap, ScrollMap::kToVipMap};
        const int barButton[] = {MenuUp::kToDayMap, MenuUp::kToHighRollerMap, MenuUp::kToVipMap};
        const auto index = static_cast<std::size_t>(screen);
        // Looks the layer up on each poll, as the scene changes while waiting. It asks for the
        // right type and a finished transition, and also serves to skip the walk when the screen
        // is already up.
        auto there = [screen] {
            engine::Node* layer = scene().findChild(kMapLayer);
            const bool right = screen == Screen::Day          ? dynamic_cast<ScrollMap*>(layer) != nullptr
                               : screen == Screen::HighRoller ? dynamic_cast<HighRoller*>(layer) != nullptr
                                                              : dynamic_cast<AdultMap*>(layer) != nullptr;
            return right && !engine::Engine::stage().isInTransition();
        };
        if (there()) {
            return;
        }
        tap(bar ? bar->menuBar().layoutRoot().child(barButton[index])
                : dayMap()->layoutRootChild(dayButton[index]));
        ASSERT_TRUE(waitFor(there, 15));
        wait(1);
    }

    /// Presses one of the screen's social buttons.
    void press(Screen screen, int button) {
        // The button's number decides the way. On the day map the gift and friends buttons are
        // tapped directly, and any other number is taken as an entry of the player menu. For
        // kMailBox the menu button is tapped first, then after 0.8 seconds the entry.
        if (screen == Screen::Day && button == kDayGiftButton) {
            tap(dayMap()->layoutRootChild(kDayGiftButton));
        } else if (screen == Screen::Day && button == ScrollMap::kFriendsButton) {
            tap(dayMap()->layoutRootChild(ScrollMap::kFriendsButton));
        } else if (screen == Screen::Day) {
            tap(dayMap()->layoutRootChild(kDayMenuButton));
            wait(0.8);
            tap(dayMap()->playerMenu().root().child(PlayerMenu::kContainer).child(button));
        } else if (screen == Screen::Room) {
            engine::Node* menuButton = shown(kRoomMenuButton);
            ASSERT_NE(menuButton, nullptr) << "the room's menu button";
            tap(*menuButton);
            wait(0.8);
            engine::Node* menu = shown(PlayerMenu::kContainer);
            // The entry is searched below the menu only, so a node with the same tag elsewhere in
            // the room is not taken for it. A missing menu gives a null entry, so one assertion
            // covers both.
            engine::Node* entry = menu ? shownBelow(*menu, button) : nullptr;
            ASSERT_NE(entry, nullptr) << "the room menu's entry";
            tap(*entry);
        } else {
            // The high-roller and VIP maps share this branch because both carry their buttons in
            // the same kind of bar.
            MenuUp& bar = scene().findChild<MenuBarMap>(kMapLayer)->menuBar();
            if (button == MenuUp::kGiftButton || button == MenuUp::kFriendsButton) {
                tap(bar.layoutRoot().child(button));
            } else {
                tap(bar.layoutRoot().child(MenuUp::kMenuButton));
                wait(0.8);
                tap(bar.playerMenu().root().child(PlayerMenu::kContainer).child(button));
            }
        }
        // The caller reads opened() right after this, so the panel is given time to come up.
        wait(2);
    }

    /// Closes the player menu that an entry was pressed in, when it is still open.
    void closeMenu(Screen screen) {
        bool open = false;
        if (screen == Screen::Day) {
            open = dayMap()->backWouldClose() == "player menu";
        } else if (screen == Screen::Room) {
            open = shown(PlayerMenu::kContainer) != nullptr;
        } else {
            open = scene().findChild<MenuBarMap>(kMapLayer)->menuBar().backWouldClose() == "player menu";
        }
        // Back is sent only for a menu found open. Otherwise it would act on the screen below, and
        // in the room that means leaving it.
        if (open) {
            run("back");
            wait(1);
        }
    }

    /// Back until nothing social is open; false when Back would not close it.
    bool closeByBack() {
        // Up to four Backs, for things lying over one another, and each gets three seconds (12 ×
        // 0.25) to take effect.
        for (int i = 0; i < 4 && !opened().empty(); ++i) {
            run("back");
            // A panel that slides away still shows while it goes: a second Back before it is gone
            // would be a Back on the screen below (in the room, the way out).
            for (int t = 0; t < 12 && !opened().empty(); ++t) {
                wait(0.25);
            }
        }
        return opened().empty();
    }
};

// Runs one table twice, first as a guest and then connected. The order matters because nothing
// here disconnects again: the disconnect confirmation is only opened and closed with Back.
TEST_F(SocialButtons, AGuestIsAskedToSignInAndAConnectedPlayerGetsThePanels) {
    struct Case {
        Screen screen;
        const char* name;
        int button;
        const char* forGuest;  ///< "" when the guest's way is another screen's (the side panel)
        const char* connected;
    };
    // The names must match those opened() returns letter for letter. Rows of one screen stand
    // together, so goTo() has to walk only when the screen changes.
    const Case cases[] = {
        {Screen::Day, "day map gifts", kDayGiftButton, "login popup", "gift centre"},
        {Screen::Day, "day map friends", ScrollMap::kFriendsButton, "", "friends panel"},
        {Screen::Day, "day map menu's Facebook", PlayerMenu::kFacebook, "login popup",
         "disconnect confirmation"},
        {Screen::Day, "day map menu's gifts", PlayerMenu::kMailBox, "login popup", "gift centre"},
        {Screen::HighRoller, "high-roller gifts", MenuUp::kGiftButton, "login popup", "gift centre"},
        {Screen::HighRoller, "high-roller friends", MenuUp::kFriendsButton, "", "friends panel"},
        {Screen::HighRoller, "high-roller menu's Facebook", PlayerMenu::kFacebook, "login popup",
         "disconnect confirmation"},
        {Screen::Vip, "VIP gifts", MenuUp::kGiftButton, "login popup", "gift centre"},
        {Screen::Vip, "VIP friends", MenuUp::kFriendsButton, "", "friends panel"},
        {Screen::Vip, "VIP menu's gifts", PlayerMenu::kMailBox, "login popup", "gift centre"},
        {Screen::Room, "room menu's gifts", PlayerMenu::kMailBox, "login popup", "gift centre"},
        {Screen::Room, "room menu's Facebook", PlayerMenu::kFacebook, "login popup",
         "disconnect confirmation"},
    };
    for (bool connected : {false, true}) {
        turn(ann);
        if (connected) {
            connect("Ann");
            wait(2);
            EXPECT_NE(FacebookManager::getInstance()->ownPicture, nullptr) << "the player's own picture came";
            EXPECT_TRUE(dayMap()->playerMenu().pictureShown()) << "and the menu shows it";
        } else {
            dayMapUp();
        }
        for (const Case& c : cases) {
            const std::string expected = connected ? c.connected : c.forGuest;
            // An empty expectation skips the row in this pass; it does not mean that the press
            // should open nothing.
            if (expected.empty()) {
                continue;
            }
            SCOPED_TRACE(std::string(c.name) + (connected ? ", connected" : ", as a guest"));
            goTo(c.screen);
            // Without this check a failed walk would go on to press a button on the wrong screen.
            if (HasFatalFailure()) {
                return;
            }
            // In the room, the card list scrolls again as before once the panel is gone.
            FourCard* cards = c.screen == Screen::Room ? findBelow<FourCard>(scene()) : nullptr;
            // Taken before the press and compared afterwards, so the check holds whether the list
            // could scroll at the start or not. On the maps `cards` is null and the value goes
            // unused.
            const bool scrolling = cards && cards->scrollView().isTouchEnabled();
            press(c.screen, c.button);
            if (HasFatalFailure()) {
                return;
            }
            // A wrong panel is noted without ending the test, so the steps below still clear the
            // screen for the next row.
            EXPECT_EQ(opened(), expected);
            shot(std::string("social-") + (connected ? "connected-" : "guest-") + c.name);
            EXPECT_TRUE(closeByBack()) << "Back closes it";
            // The panel goes first and the menu it was opened from second, as Back closes them in
            // that order.
            closeMenu(c.screen);
            // The old pointer only tells here that the row ran in the room; it is replaced before
            // it is used again.
            if (cards) {
                wait(0.5);
                // The room may have built its cards layer anew meanwhile: look it up again.
                cards = findBelow<FourCard>(scene());
                ASSERT_NE(cards, nullptr) << "the room has no cards layer";
                EXPECT_EQ(cards->scrollView().isTouchEnabled(), scrolling) << "the card list";
            }
        }
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(SocialButtons, AMenuEntryPressedWhileTheMenuSlidesOutOpensNothing) {
    turn(ann);
    dayMapUp();
    tap(dayMap()->layoutRootChild(kDayMenuButton));
    wait(0.8);
    engine::Node& menu = dayMap()->playerMenu().root().child(PlayerMenu::kContainer);
    tap(menu.child(PlayerMenu::kClose));
    // Short on purpose: the second tap has to land while the menu is still sliding out. After a
    // longer wait the entry would be gone and the test would prove nothing.
    wait(0.1);
    tap(menu.child(PlayerMenu::kMailBox));
    // A prompt that came late would still show up within this second, before its absence is
    // checked.
    wait(1);
    EXPECT_EQ(scene().findChild(FBLogin::kTag), nullptr)
        << "no prompt over the map that the slide gives back";
    // The flag is static and so outlives the menu; left false, it would keep the map from taking
    // taps.
    EXPECT_TRUE(ScrollMap::buttonclickAble);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(SocialButtons, TheSignInPromptAndTheFriendsPanelGiveTheSlotsMapItsInputBack) {
    turn(ann);
    dayMapUp();
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, false,
                                                             0, 0);
    // Looks the map up anew at each use and gives null until its scene is running, so the wait
    // below can poll it.
    auto slots = [] { return scene().findChild<Slots>(kMapLayer); };
    ASSERT_TRUE(waitFor([&] { return slots() && !engine::Engine::stage().isInTransition(); }, 10));
    wait(1);
    // A screen locks itself before it opens the prompt.
    Slots::buttonclickAble = false;
    // The flag and the list's touch are two separate locks. Both are set here and checked one by
    // one later, since giving back one does not show that the other came back.
    slots()->cityScrollView().setTouchEnabled(false);
    ASSERT_TRUE(FBLogin::open());
    wait(0.5);
    auto* prompt = scene().findChild<FBLogin>(FBLogin::kTag);
    ASSERT_NE(prompt, nullptr);
    tap(nodeAt(*prompt, {FBLogin::kRootTag, FBLogin::kPanel, FBLogin::kCloseButton}));
    wait(0.5);
    EXPECT_EQ(scene().findChild(FBLogin::kTag), nullptr);
    EXPECT_TRUE(Slots::buttonclickAble);
    EXPECT_TRUE(slots()->cityScrollView().isTouchEnabled());

    // The friends panel's close gives it back too.
    slots()->cityScrollView().setTouchEnabled(false);
    auto friends = FriendTab::create();
    scene().addChild(friends, 0);
    wait(0.5);
    // Set only once the panel is up, so what turns it true again has to come from close() and not
    // from the opening.
    Slots::buttonclickAble = false;
    friends->close();
    // The panel slides away before it is removed, so its absence is checked after a pause.
    wait(1);
    EXPECT_EQ(scene().findChild(FriendTab::kTag), nullptr);
    EXPECT_TRUE(Slots::buttonclickAble);
    EXPECT_TRUE(slots()->cityScrollView().isTouchEnabled());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
