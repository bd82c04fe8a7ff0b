// The scene switcher: what each target loads, when the switch completes, and the two loaders
// that fetch sheets on demand.

#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/common/ConnectingCircle.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/maps/AdultMap.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Slots.h"
#include "game/social/FriendTab.h"
#include "game/support/DrawingFixture.h"
#include "game/support/Plists.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"

using SceneManager::GameSceneManager;

// Drives loadScene and the two on-demand loaders, and checks which screen the stage ends up
// showing. A sheet set up with registered causes no wait, while one supplied through sheetFile
// keeps the switcher loading until settle has run. A switch therefore has two parts: the sheets
// are gathered first, and then the stage replaces its running scene. City data takes its own path,
// through a collections answer and then loadMapAssetsInfoData, before a target can look up its
// city.
class SceneSwitcher : public DrawingFixture {
  protected:
    // These two are static and outlive a test, so a friend's room or city index left by an earlier
    // one would otherwise steer the next switch.
    void SetUp() override {
        DrawingFixture::SetUp();
        FriendTab::joiningFriendRoom = false;
        ScrollMap::cityTag = 0;
    }
    GameSceneManager& switcher() { return *client().sceneManager; }

    // Takes the first child of the running scene as the screen on show. A missing scene, an empty
    // one or a screen of another type all give false, so it can be asked at any point of a switch.
    template <class T>
    bool showing() {
        engine::Scene* scene = stage.runningScene();
        return scene && !scene->children().empty() && dynamic_cast<T*>(scene->children().front().get());
    }
    // Only delivers the collections; a test must still call loadMapAssetsInfoData to make them the
    // current city list.
    void ownCollections(const std::string& mapKey, const std::vector<plists::City>& cities) {
        client().ShortResponseData("FETCH_CITIES_GAME_PLAY_DATA_PLIST",
                                   plists::collections({{mapKey, cities}}));
    }
};

TEST_F(SceneSwitcher, ADayMapWhoseSheetsAreThereSwitchesWithinTheCall) {
    // The map needs seven sheets, numbered 0 to 6. With all of them registered nothing is left to
    // wait for.
    for (int i = 0; i < 7; ++i) {
        registered("bg/bg_Items-" + std::to_string(i), ".jpg");
    }
    switcher().loadScene(GameSceneManager::VIZIR_MAP, false, 0, 0);
    EXPECT_FALSE(switcher().isLoading);
    EXPECT_NE(stage.runningScene()->findChild(ConnectingCircle::kTag), nullptr)
        << "the circle is on the scene left";
    // Loading ended within the call, but the stage swaps scenes on its next tick, so the new map
    // can be checked only after this.
    stage.tick(0);
    EXPECT_TRUE(showing<ScrollMap>());
    EXPECT_EQ(MenuUp::mapName, "daymap");
    EXPECT_FALSE(stage.isInTransition());
}

TEST_F(SceneSwitcher, ASwitchWaitsForItsLastSheetAndDropsRequestsMeanwhile) {
    // Six of the seven sheets are ready, which gives the count of 6 below and leaves just the last
    // one to wait for.
    for (int i = 0; i < 6; ++i) {
        registered("bg/bg_Items-" + std::to_string(i), ".jpg");
    }
    sheetFile("bg/bg_Items-6", ".jpg");
    sheetFile("adultmap_bg/adult_bg", ".jpg");
    switcher().loadScene(GameSceneManager::VIZIR_MAP, true, 0, 0);
    EXPECT_TRUE(switcher().isLoading);
    EXPECT_EQ(switcher().vizirMapLoadedCount, 6);
    // A request made while loading is dropped, not queued: the target stays VIZIR_MAP and the
    // parameter stays 0 instead of 5.
    switcher().loadScene(GameSceneManager::VIP_MAP, false, 5, 0);
    EXPECT_EQ(switcher().currentScene, GameSceneManager::VIZIR_MAP);
    EXPECT_EQ(switcher().sceneParam, 0);
    settle();
    EXPECT_TRUE(showing<ScrollMap>());
    // The second argument of loadScene asks for the transition; the day map test passes false and
    // gets none.
    EXPECT_TRUE(stage.isInTransition());
    EXPECT_TRUE(engine::FrameStore::shared().hasSheet("bg/bg_Items-6.plist"));

    // The same target is accepted now that the first switch has finished.
    switcher().loadScene(GameSceneManager::VIP_MAP, false, 0, 0);
    settle();
    EXPECT_TRUE(showing<AdultMap>());
    EXPECT_EQ(ScrollMap::cityName, "Burlesque-bg.png");
    EXPECT_EQ(MenuUp::mapName, "adult");
    EXPECT_EQ(CityDataManager::getInstance()->getSelectedMapTag(), CityDataManager::MAP_VIP);
    EXPECT_EQ(CityDataManager::getInstance()->getSelectedInvontoryMapTag(), CityDataManager::MAP_VIP);
}

TEST_F(SceneSwitcher, TheRoomLoadsItsSheetsAndTheCitysCollection) {
    // With the room's two common sheets registered, the city's own sheet is the only one that can
    // hold the switch up.
    registered("win_situation/win_situation/win_situations");
    registered("VizirBall/VizirBall");
    sheetFile("Cities_Items/Paris_items/Paris_items");
    ownCollections("Vizir", {{"chicago", "c/", {}}, {"paris", "p/", {}}});
    CityDataManager::getInstance()->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR,
                                                          CityDataManager::OWNER_SELF);
    // Index 1 is the second city of the list, paris.
    ScrollMap::cityTag = 1;
    switcher().loadScene(GameSceneManager::PLAY_VIZIR, false, 0, 0);
    EXPECT_TRUE(switcher().isLoading);
    EXPECT_EQ(switcher().currentCollection.CityName, "paris");
    settle();
    EXPECT_TRUE(showing<PlayVizir>());
    EXPECT_TRUE(engine::FrameStore::shared().hasSheet("Cities_Items/Paris_items/Paris_items.plist"));
}

TEST_F(SceneSwitcher, SwitchesThatHaveNothingToWaitForStillComplete) {
    registered("win_situation/win_situation/win_situations");
    registered("VizirBall/VizirBall");
    auto* data = CityDataManager::getInstance();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        GameSceneManager::SCENE_STACK target;
        std::function<bool()> arrived;
    };
    // The cases run in this order on one fixture and lean on each other: the city list loaded by
    // the first is still in place for those after it, and static values stay until a case changes
    // them. Each one would leave the switcher loading for good if completion depended on a sheet
    // arriving.
    const Case cases[] = {
        {"a city in no sheet table",
         [&] {
             ownCollections("Vizir", {{"atlantis", "a/", {}}});
             data->loadMapAssetsInfoData(CityDataManager::MAP_VIZIR, CityDataManager::OWNER_SELF);
         },
         GameSceneManager::PLAY_VIZIR, [&] { return showing<PlayVizir>(); }},
        {"a city index outside the list", [&] { ScrollMap::cityTag = 7; }, GameSceneManager::PLAY_VIZIR,
         [&] { return showing<PlayVizir>(); }},
        {"a friend's room in the limited city",
         [&] {
             // Brings the index back from the 7 set by the case before.
             ScrollMap::cityTag = 0;
             FriendTab::joiningFriendRoom = true;
             data->setSelectedMapTag(CityDataManager::MAP_LIMITED);
         },
         GameSceneManager::PLAY_VIZIR, [&] { return showing<PlayVizir>(); }},
        {"results on the slots map",
         [&] {
             // Lowers the flag raised by the friend's room case.
             FriendTab::joiningFriendRoom = false;
             data->setSelectedMapTag(CityDataManager::MAP_SLOTS);
         },
         GameSceneManager::GAME_OVER, [&] { return showing<GameOver>(); }},
        {"a slot city in no sheet table", [&] { Slots::slotsCity = "chinesenewyears.png"; },
         GameSceneManager::PLAY_SLOTS, [&] { return showing<PlaySlots>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        switcher().loadScene(c.target, true, 0, 0);
        settle();
        EXPECT_FALSE(switcher().isLoading);
        EXPECT_TRUE(c.arrived());
        // Empties the queue so that messages do not pile up from case to case.
        takeMessages();
    }
}

TEST_F(SceneSwitcher, ResultsGoWithoutTransitionToTheirCitysSheet) {
    sheetFile("Highroller_bg/InventoryItems/Zodiac/Zodiac");
    // Zodiac stands at index 1, the value passed to loadScene below, while cityTag is still 0 from
    // SetUp.
    ownCollections("Highroller",
                   {{"Olympus", "x/", {}}, {"Zodiac", "Highroller_bg/InventoryItems/Zodiac/", {}}});
    CityDataManager::getInstance()->setSelectedMapTag(CityDataManager::MAP_HIGHROLLER);
    CityDataManager::getInstance()->loadMapAssetsInfoData(CityDataManager::MAP_HIGHROLLER,
                                                          CityDataManager::OWNER_SELF);
    switcher().loadScene(GameSceneManager::GAME_OVER, true, 1, 0);
    EXPECT_EQ(ScrollMap::cityName, "highroller");
    EXPECT_TRUE(switcher().isLoading);
    settle();
    EXPECT_TRUE(showing<GameOver>());
    EXPECT_EQ(GameOver::nameTag, 1);
    // The call asked for a transition, but this target goes without one.
    EXPECT_FALSE(stage.isInTransition());
    EXPECT_TRUE(engine::FrameStore::shared().hasSheet("Highroller_bg/InventoryItems/Zodiac/Zodiac.plist"));
}

TEST_F(SceneSwitcher, ATargetOutsideTheListStartsNothing) {
    // The cast makes a value with no enumerator. The loading flag must stay down, since a raised
    // one would make the switcher drop later requests.
    switcher().loadScene(static_cast<GameSceneManager::SCENE_STACK>(9), false, 0, 0);
    EXPECT_FALSE(switcher().isLoading);
}

TEST_F(SceneSwitcher, GiftCentreSheetsLoadOnDemand) {
    int calls = 0;
    auto count = [&] { ++calls; };
    switcher().giftCenterLazyLoadTexture({}, count);
    EXPECT_EQ(calls, 1) << "nothing to load: at once";
    switcher().giftCenterLazyLoadTexture({"Atlantis", "Nowhere"}, count);
    EXPECT_EQ(calls, 2) << "names without a sheet need nothing";

    sheetFile("Cities_Items/Paris_items/Paris_items");
    registered("night_cities_collectives/Hearts/Hearts");
    // One name must be loaded and is given twice, one is registered already and one has no sheet.
    // The callback still runs just once, taking the count from 2 to 3, and only after the load.
    switcher().giftCenterLazyLoadTexture({"paris", "Hearts", "paris", "Atlantis"}, count);
    EXPECT_EQ(calls, 2);
    settle();
    EXPECT_EQ(calls, 3);
    // The list of names waited for must end empty.
    EXPECT_TRUE(switcher().giftSheetNames.empty());
    switcher().giftCenterLazyLoadTexture({"paris", "Hearts"}, count);
    EXPECT_EQ(calls, 4) << "all registered: within the call";

    // Both the sheet and its texture are removed so that paris has to be loaded again; otherwise
    // the callback would run within the call, before the owner is gone.
    engine::FrameStore::shared().removeSheet("Cities_Items/Paris_items/Paris_items.plist");
    engine::TextureStore::shared().removeAll();
    auto owner = engine::Node::create();
    switcher().giftCenterLazyLoadTexture({"paris"}, count, owner);
    // The owner is released while the load is still under way, so the callback must be skipped and
    // the count stays at 4.
    owner.reset();
    settle();
    EXPECT_EQ(calls, 4) << "the screen that asked has gone";
}

TEST_F(SceneSwitcher, TheLeaderboardSheetLoadsOnDemand) {
    int calls = 0;
    sheetFile("leaderBoard/UI/leaderBoard_ui");
    switcher().leaderBoardGlobalLazyLoadTexture([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    settle();
    EXPECT_EQ(calls, 1);
    // The sheet is registered by now, so the callback runs within the call.
    switcher().leaderBoardGlobalLazyLoadTexture([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}
