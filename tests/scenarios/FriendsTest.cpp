// Two players on one server: they connect, find each other among their friends and online, join
// each other, and disconnect; a second device on an account is turned away, and a cancelled login
// changes nothing.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/core/FrontScene.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/social/FacebookManager.h"
#include "game/social/Fb_Popups.h"
#include "game/social/FriendTab.h"
#include "game/social/Invitefriends.h"

#include <algorithm>

namespace {

// These are child numbers of the friends panel, a friend's card and the invite screen, used to
// find the nodes to tap or read.
constexpr int kFriendsButton = 61;
constexpr int kOnlineDot = 5000;
constexpr int kJoin = 572;
constexpr int kCollections = 573;
constexpr int kInvite = 464;
constexpr int kInviteGrid = 505, kCellBox = 1;
constexpr int kSelectionLabel = 3914, kInviteSend = 3908, kInviteClose = 849;

// Looks the panel up afresh on each call and gives null when there is no scene or no panel, so it
// also serves to ask whether the panel is open.
FriendTab* friendsPanel() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<FriendTab>(FriendTab::kTag) : nullptr;
}

// A scene still in transition counts as not ready, so a caller that waits on this does not go on
// before the room has settled.
bool slotRoomUp() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene || engine::Engine::stage().isInTransition()) {
        return false;
    }
    for (const engine::NodePtr& child : scene->children()) {
        if (dynamic_cast<PlaySlots*>(child.get())) {
            return true;
        }
    }
    return false;
}

// The picture in a row carries the friend's own index as its tag, and the dot hangs under the
// picture. A missing picture or dot counts as offline, and a dot that exists must also be visible
// on the screen.
bool onlineDotShown(FriendTab& panel, int index) {
    engine::Node& row = panel.rowOf(index);
    engine::Node* picture = row.findChild(index);
    engine::Node* dot = picture ? picture->findChild(kOnlineDot) : nullptr;
    return dot && dot->isVisibleOnScreen();
}

}  // namespace

// Both players are driven from one test: turn() changes whose game is being played, and pointers
// and references taken before it belong to the other game. The ids kept in zoesId and annsRoom are
// plain numbers, so they can be compared across the turns.
TEST_F(Together, TwoPlayersConnectSeeEachOtherOnlineJoinAndDisconnect) {
    turn(zoe);
    connect("Zoë");
    EXPECT_EQ(FacebookManager::getInstance()->ownFirstName, "Zoë");
    const int zoesId = PlayerProfileManager::getInstance()->getPlayerUserID();

    turn(ann);
    connect("Ann");
    ASSERT_TRUE(FacebookManager::isLoggedIntoFacebook());
    EXPECT_EQ(FacebookManager::getInstance()->ownFirstName, "Ann");
    // Ann waits at a bingo table, where Zoë will find her.
    tap(dayMap()->cityScrollView().child(101).child(0));
    wait(1);
    tap(dayMap()->playPanel().child(1014).child(1));
    ASSERT_TRUE(waitFor([] { return dayMap() == nullptr; }, 10)) << "Play leads to the room";
    const int annsRoom = VizirClient::getInstance()->getCurrentRoomID();
    // Zero is ruled out here because otherwise the later comparison could succeed with neither
    // player in a room.
    ASSERT_NE(annsRoom, 0);
    wait(2);

    // Zoë comes back connected, while Ann still sits at her table.
    turn(zoe);
    ScrollMap& map = dayMapUp();
    ASSERT_TRUE(FacebookManager::isLoggedIntoFacebook());
    ASSERT_NE(openFriendsPanel(map), nullptr);
    shot("friends-zoe");
    FriendTab& panel = *friendsPanel();
    const int annAt = friendIndex("Ann");
    ASSERT_GE(annAt, 0) << "Ann is among Zoë's friends";
    EXPECT_TRUE(onlineDotShown(panel, annAt)) << "and online";
    // When the label is missing the expression gives 1 and the check fails instead of following a
    // null pointer. A text that begins with "(" gives 0.
    EXPECT_EQ(shown(468) ? static_cast<engine::Label*>(shown(468))->string().rfind("(", 0) : 1u, 0u);

    // Zoë opens Ann's card and joins her room.
    ASSERT_TRUE(openFriendCard(panel, annAt));
    shot("friends-card");
    tap(*shownBelow(panel, kJoin));
    ASSERT_TRUE(waitFor([] { return dayMap() == nullptr; }, 10)) << "joining leads to Ann's room";
    // This static flag stays true after a join that went through; the refused joins further down
    // must each leave it false.
    EXPECT_TRUE(FriendTab::joiningFriendRoom);
    EXPECT_EQ(VizirClient::getInstance()->getCurrentRoomID(), annsRoom);
    EXPECT_EQ(engine::MessageBox::dismissAll().size(), 0u);
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // Back on Ann's device, Zoë is a friend and online.
    turn(ann);
    ScrollMap& annsMap = dayMapUp();
    ASSERT_NE(openFriendsPanel(annsMap), nullptr);
    const int zoeAt = friendIndex("Zoë");
    ASSERT_GE(zoeAt, 0);
    EXPECT_TRUE(onlineDotShown(*friendsPanel(), zoeAt));

    // A join answer that names no city of the game is refused, and the map stays.
    ASSERT_TRUE(openFriendCard(*friendsPanel(), zoeAt));
    // Each pair fails in its own way: map 7 with a valid city, cities 99 and -1 outside the range,
    // and a map that is not a number.
    for (const auto& [map, city] : {std::pair{"7", "0"}, {"0", "99"}, {"1", "-1"}, {"x", "0"}}) {
        auto& join = VizirClient::getInstance()->friendRoomJoinInfo;
        // The answer is written straight into the client's shared join record and the panel's
        // check is called by hand, so no request to the server is needed. The record is filled
        // again on every pass.
        join.joined = true;
        join.mapid = map;
        join.cityid = city;
        friendsPanel()->scheduleCheckFriendRoomJoinData(0);
        const auto told = engine::MessageBox::dismissAll();
        ASSERT_EQ(told.size(), 1u) << map << "/" << city;
        EXPECT_EQ(told[0].title, "Unable to Join Game");
        EXPECT_EQ(told[0].text, "This user is not available!");
        EXPECT_FALSE(FriendTab::joiningFriendRoom);
    }
    wait(1);
    ASSERT_EQ(dayMap(), &annsMap) << "no room was entered";
    // The refusals must leave the card selected, because the next step taps a button on it.
    EXPECT_EQ(friendsPanel()->selected(), zoeAt);

    // Zoë's card opens her collections over the panel, which is found as it was once they close.
    tap(*shownBelow(*friendsPanel(), kCollections));
    auto album = [] {
        return engine::Engine::stage().runningScene()->findChild<Inventory>(Tags::TAG_INVENTORY);
    };
    ASSERT_TRUE(waitFor([&] { return album() != nullptr; }, 10)) << "the friend's album opens";
    EXPECT_TRUE(Inventory::openFriendInventory);
    // The client holds the friend's id as text, so Zoë's number from the start of the test is
    // converted before comparing.
    EXPECT_EQ(VizirClient::getInstance()->friendInventoryUserId, std::to_string(zoesId));
    wait(2);
    shot("friends-album-from-panel");
    EXPECT_EQ(shown(90) ? static_cast<engine::Label*>(shown(90))->string() : "", "Zoë's Collections")
        << "the album is not called the player's own";
    ASSERT_TRUE(album()->close());
    // Getting the same address back means the map was kept beneath the album and not rebuilt. That
    // is why the panel and its selection can be expected to survive.
    ASSERT_TRUE(waitFor([&] { return dayMap() == &annsMap; }, 5)) << "the album pops back to the map";
    EXPECT_FALSE(Inventory::openFriendInventory);
    ASSERT_NE(friendsPanel(), nullptr);
    EXPECT_EQ(friendsPanel()->selected(), zoeAt);
    friendsPanel()->close();
    wait(1);
    EXPECT_TRUE(ScrollMap::buttonclickAble) << "the closed panel gives the map back";

    // Ann disconnects from the player menu and goes on as a guest.
    annsMap.popOutMenuLayer();
    wait(1);
    // The menu's button handler is called directly with the Facebook button, without a touch.
    annsMap.onButtonClick(
        annsMap.playerMenu().root().child(PlayerMenu::kContainer).child(PlayerMenu::kFacebook));
    wait(1);
    auto* confirmation = annsMap.findChild<Fb_Popups>(Fb_Popups::kTag);
    ASSERT_NE(confirmation, nullptr);
    // The same popup class serves for connecting and disconnecting; a player who is logged in must
    // get the second form.
    EXPECT_FALSE(confirmation->isConnectForm());
    tap(confirmation->button(Fb_Popups::kOkButton));
    // Disconnecting leaves the day map, so annsMap is not used after this, and dayMapUp brings up
    // a map for the guest.
    ASSERT_TRUE(waitFor([] { return dayMap() == nullptr; }, 5));
    dayMapUp();
    EXPECT_FALSE(FacebookManager::isLoggedIntoFacebook());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Together, ASecondDeviceOnTheSameAccountIsTurnedAway) {
    turn(ann);
    connect("Ann");
    const int annsId = PlayerProfileManager::getInstance()->getPlayerUserID();

    // Another device of Ann's, with her account's kept session.
    const Player annsTablet{"Ann", 13};
    std::filesystem::create_directories(folder(annsTablet));
    // The copied session file is what makes the tablet start logged in, with no sign-in played.
    // The folder has to be created first, since copy_file does not make it.
    std::filesystem::copy_file(folder(ann) / "social-session", folder(annsTablet) / "social-session");
    turn(annsTablet);
    ASSERT_TRUE(FacebookManager::isLoggedIntoFacebook());
    ASSERT_TRUE(waitFor([] { return VizirClient::getInstance()->getLogginDenied(); }, 10));
    wait(1);
    const auto messages = engine::MessageBox::dismissAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error:- Logged In from multiple devices!");
    EXPECT_EQ(dayMap(), nullptr) << "the second device stays on the title";
    // The refused device must not have taken on the account's player id.
    EXPECT_NE(PlayerProfileManager::getInstance()->getPlayerUserID(), annsId);
}

TEST_F(Together, ACancelledLoginChangesNothing) {
    turn(zoe);
    ScrollMap& map = dayMapUp();
    // Kept to show, after the cancel and again after a restart, that the player is still the same
    // guest.
    const int guestId = PlayerProfileManager::getInstance()->getPlayerUserID();
    tap(map.layoutRootChild(kFriendsButton));
    wait(1);
    tap(*shown(1435));
    wait(1);
    shot("connect-confirmation");
    // OK here only leads on to the sign-in box. Nothing is connected until that box is confirmed
    // as well.
    tap(map.findChild<Fb_Popups>(Fb_Popups::kTag)->button(Fb_Popups::kOkButton));
    wait(1);
    shot("sign-in-box");
    ASSERT_NE(dialogButton("Cancel"), nullptr);
    // A name is typed before cancelling, so the test covers an abandoned entry and not just an
    // empty box.
    run("type Zoë");
    tap(*dialogButton("Cancel"));
    wait(2);
    EXPECT_EQ(dayMap(), &map) << "the map stays";
    EXPECT_FALSE(FacebookManager::isLoggedIntoFacebook());
    // The session file is what would log the player in at the next start, as the copied one does
    // in the test above.
    EXPECT_FALSE(std::filesystem::exists(folder(zoe) / "social-session")) << "no account was made";
    EXPECT_EQ(PlayerProfileManager::getInstance()->getPlayerUserID(), guestId);
    EXPECT_TRUE(engine::MessageBox::dismissAll().empty());

    // A new game starts as the same guest.
    turn(zoe);
    dayMapUp();
    EXPECT_FALSE(FacebookManager::isLoggedIntoFacebook());
    EXPECT_EQ(PlayerProfileManager::getInstance()->getPlayerUserID(), guestId);
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Together, AFriendJoinsTheOtherAtASlotMachine) {
    turn(zoe);
    connect("Zoë");

    turn(ann);
    connect("Ann");
    // Goes to the slots map directly, without playing the way there by touches.
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, false,
                                                             0, 0);
    ASSERT_TRUE(waitFor(
        [] { return engine::Engine::stage().runningScene()->findChild<Slots>(Tags::TAG_MAP_LAYER); }, 10));
    wait(1);
    Slots& slots = *engine::Engine::stage().runningScene()->findChild<Slots>(Tags::TAG_MAP_LAYER);
    tap(slots.cityButton(0));
    wait(0.8);
    const engine::Rect panelBox = slots.playPanel().worldBoundingBox();
    // The tap lands in the middle of the panel, at a height scaled by its width: 75 above the
    // lower edge for a width of 1136, and 37.5 for a width of 568. Using the width for both keeps
    // the point in place when the panel is drawn at another scale.
    tapAt({panelBox.origin.x + panelBox.size.width / 2,
           panelBox.origin.y + 75.0f / 1136.0f * panelBox.size.width});
    ASSERT_TRUE(waitFor(slotRoomUp, 15)) << "Play leads to the slot room";
    const int machine = VizirClient::getInstance()->getCurrentRoomID();
    wait(2);

    turn(zoe);
    joinFriend(dayMapUp(), "Ann");
    ASSERT_TRUE(waitFor(slotRoomUp, 15)) << "joining leads to Ann's slot room";
    // Equal room ids show that Zoë sits at Ann's own machine, not merely in a room of the same
    // kind.
    EXPECT_EQ(VizirClient::getInstance()->getCurrentRoomID(), machine);
    // These static fields say which slot city is being played. Zoë never tapped a city, so joining
    // has to leave them at Ann's choice.
    EXPECT_EQ(Slots::slotCityTag, 0);
    EXPECT_EQ(Slots::slotsImages, "Chinese New Years");
    wait(2);
    shot("joined-slots");
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(Together, TheInviteScreenChoosesFriendsWhoDoNotPlayYetAndInvitesThem) {
    turn(ann);
    ScrollMap& map = connect("Ann");
    FriendTab* panel = openFriendsPanel(map);
    ASSERT_NE(panel, nullptr);
    tap(*shownBelow(*panel, kInvite));
    // The screen is looked up on every call because it is closed and opened several times below,
    // and a kept pointer would outlive it.
    auto invite = [] {
        return engine::Engine::stage().runningScene()->findChild<Invitefriends>(Tags::TAG_INVITE_FRIENDS);
    };
    ASSERT_TRUE(waitFor([&] { return invite() && invite()->pageBuilt(); }, 6)) << "the first page comes";
    ASSERT_FALSE(FacebookManager::getInstance()->invitableFriends.empty());
    wait(1);  // the pictures

    // Three cells ticked by touch: the label counts them and Send may go.
    engine::Node& grid = *shownBelow(*invite(), kInviteGrid);
    // The cells are apart from each other, so a mix-up between a cell's place in the grid and its
    // place in the choice would show.
    for (int cell : {0, 2, 5}) {
        tap(grid.child(cell).child(kCellBox));
        wait(0.2);
    }
    shot("invite-friends");
    EXPECT_EQ(static_cast<engine::Label*>(shownBelow(*invite(), kSelectionLabel))->string(),
              "You have selected 3 Friends");
    // Both are references to the manager's own lists, so the size checks further down read the
    // current choice and not a copy.
    const auto& chosen = FacebookManager::getInstance()->inviteIds;
    const auto& invitable = FacebookManager::getInstance()->invitableFriends;
    ASSERT_EQ(chosen.size(), 3u);
    // The ids are kept in the order of ticking: the second tick was cell 2, so chosen[1] is the
    // friend at index 2.
    EXPECT_EQ(chosen[1], invitable[2].id);
    auto* send = static_cast<engine::Button*>(shownBelow(*invite(), kInviteSend));
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->isEnabled());
    tap(*send);
    wait(1);
    EXPECT_TRUE(engine::MessageBox::dismissAll().empty()) << "an invitation's outcome is only logged";

    // Closed and opened again, the choice is still the manager's, and a friend ticked again is
    // not chosen twice.
    tap(*shownBelow(*invite(), kInviteClose));
    wait(0.5);
    EXPECT_EQ(invite(), nullptr);
    EXPECT_EQ(chosen.size(), 3u);
    tap(*shownBelow(*panel, kInvite));
    ASSERT_TRUE(waitFor([&] { return invite() && invite()->pageBuilt(); }, 6));
    // Cell 2 is already among the chosen, so a list that simply appended would grow to 4 here.
    tap(shownBelow(*invite(), kInviteGrid)->child(2).child(kCellBox));
    wait(0.2);
    EXPECT_EQ(chosen.size(), 3u);
    tap(*shownBelow(*invite(), kInviteClose));
    wait(0.5);

    // The panel closed while its Invite button still presses, by its close or by Back, leaves no
    // invitations behind it.
    for (bool byBack : {false, true}) {
        // The first pass uses the panel that is still open. It closes that panel, so the second
        // pass must open a new one.
        if (byBack) {
            panel = openFriendsPanel(map);
            ASSERT_NE(panel, nullptr);
        }
        // No wait may come between this tap and the closing one. With a pause the invite screen
        // would open first, and the case tested here would not occur.
        tap(*shownBelow(*panel, kInvite));
        if (byBack) {
            run("back");
        } else {
            tap(*shownBelow(*panel, FriendTab::kClose));
        }
        wait(1);
        // The one second wait above gives a delayed opening time to happen, so both the panel and
        // the invite screen are checked only after it.
        EXPECT_EQ(engine::Engine::stage().runningScene()->findChild(FriendTab::kTag), nullptr) << byBack;
        EXPECT_EQ(invite(), nullptr) << byBack;
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
