// Gifts between two players on one server: Ann sends each kind from the gift centre and an item
// card from a collection, Zoë accepts them all at once, is credited once, and finds the same after
// a fresh sign-in.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CheckBox.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/maps/ScrollMap.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftCenter.h"
#include "game/social/SendGift.h"

#include <numeric>

namespace {

constexpr int kGiftButton = 201;
constexpr int kSendTab = 4;
constexpr int kFriendPanels = 679, kPanelBox = 1;
constexpr int kViewMore = 154;
constexpr int kSend = 3715, kClose = 1068;
constexpr int kInboxList = 363;
constexpr int kChicago = 0;
constexpr int kHeldItem = 5;

engine::Scene& scene() {
    return *engine::Engine::stage().runningScene();
}

SendGift* sendPanel() {
    return scene().findChild<SendGift>(Tags::TAG_GIFT_POPUP);
}

int ownedPowers() {
    int total = 0;
    for (const PowerEntry& entry : PowerManager::getInstance()->getAvailablePowerUps()) {
        total += entry ? entry->getTotalAvailableCount() : 0;
    }
    return total;
}

/// The senders' rows the inbox shows.
int inboxRows(GiftCenter& centre) {
    auto* list = Together::shownBelow(centre.root(), kInboxList);
    if (!list) {
        return 0;
    }
    int rows = 0;
    for (const engine::NodePtr& child : list->lookupChildren()) {
        rows += child->isVisible() && child->tag() == 50 ? 1 : 0;
    }
    return rows;
}

}  // namespace

class GiftsTogether : public Together {
  protected:
    /// Ticks the friend of that name on the send panel's page and presses Send.
    void sendTo(const std::string& name) {
        SendGift* panel = sendPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(waitFor(
            [] {
                const auto& friends = FacebookManager::getInstance()->installedFriends;
                return !friends.empty();
            },
            5));
        wait(0.5);
        const auto& friends = FacebookManager::getInstance()->installedFriends;
        int index = -1;
        for (std::size_t i = 0; i < friends.size(); ++i) {
            index = friends[i].name == name ? static_cast<int>(i) : index;
        }
        ASSERT_GE(index, 0) << name << " is a friend";
        ASSERT_LT(index, SendGift::kPanelsPerPage);
        engine::Node& friendPanel = shownBelow(*panel, kFriendPanels)->child(index);
        tap(friendPanel);
        wait(0.2);

        ASSERT_EQ(panel->selected(), std::vector<int>{index});
        shot("send-ticked");
        tap(*shownBelow(*panel, kSend));
        wait(1);
    }

    void openSendPage(ScrollMap& map) {
        tap(map.layoutRootChild(kGiftButton));
        wait(2);
        ASSERT_TRUE(map.giftCenter().isVisible());
        tap(*shownBelow(map.giftCenter().root(), kSendTab));
        wait(0.5);
        shot("gift-centre-send-page");
    }

    void closeSendPanel() {
        tap(*shownBelow(*sendPanel(), kClose));
        wait(0.5);
    }
};

TEST_F(GiftsTogether, EachKindOfGiftReachesTheFriendAndIsCreditedOnce) {
    turn(zoe);
    connect("Zoë");

    const std::string zoesSocialId = FacebookManager::getInstance()->socialUserId;

    turn(ann);
    ScrollMap& map = connect("Ann");
    const int annsId = PlayerProfileManager::getInstance()->getPlayerUserID();
    const std::string annsSocialId = FacebookManager::getInstance()->socialUserId;
    // Ann has won two cards of a Chicago item.
    auto* client = VizirClient::getInstance();
    auto* cities = CityDataManager::getInstance();
    for (int card = 0; card < 2; ++card) {
        cities->saveInventoryCardCount(kChicago, kHeldItem);
        client->syncCitiesInventoryPlayDataToServer(kHeldItem, 1, CityDataManager::MAP_VIZIR, kChicago,
                                                    false);
    }
    wait(1);
    ASSERT_EQ(cities->getInventoryItemValueCount(kChicago, kHeldItem), 2);

    openSendPage(map);
    for (int button : {1122, 1124, 1125}) {
        tap(*shownBelow(map.giftCenter().root(), button));
        wait(0.5);
        sendTo("Zoë");
        shot("send-" + std::to_string(button));
        const auto told = engine::MessageBox::dismissAll();
        ASSERT_EQ(told.size(), 1u) << "gift " << button;
        EXPECT_EQ(told[0].title, "Gift Sent to Friends");
        closeSendPanel();
    }

    // Once the server has said so, a free gift sent waits its hours.
    wait(11);
    tap(*shownBelow(map.giftCenter().root(), 1122));
    wait(0.5);
    auto waiting = engine::MessageBox::dismissAll();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].text, "Only can be gifted every 6 Hours !!");
    EXPECT_EQ(sendPanel(), nullptr);

    // The item, from its collection: two cards held, so three sends give two.
    SceneManager::GameSceneManager::getInstance()->giftCenterLazyLoadTexture(
        {cities->getCityData(kChicago).CityName}, [] {});
    wait(0.5);
    scene().addChild(SendGift::initWthCityData(kChicago, kHeldItem, SendGift::GIFT_ITEM), 1,
                     Tags::TAG_GIFT_POPUP);
    wait(0.5);
    std::vector<engine::MessageBoxEntry> told;
    for (int send = 0; send < 3; ++send) {
        sendTo("Zoë");
        for (const auto& box : engine::MessageBox::dismissAll()) {
            told.push_back(box);
        }
    }
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].title, "Gift Sent to Friends");
    EXPECT_EQ(told[1].title, "Gift Sent to Friends");
    EXPECT_EQ(told[2].title, "No More items left");
    EXPECT_EQ(told[2].text, "Sent to 0 Friends only");
    EXPECT_EQ(sendPanel()->itemsLeft(), 0);
    EXPECT_EQ(cities->getInventoryItemValueCount(kChicago, kHeldItem), 0);
    closeSendPanel();
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // Zoë's turn: one row, Ann's, that the accept button empties.
    turn(zoe);
    ScrollMap& zoesMap = dayMapUp();
    wait(11);  // the periodic sync brings the gifts
    auto* profile = PlayerProfileManager::getInstance();
    const int chips = profile->getVizirCredits();
    const int powers = ownedPowers();
    const int powerCount = profile->getPowerUpCount();
    CityDataManager::getInstance()->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR,
                                                          CityDataManager::OWNER_SELF);
    std::vector<CitiesItems::CITYINVENTORYDATA> own;
    CityDataManager::getInstance()->loadCitiesInventoryInfo(own, CityDataManager::OWNER_SELF);
    const int cards = CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, kHeldItem);

    tap(zoesMap.layoutRootChild(kGiftButton));
    wait(2);
    GiftCenter& centre = zoesMap.giftCenter();
    ASSERT_TRUE(centre.isVisible());
    ASSERT_EQ(inboxRows(centre), 1);
    shot("inbox");
    engine::Node* accept = shownBelow(centre.root(), 200);
    ASSERT_NE(accept, nullptr);
    // A second press before the answer asks nothing more and credits nothing more.
    run("latency 0.5");
    tap(*accept);
    tap(*accept);
    wait(2);
    run("latency 0");
    EXPECT_EQ(profile->getVizirCredits(), chips + 3) << "one chip and two chips";
    EXPECT_EQ(ownedPowers(), powers + 3);
    EXPECT_EQ(profile->getPowerUpCount(), powerCount + 3);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, kHeldItem), cards + 2);
    EXPECT_EQ(inboxRows(centre), 0);
    shot("inbox-empty");

    // Opened again before the next sync, the inbox has nothing left to credit.
    zoesMap.onButtonClick(centre.closeButton());
    wait(0.5);
    tap(zoesMap.layoutRootChild(kGiftButton));
    wait(2);
    EXPECT_EQ(inboxRows(centre), 0);
    wait(12);  // a sync
    EXPECT_EQ(profile->getVizirCredits(), chips + 3);

    // Meanwhile Ann sends a card of Chicago's first item, which may be given freely.
    engine::HttpRequest gift;
    gift.method = engine::HttpRequest::Method::Post;
    gift.url = "http://127.0.0.1:8084/Api/Gift/PostSendGift";
    gift.body = "senderId=" + std::to_string(annsId) + "&recieverId=" + zoesSocialId +
                "&mapId=0&cityId=0&itemId=0&qty=1&type=GIFT&coins=0&powerup=";
    ASSERT_EQ(server->handle(gift).status, 200);
    wait(11);
    const int firstItem = CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 0);
    zoesMap.onButtonClick(centre.closeButton());
    wait(0.5);
    tap(zoesMap.layoutRootChild(kGiftButton));
    wait(2);
    ASSERT_EQ(inboxRows(centre), 1) << "an inbox that was empty shows a later gift";
    // The answer to the earlier acceptance credits nothing now, and a sync that comes before this
    // one's answer, without the gift, loses nothing. A gift Ann sends once the server has taken
    // the others is not among them: it waits for its own acceptance.
    const int secondItem = CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 1);
    run("latency 1");
    tap(*shownBelow(centre.root(), 200));
    gift.body = "senderId=" + std::to_string(annsId) + "&recieverId=" + zoesSocialId +
                "&mapId=0&cityId=0&itemId=1&qty=1&type=GIFT&coins=0&powerup=";
    ASSERT_EQ(server->handle(gift).status, 200);
    run("latency 0");
    VizirClient::getInstance()->callGiftDailyNotificationAPI();
    wait(0.5);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 0), firstItem)
        << "credited only once the server has accepted";
    ASSERT_EQ(VizirClient::getInstance()->receivedGifts.size(), 1u) << "the sync came first";
    EXPECT_EQ(VizirClient::getInstance()->receivedGifts[0].itemId, 1);
    wait(1.5);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 0), firstItem + 1);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 1), secondItem)
        << "the later gift is not credited with the others";
    EXPECT_EQ(profile->getVizirCredits(), chips + 3);
    zoesMap.onButtonClick(centre.closeButton());
    wait(0.5);
    tap(zoesMap.layoutRootChild(kGiftButton));
    wait(2);
    ASSERT_EQ(inboxRows(centre), 1) << "the later gift waits in the inbox";
    // An answer left behind by a screen that has gone, to an acceptance of other gifts, is not
    // taken for this one's.
    VizirClient::getInstance()->giftAcceptAnswers.push_back(
        {.senderId = annsSocialId, .accepted = true, .listed = true, .giftIds = {987654}});
    tap(*shownBelow(centre.root(), 200));
    wait(1);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 1), secondItem + 1);
    EXPECT_EQ(inboxRows(centre), 0);
    const int shownChips = profile->getVizirCredits();
    const int shownPowers = ownedPowers();
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // A fresh sign-in agrees with what the screens showed.
    turn(zoe);
    dayMapUp();
    EXPECT_EQ(PlayerProfileManager::getInstance()->getVizirCredits(), shownChips);
    EXPECT_EQ(ownedPowers(), shownPowers);
    CityDataManager::getInstance()->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR,
                                                          CityDataManager::OWNER_SELF);
    own.clear();
    CityDataManager::getInstance()->loadCitiesInventoryInfo(own, CityDataManager::OWNER_SELF);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, kHeldItem), cards + 2);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 0), firstItem + 1);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, 1), secondItem + 1);

    // And Ann's: the cards she gave are gone, and her free gifts still wait their hours.
    turn(ann);
    dayMapUp();
    wait(11);
    CityDataManager::getInstance()->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR,
                                                          CityDataManager::OWNER_SELF);
    own.clear();
    CityDataManager::getInstance()->loadCitiesInventoryInfo(own, CityDataManager::OWNER_SELF);
    EXPECT_EQ(CityDataManager::getInstance()->getInventoryItemValueCount(kChicago, kHeldItem), 0);
    EXPECT_FALSE(VizirClient::getInstance()->getCoin1AvailableToGift());
    EXPECT_FALSE(VizirClient::getInstance()->getPowersAvailableToGift());
}

TEST_F(GiftsTogether, ATickStandsForAFriendOfThePageShownAndGoesWithThePage) {
    turn(ann);
    connect("Ann");
    // Twenty-five friends: a full page and five on the next.
    auto& friends = FacebookManager::getInstance()->installedFriends;
    ASSERT_FALSE(friends.empty());
    for (std::size_t i = 0; friends.size() < 25; ++i) {
        friends.push_back(friends[i]);
    }
    scene().addChild(SendGift::initWthCityData(0, 0, SendGift::GIFT_ONE_CREDIT), 1, Tags::TAG_GIFT_POPUP);
    wait(1);
    SendGift* panel = sendPanel();
    ASSERT_NE(panel, nullptr);
    engine::Node& panels = *shownBelow(*panel, kFriendPanels);
    tap(panels.child(3));
    wait(0.2);
    ASSERT_EQ(panel->selected(), std::vector<int>{3});

    tap(*shownBelow(*panel, kViewMore));
    wait(1);
    EXPECT_TRUE(panel->selected().empty()) << "the tick named a friend of the page gone";
    EXPECT_FALSE(static_cast<engine::CheckBox&>(panels.child(3).child(kPanelBox)).isSelected());
    tap(panels.child(2));
    tap(panels.child(7));  // past the end of the list: nobody to tick
    wait(0.2);
    EXPECT_EQ(panel->selected(), std::vector<int>{2});
    shot("send-second-page");

    tap(*shownBelow(*panel, kViewMore));
    wait(0.5);
    const auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Showing All Friends.");
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
