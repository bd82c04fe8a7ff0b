// The city rules and the collections: read from the server's text, turned into records, changed
// when cards are won, collections completed and items gifted.

#include "engine/platform/MessageBox.h"
#include "game/core/CityDataManager.h"
#include "game/support/GameFixture.h"
#include "game/support/Plists.h"

using CitiesItems::CITYDATA;

// Feeds server answers in as text and reads back the records the manager makes of them. Records
// are addressed by index within the map that was loaded last, so a test loads a map before it asks
// for city 0.
class CityData : public GameFixture {
  protected:
    CityDataManager& data() { return *CityDataManager::getInstance(); }
    /// Stores the collections as the player's own, as their answer does.
    void own(const std::string& text) {
        // Goes through the client's answer handling instead of filling the manager directly, so
        // parsing and the flag for an arrived update are covered as well.
        client().ShortResponseData("FETCH_CITIES_GAME_PLAY_DATA_PLIST", text);
    }
    // Two steps in a fixed order: the first turns the stored collections of one map into the
    // current records, the second hands those records out as a list.
    std::vector<CitiesItems::CITYINVENTORYDATA> load(CityDataManager::MAPNAME map) {
        data().loadMapAssetsInfoData(map, CityDataManager::OWNER_SELF);
        std::vector<CitiesItems::CITYINVENTORYDATA> list;
        data().loadCitiesInventoryInfo(list, CityDataManager::OWNER_SELF);
        return list;
    }
    std::vector<int> counts(int city) {
        std::vector<int> out;
        for (const auto& item : data().getCityData(city).InventoryItems) {
            out.push_back(item.ItemCount);
        }
        return out;
    }
};

// A city is looked up in lower case and without a file extension, but spaces count: "Hong Kong"
// finds the first entry and "hongKong.png" the second. Numbers may arrive as integers or as
// strings.
TEST_F(CityData, RulesByCityAndBySpecialMap) {
    client().ShortResponseData("FETCH_CITIES_DATA_PLIST", plists::document(R"(
        <key>hong kong</key><dict><key>xpPerDaub</key><integer>10</integer><key>costPerCard</key><string>25</string>
            <key>unlockATLevel</key><integer>4</integer></dict>
        <key>hongkong</key><dict><key>costPerCard</key><integer>99</integer></dict>
        <key>vip</key><dict><key>costPerCard</key><integer>500</integer><key>unlockATLevel</key><string>1, 5, 10</string></dict>
        <key>slots</key><dict><key>maxBetAmount</key><integer>1000</integer><key>unlockATLevel</key><string>3 7</string></dict>)"));
    CITYDATA city;
    data().loadCityGamePlayData("Hong Kong", city);
    EXPECT_EQ(city.xpPerDaub, 10);
    EXPECT_EQ(city.costPerCard, 25);
    EXPECT_EQ(city.unlockATLevel, 4);
    // Loading into the same record overwrites the earlier 10 with 0, so nothing of the previous
    // city lingers.
    data().loadCityGamePlayData("hongKong.png", city);
    EXPECT_EQ(city.costPerCard, 99);
    EXPECT_EQ(city.xpPerDaub, 0) << "a missing key reads as 0";

    CITYDATA vip;
    vip.unlockATLevel = 8;
    data().loadCityGamePlayData("VIP", vip);
    // The second load appends to the level list instead of replacing it, which is why 1, 5, 10 is
    // expected twice. A caller that reuses a record has to reckon with that.
    data().loadCityGamePlayData("vip", vip);
    EXPECT_EQ(vip.costPerCard, 500);
    EXPECT_EQ(vip.unlockATLevel, 8) << "a special map leaves the city's level";
    EXPECT_EQ(vip.vipUnlockLevels, (std::vector<int>{1, 5, 10, 1, 5, 10}));
    CITYDATA slots;
    // The slots entry has no costPerCard, and the 3 set here survives: a special map fills in only
    // its own fields, whereas an ordinary city resets missing ones to 0.
    slots.costPerCard = 3;
    data().loadCityGamePlayData("slots", slots);
    EXPECT_EQ(slots.maxBetAmount, 1000);
    EXPECT_EQ(slots.costPerCard, 3);
    EXPECT_EQ(slots.slotsUnlockLevels, (std::vector<int>{3, 7}));
}

// Reading stops at the first thing that does not fit, and the numbers before it are kept. One
// comma may directly follow a number and spaces may precede the next, so "1, 5, 10" is read in
// full, but "4 ,5" ends at the comma after the space and "2,,3" at the second comma. A number too
// large for an int adds nothing.
TEST_F(CityData, LevelLists) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    for (const Case& c :
         {Case{"1, 5, 10", {1, 5, 10}}, Case{"3 7", {3, 7}}, Case{"2,,3", {2}}, Case{"4 ,5", {4}},
          Case{"", {}}, Case{"-2,+3", {-2, 3}}, Case{"99999999999", {}}, Case{"7x", {7}}}) {
        std::vector<int> levels;
        CityDataManager::parseStringIntoArray(c.text, levels);
        EXPECT_EQ(levels, c.levels) << c.text;
    }
}

// The unlocked mark comes in several forms: integer 1, true and the string "1" count as unlocked,
// integer 0 and false do not, which makes three of five. The count is separate from the mark, so
// the locked item at index 3 still reports 2. An index out of range gives 0 or an empty record.
TEST_F(CityData, CollectionsBecomeRecordsOfTheLoadedMap) {
    own(plists::collections({{"Vizir",
                              {{"chicago",
                                "Chicago_items/",
                                {{1, "<integer>1</integer>", "a"},
                                 {0, "<true/>", "b"},
                                 {0, "<string>1</string>", "c"},
                                 {2, "<integer>0</integer>", "d"},
                                 {0, "<false/>", "e"}}}}}}));
    EXPECT_TRUE(client().getGotUpdateFromServer());
    auto cities = load(CityDataManager::MAP_VIZIR);
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0].CityName, "chicago");
    EXPECT_EQ(data().totalUnlockedItemsInCity(0), 3);
    EXPECT_EQ(data().getInventoryItemValueCount(0, 3), 2);
    EXPECT_EQ(data().getInventoryItemValueCount(0, 99), 0);
    EXPECT_EQ(data().getCityData(-1).CityName, "");

    // The answer held no Vip map. Loading it reports the problem and leaves the list empty, so the
    // Vizir cities do not pass for those of another map.
    EXPECT_TRUE(load(CityDataManager::MAP_VIP).empty());
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Restart the Game!!! | Can't load Assets Data "});
    EXPECT_TRUE(data().ownCityList().empty());
}

// Own and friend's collections arrive under the same request name, so the client keeps one request
// out at a time and files each answer by the request it belongs to. Asking twice for friend 9
// while waiting does not send anything extra.
TEST_F(CityData, AFriendsCollectionsNeverReplaceTheOwnNorTheReverse) {
    VizirClient& c = client();
    const std::string mine = plists::collections({{"Vizir", {{"mine", "m/", plists::items({1})}}}});
    const std::string theirs = plists::collections({{"Vizir", {{"theirs", "t/", plists::items({2})}}}});
    // The friends tab asks for a friend while the sign-in's own request is still on its way.
    c.fetchCitiesInventoryPlayDataFromServer("");
    c.fetchCitiesInventoryPlayDataFromServer("9");
    c.fetchCitiesInventoryPlayDataFromServer("9");
    EXPECT_EQ(sent("FETCH_CITIES_GAME_PLAY_DATA_PLIST"), 1);
    answer("FETCH_CITIES_GAME_PLAY_DATA_PLIST", 200, mine);
    EXPECT_TRUE(c.getGotUpdateFromServer());
    EXPECT_FALSE(c.getFriendInventoryFetchedSucess());
    EXPECT_EQ(load(CityDataManager::MAP_VIZIR).at(0).CityName, "mine");
    EXPECT_EQ(sent("FETCH_CITIES_GAME_PLAY_DATA_PLIST"), 2) << "the friend's request went after";
    EXPECT_TRUE(last("FETCH_CITIES_GAME_PLAY_DATA_PLIST").request.body == "userid=9");

    // Lowered so that the checks below can tell a new own answer from the one that has already
    // come.
    c.setGotUpdateFromServer(false);
    c.fetchCitiesInventoryPlayDataFromServer("");  // and now an own request while the friend's is out
    answer("FETCH_CITIES_GAME_PLAY_DATA_PLIST", 200, theirs);
    EXPECT_TRUE(c.getFriendInventoryFetchedSucess());
    EXPECT_FALSE(c.getGotUpdateFromServer());
    EXPECT_EQ(load(CityDataManager::MAP_VIZIR).at(0).CityName, "mine");
    data().loadMapAssetsInfoData(CityDataManager::MAP_VIZIR, CityDataManager::OWNER_FRIEND);
    std::vector<CitiesItems::CITYINVENTORYDATA> friendCities;
    data().loadCitiesInventoryInfo(friendCities, CityDataManager::OWNER_FRIEND);
    EXPECT_EQ(friendCities.at(0).CityName, "theirs");
    // With the friend's answer in, the waiting own request has had its turn, so this text counts
    // as the player's and raises the own flag.
    answer("FETCH_CITIES_GAME_PLAY_DATA_PLIST", 200, mine);
    EXPECT_TRUE(c.getGotUpdateFromServer());
}

// The broken texts are an empty one, plain words, a list cut off midway and a well-formed list
// whose root is an array instead of a dictionary. Each is sent as collections and as city rules,
// and the data held before must survive both.
TEST_F(CityData, UnreadableTextKeepsWhatIsHeldAndDoesNotCountAsArrived) {
    VizirClient& c = client();
    own(plists::collections({{"Vizir", {{"chicago", "c/", plists::items({1})}}}}));
    client().ShortResponseData("FETCH_CITIES_DATA_PLIST", plists::document("<key>chicago</key><dict/>"));
    // The good answer above raised the flag, so it has to be lowered before the broken ones can
    // show that they leave it alone.
    c.setGotUpdateFromServer(false);
    for (const char* broken : {"", "not a list", "<plist><dict><key>a</key>", "<plist><array/></plist>"}) {
        own(broken);
        client().ShortResponseData("FETCH_CITIES_DATA_PLIST", broken);
    }
    EXPECT_FALSE(c.getGotUpdateFromServer());
    EXPECT_TRUE(data().verifyDataAvailablity());
    EXPECT_EQ(load(CityDataManager::MAP_VIZIR).size(), 1u);
}

// Winning a card takes item 0 from 0 to 1 and unlocks it. The change is made in the stored
// collections, so CompletionCount stays 2 and even a key the records do not know is kept. A
// missing CompletionReward reads as 0, and an item or city out of range is refused with false.
TEST_F(CityData, ACardWonCountsAndUnlocksAndKeepsTheCounters) {
    own(plists::collections(
        {{"Vizir",
          {{"chicago", "c/", plists::items({0, 5}),
            "<key>CompletionCount</key><integer>2</integer><key>Other</key><string>kept</string>"}}}}));
    load(CityDataManager::MAP_VIZIR);
    EXPECT_TRUE(data().saveInventoryCardCount(0, 0));
    const auto city = data().getCityData(0);
    EXPECT_EQ(city.InventoryItems[0].ItemCount, 1);
    EXPECT_TRUE(city.InventoryItems[0].ItemUnlocked);
    EXPECT_EQ(city.CompletionCount, 2);
    EXPECT_EQ(city.CompletionReward, 0);
    const auto& raw = data().ownCollectionsData.at("MapName")["Vizir"].asVector().at(0);
    EXPECT_EQ(raw["Other"].asString(), "kept");
    EXPECT_FALSE(data().saveInventoryCardCount(0, 12));
    EXPECT_FALSE(data().saveInventoryCardCount(3, 0));
}

// On the Vizir map each item gives up one card, so 3 becomes 2, 1 becomes 0 and 0 stays 0, and the
// items remain unlocked. On the Vip map the collection starts afresh: spare cards are lost, so 3
// also becomes 0, and every item is locked again. Both count one completion.
TEST_F(CityData, ACompletionTakesOneCardOfEachOnTheDayMapAndStartsAgainElsewhere) {
    own(plists::collections(
        {{"Vizir", {{"chicago", "c/", plists::items({3, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1})}}},
         {"Vip", {{"Burlesque", "b/", plists::items({3, 1})}}}}));
    load(CityDataManager::MAP_VIZIR);
    data().saveDeductInventoryCardAtOnce(0);
    EXPECT_EQ(counts(0), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data().totalUnlockedItemsInCity(0), 12);
    EXPECT_EQ(data().getCityData(0).CompletionCount, 1);
    EXPECT_EQ(data().getCityData(0).CompletionReward, 1);

    // The map is selected as well as loaded before the deduction, so that both agree on which
    // collection is completed.
    data().setSelectedMapTag(CityDataManager::MAP_VIP);
    load(CityDataManager::MAP_VIP);
    data().saveDeductInventoryCardAtOnce(0);
    EXPECT_EQ(counts(0), std::vector<int>(12, 0));
    EXPECT_EQ(data().totalUnlockedItemsInCity(0), 0);
    EXPECT_EQ(data().getCityData(0).CompletionCount, 1);
}

// The last argument is the change in cards: -1 gives one away and 2 adds two. Giving away the last
// card leaves the item unlocked.
TEST_F(CityData, AGiftMovesCardsOnItsMapAndCompletesNothing) {
    own(plists::collections({{"Vizir", {{"chicago", "c/", plists::items({1})}}},
                             {"Highroller", {{"Zodiac", "z/", plists::items({0, 4})}}}}));
    data().setSelectedMapTag(CityDataManager::MAP_VIZIR);
    load(CityDataManager::MAP_VIZIR);
    data().saveItemsIntoCache(CityDataManager::MAP_VIZIR, 0, 0, -1);
    EXPECT_EQ(data().getCityData(0).InventoryItems[0].ItemCount, 0);
    EXPECT_TRUE(data().getCityData(0).InventoryItems[0].ItemUnlocked);
    data().saveItemsIntoCache(CityDataManager::MAP_VIZIR, 0, 0, -1);
    EXPECT_EQ(data().getCityData(0).InventoryItems[0].ItemCount, 0) << "never below 0";
    EXPECT_EQ(data().getCityData(0).CompletionCount, 0) << "a gift completes no collection";
    EXPECT_EQ(data().getCityData(0).CompletionReward, 0);

    // Item 1 goes from 4 to 6 on a map that is not the selected one. Saving brings the selected
    // map's records back, so the Highroller map must be loaded before the new count can be read.
    data().saveItemsIntoCache(CityDataManager::MAP_HIGHROLLER, 0, 1, 2);
    EXPECT_EQ(data().getCityData(0).CityName, "chicago") << "the selected map is loaded again";
    load(CityDataManager::MAP_HIGHROLLER);
    EXPECT_EQ(data().getCityData(0).InventoryItems[1].ItemCount, 6);
    EXPECT_EQ(data().getCityData(0).CompletionCount, 0);
}
