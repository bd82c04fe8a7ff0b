// Two players on one server: they connect, find each other among their friends and online, join
// each other, and disconnect; a second device on an account is turned away, and a cancelled login
// changes nothing.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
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

#include <algorithm>

namespace {

constexpr int kFriendsButton = 61;
constexpr int kOnlineDot = 5000;
constexpr int kJoin = 572;
constexpr int kCollections = 573;

FriendTab* friendsPanel() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild<FriendTab>(FriendTab::kTag) : nullptr;
}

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

bool onlineDotShown(FriendTab& panel, int index) {
    engine::Node& row = panel.rowOf(index);
    engine::Node* picture = row.findChild(index);
    engine::Node* dot = picture ? picture->findChild(kOnlineDot) : nullptr;
    return dot && dot->isVisibleOnScreen();
}

}  // namespace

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
    EXPECT_EQ(shown(468) ? static_cast<engine::Label*>(shown(468))->string().rfind("(", 0) : 1u, 0u);

    // Zoë opens Ann's card and joins her room.
    ASSERT_TRUE(openFriendCard(panel, annAt));
    tap(*shownBelow(panel, kJoin));
    ASSERT_TRUE(waitFor([] { return dayMap() == nullptr; }, 10)) << "joining leads to Ann's room";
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

    // Zoë's card opens her collections over the panel, which is found as it was once they close.
    ASSERT_TRUE(openFriendCard(*friendsPanel(), zoeAt));
    tap(*shownBelow(*friendsPanel(), kCollections));
    auto album = [] {
        return engine::Engine::stage().runningScene()->findChild<Inventory>(Tags::TAG_INVENTORY);
    };
    ASSERT_TRUE(waitFor([&] { return album() != nullptr; }, 10)) << "the friend's album opens";
    EXPECT_TRUE(Inventory::openFriendInventory);
    EXPECT_EQ(VizirClient::getInstance()->friendInventoryUserId, std::to_string(zoesId));
    wait(2);
    shot("friends-album-from-panel");
    EXPECT_NE(shown(90) ? static_cast<engine::Label*>(shown(90))->string() : "", "My Collections")
        << "the album is not called the player's own";
    ASSERT_TRUE(album()->close());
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
    annsMap.onButtonClick(
        annsMap.playerMenu().root().child(PlayerMenu::kContainer).child(PlayerMenu::kFacebook));
    wait(1);
    auto* confirmation = annsMap.findChild<Fb_Popups>(Fb_Popups::kTag);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(confirmation->isConnectForm());
    tap(confirmation->button(Fb_Popups::kOkButton));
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
    std::filesystem::copy_file(folder(ann) / "social-session", folder(annsTablet) / "social-session");
    turn(annsTablet);
    ASSERT_TRUE(FacebookManager::isLoggedIntoFacebook());
    ASSERT_TRUE(waitFor([] { return VizirClient::getInstance()->getLogginDenied(); }, 10));
    wait(1);
    const auto messages = engine::MessageBox::dismissAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error:- Logged In from multiple devices!");
    EXPECT_EQ(dayMap(), nullptr) << "the second device stays on the title";
    EXPECT_NE(PlayerProfileManager::getInstance()->getPlayerUserID(), annsId);
}

TEST_F(Together, ACancelledLoginChangesNothing) {
    turn(zoe);
    ScrollMap& map = dayMapUp();
    const int guestId = PlayerProfileManager::getInstance()->getPlayerUserID();
    tap(map.layoutRootChild(kFriendsButton));
    wait(1);
    tap(*shown(1435));
    wait(1);
    tap(map.findChild<Fb_Popups>(Fb_Popups::kTag)->button(Fb_Popups::kOkButton));
    wait(1);
    ASSERT_NE(dialogButton("Cancel"), nullptr);
    run("type Zoë");
    tap(*dialogButton("Cancel"));
    wait(2);
    EXPECT_EQ(dayMap(), &map) << "the map stays";
    EXPECT_FALSE(FacebookManager::isLoggedIntoFacebook());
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
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, false,
                                                             0, 0);
    ASSERT_TRUE(waitFor(
        [] { return engine::Engine::stage().runningScene()->findChild<Slots>(Tags::TAG_MAP_LAYER); }, 10));
    wait(1);
    Slots& slots = *engine::Engine::stage().runningScene()->findChild<Slots>(Tags::TAG_MAP_LAYER);
    tap(slots.cityButton(0));
    wait(0.8);
    const engine::Rect panelBox = slots.playPanel().worldBoundingBox();
    tapAt({panelBox.origin.x + panelBox.size.width / 2,
           panelBox.origin.y + 75.0f / 1136.0f * panelBox.size.width});
    ASSERT_TRUE(waitFor(slotRoomUp, 15)) << "Play leads to the slot room";
    const int machine = VizirClient::getInstance()->getCurrentRoomID();
    wait(2);

    turn(zoe);
    joinFriend(dayMapUp(), "Ann");
    ASSERT_TRUE(waitFor(slotRoomUp, 15)) << "joining leads to Ann's slot room";
    EXPECT_EQ(VizirClient::getInstance()->getCurrentRoomID(), machine);
    EXPECT_EQ(Slots::slotCityTag, 0);
    EXPECT_EQ(Slots::slotsImages, "Chinese New Years");
    wait(2);
    shot("joined-slots");
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
