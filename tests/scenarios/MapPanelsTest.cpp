// Every panel of the maps' chrome, from one table: each is opened by touch and closed twice, once by
// its own button and once by Back, and the map under it must be whole again each time: its input
// open, nothing left to close, no cover left behind.

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "game/common/PowerPacks.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AdultMap.h"
#include "game/maps/HighRoller.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/DailySpin.h"
#include "game/popups/RateUs.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/GiftCenter.h"
#include "scenarios/MapScenario.h"

#include <functional>
#include <string>

namespace {

enum class Screen { Day, HighRoller, Vip };

constexpr int kLeaderboardClose = 35;
constexpr int kLeaderboardPrizes = 140;
constexpr int kPrizesClose = 182;

/// The album's close button, below the album.
const TagPath kAlbumClose{100, 174, 212};

// The switch covers each Screen value, so the empty string after it is reached only by a value
// outside the enum. The names go into failure messages and screenshot names.
const char* nameOf(Screen screen) {
    switch (screen) {
        case Screen::Day:
            return "day map";
        case Screen::HighRoller:
            return "high-roller map";
        case Screen::Vip:
            return "VIP map";
    }
    return "";
}

// One row of the tables below. The two functions run long after the table is built, and open runs
// twice, so they look their nodes up when called instead of holding pointers. The panel and under
// strings must match word for word what backWouldClose returns, since the test compares them with
// it. A null under means that nothing but the map lies beneath the panel.
struct PanelCase {
    Screen screen;
    const char* panel;  ///< as Back names it
    std::function<void()> open;
    std::function<void()> closeByButton;
    /// What it was opened over, which stays open under it; Back closes that too.
    const char* under = nullptr;
};

class MapPanels : public MapScenario {
  protected:
    /// Goes to a screen by the map switchers, as a player would.
    void goTo(Screen screen) {
        // Does nothing when the wanted screen is already up, so consecutive rows for one screen
        // cause no travel. The way there depends on where the player stands: the day map has
        // switchers of its own, while the other two maps use those of the menu bar.
        switch (screen) {
            case Screen::Day:
                if (!dayMap()) {
                    tapPath(bar().layoutRoot(), {MenuUp::kToDayMap});
                    ASSERT_NE(waitFor<ScrollMap>(), nullptr);
                }
                break;
            case Screen::HighRoller:
                if (!showing<HighRoller>()) {
                    if (dayMap()) {
                        tapPath(dayMap()->layoutRootChild(ScrollMap::kToHighRollerMap), {});
                    } else {
                        tapPath(bar().layoutRoot(), {MenuUp::kToHighRollerMap});
                    }
                    ASSERT_NE(waitFor<HighRoller>(), nullptr);
                }
                break;
            case Screen::Vip:
                if (!showing<AdultMap>()) {
                    if (dayMap()) {
                        tapPath(dayMap()->layoutRootChild(ScrollMap::kToVipMap), {});
                    } else {
                        tapPath(bar().layoutRoot(), {MenuUp::kToVipMap});
                    }
                    ASSERT_NE(waitFor<AdultMap>(), nullptr);
                }
                break;
        }
    }
    // Needs one of the two menu-bar maps on the screen. The lookup goes by their common type,
    // MenuBarMap, so the same helpers serve the high-roller and the VIP map; on the day map it
    // records a failure.
    static MenuBarMap& barMap() {
        MenuBarMap* map = showing<MenuBarMap>();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    static MenuUp& bar() { return barMap().menuBar(); }
    /// Slides the screen's player menu out by its button.
    void openMenu(Screen screen) {
        // Only Day is told apart here; either of the other two values presses the menu bar's
        // button on whichever bar map is showing.
        if (screen == Screen::Day) {
            tap(dayMap()->layoutRootChild(129));
        } else {
            tapPath(bar().layoutRoot(), {MenuUp::kMenuButton});
        }
        wait(0.8);
    }
    /// The social-login prompt's own close button.
    void closeLoginPrompt() {
        // The path starts at the running scene and not at a map, so one helper closes the prompt
        // on all three screens.
        tapPath(*runningScene(), {FBLogin::kTag, FBLogin::kRootTag, FBLogin::kPanel, FBLogin::kCloseButton});
    }
    void cancelConfirmation(engine::Node& host) {
        // The host is the node that the confirmation hangs from: the day map itself, or the menu
        // bar on the other two maps.
        tap(host.findChild<Fb_Popups>(Fb_Popups::kTag)->button(Fb_Popups::kCancelButton));
    }
    /// A new visit of the day map, by the switchers, offers the day's spin again.
    void revisitDayMapForItsSpin() {
        // Must start on the day map. It leaves for the high-roller map and comes back, ending on
        // the day map with the spin open, so it can stand as the open step of a table row and be
        // run twice in a row.
        tap(dayMap()->layoutRootChild(ScrollMap::kToHighRollerMap));
        ASSERT_NE(waitFor<HighRoller>(), nullptr);
        tapPath(bar().layoutRoot(), {MenuUp::kToDayMap});
        ASSERT_NE(waitFor<ScrollMap>(), nullptr);
        ASSERT_NE(waitForDailySpin(), nullptr) << "the spin is offered on the new visit";
    }

    /// Opens each panel and closes it twice, once by its button and once by Back; the screen under
    /// it must be whole again each time.
    template <std::size_t N>
    void openAndCloseEach(const PanelCase (&cases)[N]) {
        // The array is taken by reference so that its length is deduced from the table. A panel
        // that does not open ends the whole run through the ASSERT, as the later rows would start
        // from an unknown state, while the checks in expectWhole only record their failure and let
        // the rows go on.
        for (const PanelCase& c : cases) {
            goTo(c.screen);
            const std::string what = std::string(nameOf(c.screen)) + ", " + c.panel;
            // The button comes first and Back second, each after an opening of its own. For the
            // album opened from the player menu, either pass goes from "album" to "player menu"
            // after the close, then to an empty name after one more Back.
            for (bool byBack : {false, true}) {
                c.open();
                // Gives the panel time to finish opening, so that the close which follows is
                // tested on an open panel and not on one still on its way in.
                wait(1.5);
                ASSERT_EQ(topmost(c.screen), c.panel) << what << " did not open";
                shot("panel-" + std::string(nameOf(c.screen)) + "-" + c.panel);
                if (byBack) {
                    run("back");
                } else {
                    c.closeByButton();
                }
                wait(1);
                const std::string how = what + (byBack ? ", closed by Back" : ", closed by its button");
                // The close must take away the upper panel only. The lower one is then closed by
                // Back in both passes, because expectWhole accepts nothing left open.
                if (c.under) {
                    EXPECT_EQ(topmost(c.screen), c.under) << how << ": what it was opened over is still open";
                    run("back");
                    wait(1);
                }
                expectWhole(c.screen, how);
            }
        }
    }
    /// What Back would close on the screen now.
    static std::string topmost(Screen screen) {
        // An empty string means there is nothing to close. Only the chosen side of the conditional
        // is evaluated, so the menu bar is not looked for while the day map is up.
        return std::string(screen == Screen::Day ? dayMap()->backWouldClose() : bar().backWouldClose());
    }
    /// The screen's input is open, and the cover is down.
    static void expectWhole(Screen screen, const std::string& what) {
        // The two kinds of map keep separate input flags and covers, so each branch reads its own.
        // All the checks are EXPECTs: one bad close reports everything it left wrong, with the
        // text passed in naming the panel and the way it was closed.
        if (screen == Screen::Day) {
            ScrollMap* map = dayMap();
            EXPECT_TRUE(ScrollMap::buttonclickAble) << what;
            EXPECT_TRUE(map->cityScrollView().isTouchEnabled()) << what;
            EXPECT_FALSE(map->layoutRootChild(95).isVisible()) << what << ": the cover stays";
        } else {
            MenuBarMap& map = barMap();
            EXPECT_TRUE(MenuUp::buttonclickAble) << what;
            EXPECT_TRUE(map.cityTapEnabled) << what;
            EXPECT_FALSE(map.dimLayer().isVisible()) << what << ": the map's cover stays";
            EXPECT_FALSE(map.menuBar().layoutRoot().child(MenuUp::kShade).isVisible())
                << what << ": the shade stays";
        }
        // Shared by both branches: even with the input open and the cover down, a panel that Back
        // would still close counts as a failure.
        EXPECT_EQ(topmost(screen), "") << what << ": something is left to close";
    }
};

TEST_F(MapPanels, EachPanelClosesByItsButtonAndByBackAndTheMapIsWholeAgain) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    engine::Node& dailyIcon = dayMap()->layoutRootChild(ScrollMap::kDailyIcon);
    // The icon may show only some time after sign-in, and the daily coins row has to tap it. The
    // loop polls up to 30 times at 0.5, a total wait of 15, and ends as soon as the icon is
    // visible.
    for (int i = 0; i < 30 && !dailyIcon.isVisible(); ++i) {
        wait(0.5);
    }

    // Asks for the day map at each call. The rows travel between screens, so a pointer kept from
    // the start could name a map that has since been replaced.
    auto day = [] { return dayMap(); };
    auto openDayMenu = [this] { openMenu(Screen::Day); };
    // HighRoller here just means "not the day map": openMenu treats the bar maps alike, so the VIP
    // rows use this function too.
    auto openBarMenu = [this] { openMenu(Screen::HighRoller); };
    // Rows are grouped by screen, so goTo travels only where the group changes. A panel name may
    // appear more than once on a screen, one row for each way of opening it. The daily spin stands
    // last among the day map's rows because opening it leaves the map and comes back. All rows
    // here expect a guest, for whom the gift and friends buttons lead to other panels than for a
    // connected player.
    const PanelCase cases[] = {
        {Screen::Day, "play panel",
         [this, day] {
             // The scroll comes first and is given a moment to take effect, so that the tap is
             // aimed at where the node then stands.
             day()->cityScrollView().jumpToPercentVertical(11);
             wait(0.1);
             tapPath(day()->cityScrollView(), {101, 0});
         },
         [this, day] { tap(day()->playPanel().closeItem()); }},
        {Screen::Day, "play panel", [this, day] { tap(day()->layoutRootChild(ScrollMap::kToLimitedCity)); },
         [this, day] { tap(day()->playPanel().closeItem()); }},
        {Screen::Day, "power-up shop", [this, day] { tapPath(day()->layoutRootChild(33), {54}); },
         [this, day] {
             tapPath(day()->powerShop().root(), {335, 337});
         }},
        {Screen::Day, "player menu", openDayMenu,
         [this, day] {
             tapPath(day()->playerMenu().root(), {300, 305});
         }},
        {Screen::Day, "side panel", [this, day] { tap(day()->layoutRootChild(ScrollMap::kFriendsButton)); },
         [this, day] {
             tapPath(day()->layoutRootChild(ScrollMap::kSidePanel), {ScrollMap::kSidePanelClose});
         }},
        {Screen::Day, "daily coins", [this, day] { tap(day()->layoutRootChild(ScrollMap::kDailyIcon)); },
         [this, day] {
             tapPath(day()->layoutRootChild(ScrollMap::kDailyCoinsPanel), {ScrollMap::kDailyClose});
         }},
        {Screen::Day, "album", [this, day] { tapPath(day()->layoutRootChild(33), {249}); },
         [this, day] { tapPath(*day()->findChild(Tags::TAG_INVENTORY), kAlbumClose); }},
        {Screen::Day, "album",
         [this, day, openDayMenu] {
             // The same album as in the row above, reached through the player menu, which stays
             // open beneath it; hence the last field of this row.
             openDayMenu();
             tapPath(day()->playerMenu().root(), {300, 304});
         },
         [this, day] { tapPath(*day()->findChild(Tags::TAG_INVENTORY), kAlbumClose); }, "player menu"},
        {Screen::Day, "rating popup",
         [this, day, openDayMenu] {
             openDayMenu();
             tapPath(day()->playerMenu().root(), {300, 307});
         },
         [this, day] {
             tapPath(day()->findChild<RateUs>(Tags::TAG_RATE_US_POPUP)->holder(), {RateUs::kCloseButton});
         },
         "player menu"},

        {Screen::Day, "login popup", [this, day] { tap(day()->layoutRootChild(201)); },
         [this] { closeLoginPrompt(); }},
        {Screen::Day, "connect confirmation",
         [this, day] {
             tap(day()->layoutRootChild(ScrollMap::kFriendsButton));
             // The side panel needs time to come in before the block inside it can be tapped.
             wait(1);
             tapPath(day()->layoutRootChild(ScrollMap::kFacebookBlock), {1435});
         },
         [this, day] { cancelConfirmation(*day()); }, "side panel"},
        {Screen::Day, "leaderboards",
         [this, day] {
             tap(day()->leaderboardButton());
             wait(2);
             engine::MessageBox::dismissAll();  // nobody has won a round yet
         },
         [this] { press(findIn(runningScene()->findChild(Tags::TAG_LEADERBOARD), {kLeaderboardClose})); }},
        {Screen::Day, "prize popup",
         [this, day] {
             // The prizes are reached through the leaderboards, so those have to be up, and their
             // message box out of the way, before the prize button is pressed. Closing the prizes
             // must bring back the leaderboards and not the map.
             tap(day()->leaderboardButton());
             wait(2);
             engine::MessageBox::dismissAll();
             press(findIn(runningScene()->findChild(Tags::TAG_LEADERBOARD), {kLeaderboardPrizes}));
         },
         [this] { press(findIn(runningScene()->findChild(Tags::TAG_PRIZE_POPUP), {kPrizesClose})); },
         "leaderboards"},
        {Screen::Day, "daily spin", [this] { revisitDayMapForItsSpin(); },
         [this] {
             tapPath(*runningScene()->findChild(Tags::TAG_DAILY_SPIN),
                     {DailySpin::kLayoutRoot, DailySpin::kCloseButton});
         }},

        {Screen::HighRoller, "play panel", [this] { tap(barMap().cityButton(0)); },
         [this] { tap(barMap().playPanel().closeItem()); }},
        {Screen::HighRoller, "play panel", [this] { tapPath(bar().layoutRoot(), {MenuUp::kToLimitedCity}); },
         [this] { tap(barMap().playPanel().closeItem()); }},
        {Screen::HighRoller, "power-up shop",
         [this] {
             tapPath(bar().layoutRoot(), {303, 313});
         },
         [this] {
             tapPath(bar().powerShop().root(), {335, 337});
         }},
        {Screen::HighRoller, "player menu", openBarMenu,
         [this] {
             tapPath(bar().playerMenu().root(), {300, 305});
         }},
        {Screen::HighRoller, "invite panel",
         [this] { tapPath(bar().layoutRoot(), {MenuUp::kFriendsButton}); },
         [this] {
             tapPath(bar().layoutRoot(), {MenuUp::kInvitePanel, MenuUp::kInviteClose});
         }},
        {Screen::HighRoller, "album",
         [this] {
             tapPath(bar().layoutRoot(), {303, 316});
         },
         [this] { tapPath(*bar().findChild(Tags::TAG_INVENTORY), kAlbumClose); }},
        {Screen::HighRoller, "album",
         [this, openBarMenu] {
             // An album opened from the bar's menu is found under a tag of its own,
             // MenuUp::kMenuAlbum, while the one opened from the strip has Tags::TAG_INVENTORY. On
             // the day map both ways lead to the latter.
             openBarMenu();
             tapPath(bar().playerMenu().root(), {300, 304});
         },
         [this] { tapPath(*bar().findChild(MenuUp::kMenuAlbum), kAlbumClose); }, "player menu"},
        {Screen::HighRoller, "rating popup",
         [this, openBarMenu] {
             openBarMenu();
             tapPath(bar().playerMenu().root(), {300, 307});
         },
         [this] {
             // The rating popup is dismissed by its reset button in this row and by its close
             // button in the day and VIP rows, so both buttons are shown to leave the map whole.
             tapPath(bar().findChild<RateUs>(Tags::TAG_RATE_US_POPUP)->holder(), {RateUs::kResetButton});
         },
         "player menu"},

        {Screen::HighRoller, "login popup", [this] { tapPath(bar().layoutRoot(), {MenuUp::kGiftButton}); },
         [this] { closeLoginPrompt(); }},
        {Screen::HighRoller, "connect confirmation",
         [this] {
             tapPath(bar().layoutRoot(), {MenuUp::kFriendsButton});
             wait(1);
             tapPath(bar().layoutRoot(), {MenuUp::kConnectNode, 617});
         },
         [this] { cancelConfirmation(bar()); }, "invite panel"},

        {Screen::Vip, "play panel", [this] { tap(barMap().cityButton(2)); },
         [this] { tap(barMap().playPanel().closeItem()); }},
        {Screen::Vip, "play panel", [this] { tapPath(bar().layoutRoot(), {MenuUp::kToLimitedCity}); },
         [this] { tap(barMap().playPanel().closeItem()); }},
        {Screen::Vip, "power-up shop",
         [this] {
             tapPath(bar().layoutRoot(), {303, 313});
         },
         [this] {
             tapPath(bar().powerShop().root(), {335, 337});
         }},
        {Screen::Vip, "player menu", openBarMenu,
         [this] {
             tapPath(bar().playerMenu().root(), {300, 305});
         }},
        {Screen::Vip, "album",
         [this] {
             tapPath(bar().layoutRoot(), {303, 316});
         },
         [this] { tapPath(*bar().findChild(Tags::TAG_INVENTORY), kAlbumClose); }},
        {Screen::Vip, "invite panel", [this] { tapPath(bar().layoutRoot(), {MenuUp::kFriendsButton}); },
         [this] {
             tapPath(bar().layoutRoot(), {MenuUp::kInvitePanel, MenuUp::kInviteClose});
         }},
        {Screen::Vip, "rating popup",
         [this, openBarMenu] {
             openBarMenu();
             tapPath(bar().playerMenu().root(), {300, 307});
         },
         [this] {
             tapPath(bar().findChild<RateUs>(Tags::TAG_RATE_US_POPUP)->holder(), {RateUs::kCloseButton});
         },
         "player menu"},
        {Screen::Vip, "login popup",
         [this, openBarMenu] {
             openBarMenu();
             // For a guest this menu entry brings up the login prompt. The connected player's
             // table taps the same entry and expects the gift centre.
             tapPath(bar().playerMenu().root(), {300, 309});
         },
         [this] { closeLoginPrompt(); }, "player menu"},
    };

    openAndCloseEach(cases);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(MapPanels, BackWhileTheLeaderboardsLoadCallsThemOffAndStaysOnTheMap) {
    signIn();
    // Kept to be compared after Back: the same pointer proves that the player never left this map,
    // which finding just any day map would not.
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr);
    closeDailySpin();
    // As the boards' button does; their pictures come in with the next frame.
    map->leaderBoardMenuClicked();
    // No wait may come before this. Back has to arrive before the next frame brings the pictures
    // in, or it would close finished boards instead of calling off their loading.
    run("back");
    // Leaves time for boards that were not called off to appear, so the null check below means
    // something.
    wait(1);
    ASSERT_EQ(dayMap(), map) << "Back stayed on the map";
    EXPECT_EQ(runningScene()->findChild(Tags::TAG_LEADERBOARD), nullptr) << "the boards were called off";
    expectWhole(Screen::Day, "after Back while the boards loaded");
}

TEST_F(MapPanels, BackWhileAStripBoxPulsesCallsItsOpeningOffAndStaysOnTheMap) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    struct Box {
        Screen screen;
        const char* name;
        int tag;  ///< in the screen's status strip
    };
    // Taken from both status strips. On each, the level badge normally opens the album and the
    // power-up box the shop, by the same tags that the panel tables tap.
    const Box boxes[] = {
        {Screen::Day, "level badge", 249},
        {Screen::Day, "power-up box", 54},
        {Screen::HighRoller, "level badge", 316},
        {Screen::HighRoller, "power-up box", 313},
    };
    for (const Box& box : boxes) {
        goTo(box.screen);
        const std::string what = std::string(nameOf(box.screen)) + ", " + box.name;
        // The strip is node 33 of the day map's layout and node 303 of the menu bar's.
        engine::Node& strip =
            box.screen == Screen::Day ? dayMap()->layoutRootChild(33) : bar().layoutRoot().child(303);
        engine::Node& node = strip.child(box.tag);
        tap(node);
        // Checked straight after the tap, while the box is still pulsing. A wait here would let
        // the pulse end and the panel open, and Back would then be closing that panel.
        ASSERT_EQ(topmost(box.screen), "press pulse") << what;
        run("back");
        wait(1);
        if (box.screen == Screen::Day) {
            ASSERT_NE(dayMap(), nullptr) << what << ": Back left the map";
            // Both the shop and the album are checked for each box, whichever of the two it would
            // have opened, after a wait in which an opening that was not called off could have
            // happened.
            EXPECT_FALSE(dayMap()->powerShop().isOpen()) << what;
            EXPECT_EQ(dayMap()->findChild(Tags::TAG_INVENTORY), nullptr)
                << what << ": the album opened after all";
        } else {
            ASSERT_NE(showing<HighRoller>(), nullptr) << what << ": Back left the map";
            EXPECT_FALSE(bar().powerShop().isOpen()) << what;
            EXPECT_EQ(bar().findChild(Tags::TAG_INVENTORY), nullptr)
                << what << ": the album opened after all";
        }
        // The pulse changes the box's scale, so calling it off halfway must also put the scale
        // back to one.
        EXPECT_FLOAT_EQ(node.scale(), 1.0f) << what << ": the box stays squeezed";
        expectWhole(box.screen, what + ", Back during its pulse");
    }
}

TEST_F(MapPanels, AConnectedPlayersSocialPanelsCloseBothWaysAndTheMapIsWholeAgain) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    // Reads the menu of whichever day map is up at the time, because the text is compared once
    // before the player connects and once after, on the new map.
    auto facebookTitle = [] {
        return dayMap()
            ->playerMenu()
            .root()
            .child(PlayerMenu::kContainer)
            .child(PlayerMenu::kFacebookTitle)
            .describeText();
    };
    EXPECT_EQ(facebookTitle(), "Connect") << "a guest's menu entry connects";
    ASSERT_TRUE(signInToNetwork(*dayMap(), "Ann"));
    // Waits for the guest's day map to go, up to 20 times 0.25, a total of 5, and stops once it
    // has. Without this the waitFor below could be satisfied by the old map, and the checks would
    // run on the guest's screen.
    for (int i = 0; i < 20 && dayMap(); ++i) {
        wait(0.25);
    }
    ASSERT_NE(waitFor<ScrollMap>(), nullptr) << "the connected player's day map";
    closeDailySpinIfOffered();
    EXPECT_EQ(facebookTitle(), "Disconnect") << "a connected player's menu entry disconnects";

    auto day = [] { return dayMap(); };
    auto openDayMenu = [this] { openMenu(Screen::Day); };
    auto openBarMenu = [this] { openMenu(Screen::HighRoller); };
    // The friends panel hangs from the running scene, so the same close serves the day map and the
    // high-roller map.
    auto closeFriends = [this] {
        tapPath(*runningScene()->findChild(Tags::TAG_FRIENDS_PANEL), {1211, 462, 463});
    };
    // The buttons and menu entries are those of the guest's table, but a connected player gets the
    // gift centre where the guest got the login prompt, and the friends panel in place of the side
    // or invite panel.
    const PanelCase cases[] = {
        {Screen::Day, "gift centre",
         [this, day] {
             tap(day()->layoutRootChild(201));
             // This comes on top of the 1.5 that openAndCloseEach waits after each opening: the
             // gift button swings before the centre appears.
             wait(1.5);
         },
         [this, day] { tap(day()->giftCenter().closeButton()); }},
        {Screen::Day, "friends panel",
         [this, day] {
             tap(day()->layoutRootChild(ScrollMap::kFriendsButton));
             wait(1.5);
         },
         closeFriends},
        {Screen::Day, "gift centre",
         [this, day, openDayMenu] {
             openDayMenu();
             tapPath(day()->playerMenu().root(), {300, 309});
             wait(1.5);
         },
         [this, day] { tap(day()->giftCenter().closeButton()); }, "player menu"},
        {Screen::Day, "connect confirmation",
         [this, day, openDayMenu] {
             openDayMenu();
             tapPath(day()->playerMenu().root(), {300, 306});
         },
         [this, day] { cancelConfirmation(*day()); }, "player menu"},

        {Screen::HighRoller, "gift centre",
         [this] {
             tapPath(bar().layoutRoot(), {MenuUp::kGiftButton});
             wait(1.5);
         },
         [this] { tap(bar().giftCenter().closeButton()); }},
        {Screen::HighRoller, "friends panel",
         [this] {
             tapPath(bar().layoutRoot(), {MenuUp::kFriendsButton});
             wait(1.5);
         },
         closeFriends},
        {Screen::Vip, "gift centre",
         [this, openBarMenu] {
             openBarMenu();
             tapPath(bar().playerMenu().root(), {300, 309});
         },
         [this] { tap(bar().giftCenter().closeButton()); }, "player menu"},
        {Screen::Vip, "connect confirmation",
         [this, openBarMenu] {
             openBarMenu();
             // The confirmation is cancelled or closed by Back, never confirmed, so the player
             // must still be connected afterwards. The check at the end of the test relies on
             // that.
             tapPath(bar().playerMenu().root(), {300, 306});
         },
         [this] { cancelConfirmation(bar()); }, "player menu"},
    };
    openAndCloseEach(cases);

    // Back while the gift button still swings calls the gift centre off, and the map stays whole.
    for (Screen screen : {Screen::HighRoller, Screen::Day}) {
        goTo(screen);
        const std::string what = std::string(nameOf(screen)) + ", Back while the gift button swings";
        if (screen == Screen::Day) {
            // The spin would otherwise lie over the map and be what Back closes first.
            closeDailySpinIfOffered();  // a new visit offers it again
            tap(dayMap()->layoutRootChild(ScrollMap::kGiftButton));
        } else {
            tapPath(bar().layoutRoot(), {MenuUp::kGiftButton});
        }
        // Long enough for the tap to have been taken, short enough that the button still swings.
        // Back already names the gift centre at this point, although it is not visible yet.
        wait(0.5);
        EXPECT_EQ(topmost(screen), "gift centre") << what;
        run("back");
        // Outlasts the swing, so a gift centre whose opening was not called off would be visible
        // by the check below.
        wait(2);
        ASSERT_TRUE(screen == Screen::Day ? dayMap() != nullptr : showing<MenuBarMap>() != nullptr) << what;
        EXPECT_FALSE((screen == Screen::Day ? dayMap()->giftCenter() : bar().giftCenter()).isVisible())
            << what;
        expectWhole(screen, what);
    }
    EXPECT_TRUE(FacebookManager::isLoggedIntoFacebook()) << "no close signed the player out";
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(MapPanels, TheMenuBarsShopSellsWhatItsButtonsSayAndTheServerKeepsIt) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    goTo(Screen::HighRoller);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // Both counts are read before the shop opens, since the checks after the purchase are
    // differences from them: 1000 coins fewer and 10 power-ups more.
    const int coins = profile->getVizirCoins();
    const int powers = profile->getPowerUpCount();
    tapPath(bar().layoutRoot(), {303, 313});
    wait(0.6);
    engine::Node& page = bar().powerShop().root().child(335);
    // Each button's text is compared with the pack that the table holds for that button, so what
    // the player reads and what the game sells cannot drift apart.
    for (int button : {2, 3, 4}) {
        const PowerPack* pack = packForButton(kMenuBarPacks, button);
        EXPECT_EQ(page.child(button).child(10).describeText(),
                  std::to_string(packSize(*pack)) + " Power-Ups");
    }
    EXPECT_FALSE(page.child(324).isVisible()) << "the bar counts seven kinds";
    tapPath(page, {4});
    wait(0.6);
    const auto messages = engine::MessageBox::dismissAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Purchase Sucess");
    EXPECT_EQ(profile->getVizirCoins(), coins - 1000);
    EXPECT_EQ(profile->getPowerUpCount(), powers + 10);
    // Lets the strip's label catch up; the profile's own numbers are checked before this without
    // any wait.
    wait(0.1);
    EXPECT_EQ(bar().hud().coinsLabel().string(), std::to_string(coins - 1000)) << "the strip follows at once";
    run("back");
    wait(0.5);
    expectWhole(Screen::HighRoller, "after the purchase");

    // Taken after the purchase. Signing out and in again loads the account afresh, so equality
    // shows that the server holds what the screen showed.
    const AccountView screen = shown(0);
    signOut();
    signIn();
    EXPECT_EQ(shown(0), screen);
}

}  // namespace

namespace {

TEST_F(MapPanels, ACloneOfAMenuEntryPutAtTheEntrysOwnPlaceCoversTheEntry) {
    // The first-run tour shows a copy of the album and Facebook entries at the place each has in the
    // menu, over the whole screen: the open menu must put each entry exactly there.
    signIn();
    ScrollMap* map = dayMap();
    ASSERT_NE(map, nullptr);
    tap(map->layoutRootChild(129));
    // The menu slides in, and the positions below hold only once it has come to rest.
    wait(1);
    ASSERT_TRUE(map->playerMenu().isVisible());
    engine::Node& container = map->playerMenu().root().child(300);
    for (int entry : {304, 306}) {
        engine::Node& button = container.child(entry);
        // The world position of the entry's lower left corner, as it is really drawn.
        const engine::Vec2 shown = button.convertToWorldSpace({0, 0});
        // The corner that the entry would have if its position were already a world position: the
        // position less the anchor's share of the size. With a position of (200, 100), an anchor
        // of (0.5, 0.5) and a box of 80 by 40, that is (160, 80). The two corners agree only while
        // the open menu neither shifts nor scales its entries against the screen.
        const engine::Vec2 placed =
            button.position() - engine::Vec2{button.anchorPoint().x * button.boundingBox().size.width,
                                             button.anchorPoint().y * button.boundingBox().size.height};
        EXPECT_NEAR(shown.x, placed.x, 0.5) << entry;
        EXPECT_NEAR(shown.y, placed.y, 0.5) << entry;
    }
}

TEST_F(MapPanels, AShoppingSpreeOnASlowLineIsKeptWhenThePlayerLeavesSoonAfter) {
    signIn();
    ASSERT_NE(dayMap(), nullptr);
    closeDailySpin();
    goTo(Screen::HighRoller);
    // Set only after the sign-in and the move to the other map, so that those run at normal speed.
    // It stays in force through the purchases and the sign-out.
    latency(3);
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();
    // Integer division gives the number of smallest packs the player can pay for: 4500 coins would
    // make 4 purchases and leave 500. That is why fewer than 1000 must remain after the loop.
    const int buys = profile->getVizirCoins() / 1000;
    ASSERT_GE(buys, 4) << "the spree needs a few packs";
    tapPath(bar().layoutRoot(), {303, 313});
    wait(0.6);
    engine::Node& page = bar().powerShop().root().child(335);
    for (int i = 0; i < buys; ++i) {
        tapPath(page, {4});
        // Much shorter than the latency of 3, so further packs are bought before the first has
        // been answered and several purchases are under way at once.
        wait(0.6);
        // Each purchase brings up a message, which has to go before the next tap on the page.
        engine::MessageBox::dismissAll();
    }
    EXPECT_LT(profile->getVizirCoins(), 1000);
    // Taken with the latest purchases possibly still unanswered, and the sign-out follows with no
    // wait between. The comparison at the end therefore fails if leaving drops a purchase that the
    // screen had already counted.
    const AccountView screen = shown(0);
    signOut();
    signIn();
    EXPECT_EQ(shown(0), screen) << "every pack the game showed as bought is the server's too";
}

}  // namespace
