// The album's pages and popups: the daubers and colours, a city's grid, the item popup, the awards
// and the profile.

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/ScrollView.h"
#include "game/album/AlbumFixture.h"
#include "game/album/NodeSearch.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/social/FacebookManager.h"

using albumtest::City;
using albumtest::cityOf;
using enum CityDataManager::MAPNAME;
using nodesearch::at;

// Drives the album's pages by node tags, starting at the book of the album on the screen. The
// helpers build on each other: openItem() goes through openGrid(), which opens the album itself,
// so a test sets its collections and rules before it calls either. cell() and rewards() look the
// grid up afresh at each call and need one open, while the dauber helpers need just the album.
class AlbumPages : public AlbumFixture {
  protected:
    PlayerProfileManager& profile() { return *PlayerProfileManager::getInstance(); }
    engine::Node& daubers() { return book().child(1362); }
    engine::Button& dauberButton(int d) { return daubers().child(d).child<engine::Button>(2); }
    // The price is read off the button's label, so the tests hold whatever the daubers cost.
    // std::stoi throws when the label does not start with a number, so this suits a dauber that is
    // still for sale.
    int priceOf(int d) { return std::stoi(dauberButton(d).child<engine::Label>(1).string()); }
    /// Opens a city of the map's album on its grid, built.
    engine::Node& openGrid(CityDataManager::MAPNAME map, int city = 0) {
        openAlbum(map);
        // Tag 72 is the first page of cities, which holds six, so `city` can be 0 to 5 here. A
        // later city would need its own page's tag and a turn of the pages first.
        tap(at(book(), {211, 71, 72, city}));
        settleAll();
        run(0.1f);
        // ASSERT_NE returns without a value and so cannot stand in a function that returns a
        // reference; EXPECT_NE records the failure instead.
        EXPECT_NE(grid(), nullptr);
        return *grid();
    }
    // An item's tag in the grid is its index in the city's records, so cell(0) is the item that
    // counts[0] describes.
    engine::Sprite& cell(int item) {
        return static_cast<engine::Sprite&>(at(*grid(), {931, 934, 974, item}));
    }
    engine::Node& rewards() { return at(*grid(), {931, 301}); }
    /// Opens an item's popup from its city's grid.
    engine::Node& openItem(CityDataManager::MAPNAME map, int item, int city = 0) {
        openGrid(map, city);
        // The tap goes to the cell's place on the screen, through the same touch path a player
        // uses, and the popup then waits for its loads.
        tap(cell(item));
        settleAll();
        EXPECT_NE(itemPopup(), nullptr);
        return *itemPopup();
    }
};

// Walks the balance over the edge of the price: a balance equal to the price is refused, one chip
// more buys. It then checks that choosing among owned daubers still sends a change, but one that
// costs nothing.
TEST_F(AlbumPages, ADauberCostsMoreChipsThanItsPriceAndIsThenTheOneInUse) {
    setCollections(MAP_VIZIR, 1, cityOf(MAP_VIZIR));
    openAlbum(MAP_VIZIR);
    tap(book().child(208));
    // Read before the purchase, while the button still carries a price; the expected balance and
    // request below are worked out from it.
    const int price = priceOf(3);
    ASSERT_GT(price, 0);

    // A balance equal to the price is the largest that is still refused.
    profile().setVizirCredits(price);
    tap(dauberButton(3));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Out of Vizir chips | Can't purchase not enough bingo"});
    // A refusal leaves everything as it was: the balance, the lock, the price on the button, and
    // no request sent.
    EXPECT_EQ(profile().getVizirCredits(), price);
    EXPECT_FALSE(profile().isDaubIndexUnlocked(3));
    EXPECT_TRUE(dauberButton(3).child(1).isVisible()) << "the price shows again";
    EXPECT_EQ(sent("UPDATE_USER_PROFILE_DATA"), 0);

    // Starting from price + 1, the purchase leaves exactly 1 chip, whatever the price is.
    profile().setVizirCredits(price + 1);
    tap(dauberButton(3));
    EXPECT_EQ(profile().getVizirCredits(), 1);
    EXPECT_TRUE(profile().isDaubIndexUnlocked(3));
    EXPECT_EQ(profile().getActiveDaubTag(), 3);
    // Buying also puts the dauber in use, so its button takes the active picture, and dauber 0,
    // which was in use until now, turns into one that can be chosen.
    EXPECT_EQ(dauberButton(3).normalPicture().name(), "invantory/Dauber/active.png");
    EXPECT_EQ(dauberButton(0).titleText(), "Use It");
    // The body is copied before the request is answered, so the checks below do not depend on what
    // becomes of the request afterwards.
    const std::string bought = last("UPDATE_USER_PROFILE_DATA").request.body;
    // Each change goes once the one before it is answered.
    answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": false})");
    // The request carries the change in chips, not the new balance: a price of 50 would go out as
    // "-50".
    EXPECT_EQ(albumtest::formField(bought, "chips"), "-" + std::to_string(price));
    EXPECT_EQ(albumtest::formField(bought, "daubId"), "3");
    EXPECT_EQ(albumtest::formField(bought, "daubActive"), "3");

    // The dauber in use changes nothing; an owned one is chosen for nothing.
    for (int d : {3, 0}) {
        // Dauber 3 is the one in use and dauber 0 an owned one. Both taps send the dauber's number
        // with a chip change of 0, and each is answered before the next tap so that the next
        // change can go out.
        tap(dauberButton(d));
        const std::string chosen = last("UPDATE_USER_PROFILE_DATA").request.body;
        EXPECT_EQ(albumtest::formField(chosen, "chips"), "0") << d;
        EXPECT_EQ(albumtest::formField(chosen, "daubId"), std::to_string(d));
        answer("UPDATE_USER_PROFILE_DATA", 200, R"({"Status": false})");
    }
    EXPECT_EQ(profile().getActiveDaubTag(), 0);
    // Still the 1 chip left by the purchase: neither the two choices nor the answers with a false
    // Status moved the balance.
    EXPECT_EQ(profile().getVizirCredits(), 1);
    // One purchase and two choices; the refused tap at the start added nothing.
    EXPECT_EQ(sent("UPDATE_USER_PROFILE_DATA"), 3);
}

// A colour belongs to all ten daubers at once, costs no chips, and is kept both in the profile and
// in the local store.
TEST_F(AlbumPages, AColourIsFreeTintsEveryDauberAndStays) {
    setCollections(MAP_VIZIR, 1, cityOf(MAP_VIZIR));
    openAlbum(MAP_VIZIR);
    tap(book().child(208));
    const int chips = profile().getVizirCredits();
    // A colour's tag in the row 1601 is its index in daubColors, so the tap on 6 must end as
    // daubColors[6] on the daubers, in the profile and in the request.
    tap(daubers().child(1601).child(6));
    const engine::Color3 red = PlayerProfileManager::daubColors[6];
    // Daubers have the tags 0 to 9, and child 1 of each is the part that takes the tint. Locked
    // daubers are tinted like the others.
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(daubers().child(d).child(1).color(), red) << d;
    }
    EXPECT_EQ(daubers().child(1601).child(11).color(), red);
    EXPECT_EQ(profile().getActiveDaubColorIndex(), 6);
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("VIZIR_ACTIVE_DAUB_COLOR"), 6);
    EXPECT_EQ(profile().getVizirCredits(), chips);
    const std::string change = last("UPDATE_USER_PROFILE_DATA").request.body;
    // A change of colour alone names no dauber, which the request writes as -1; 0 would name the
    // first dauber.
    EXPECT_EQ(albumtest::formField(change, "daubId"), "-1");
    EXPECT_EQ(albumtest::formField(change, "colorActive"), "6");
    EXPECT_EQ(albumtest::formField(change, "chips"), "0");

    // The next album shows the colour the player chose.
    album()->close();
    openAlbum(MAP_VIZIR);
    tap(book().child(208));
    EXPECT_EQ(daubers().child(4).child(1).color(), red);
}

// Sets up the three states an item can have: item 0 is unlocked with 2 cards, item 1 unlocked with
// none, item 2 locked. The picture and the count follow the lock, not the number of cards.
TEST_F(AlbumPages, TheGridShowsEachItemAsHeldAndWhatTheCollectionPays) {
    City city = cityOf(MAP_VIZIR);
    city.counts[0] = 2;
    // An unlocked item without cards, such as a kept collection has after it has paid; its count
    // must still show, as "0".
    city.unlockedEmpty = {1};
    setCollections(MAP_VIZIR, {city});
    engine::ValueMap rules;
    rules["unlockATLevel"] = engine::Value(1);
    rules["cityCompletionCoinsReward"] = engine::Value(100);
    // The rules of a day-map city are found by the city's name, and "chicago" is the name of the
    // first one.
    setRules("chicago", rules);
    openGrid(MAP_VIZIR);
    EXPECT_EQ(cell(0).describePicture(), "Chicago_items/0.png");
    EXPECT_EQ(cell(0).child<engine::Button>(0).titleText(), "2");
    EXPECT_TRUE(cell(0).child(0).isVisible());
    EXPECT_EQ(cell(1).describePicture(), "Chicago_items/1.png");
    EXPECT_EQ(cell(1).child<engine::Button>(0).titleText(), "0");
    EXPECT_TRUE(cell(1).child(0).isVisible());
    // A locked item takes the "_locked" picture of its own number and hides its count.
    EXPECT_EQ(cell(2).describePicture(), "Chicago_items/2_locked.png");
    EXPECT_FALSE(cell(2).child(0).isVisible());
    shot("grid");

    // Only the first reward is offered: it stands alone in the middle of its box.
    EXPECT_EQ(rewards().child<engine::Label>(242).string(), "100");
    EXPECT_FALSE(rewards().child(241).isVisible());
    EXPECT_FALSE(rewards().child(304).isVisible());
    // The place is worked out from the box: a third of its height plus 20, so a box 150 high puts
    // the picture at 70.
    EXPECT_FLOAT_EQ(rewards().child(303).position().y, rewards().boundingBox().size.height / 3 + 20);
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

// A refresh of an open grid rewrites the counts and nothing else. An item that was locked when the
// grid was built keeps its locked picture and its hidden count until the grid is built anew.
TEST_F(AlbumPages, AfterAGiftTheGridCountsAgainButKeepsItsPictures) {
    City city = cityOf(MAP_VIZIR);
    city.counts[0] = 2;
    setCollections(MAP_VIZIR, {city});
    openGrid(MAP_VIZIR);
    // As after giving away one card of item 0 and getting the first card of item 3.
    city.counts[0] = 1;
    city.counts[3] = 1;
    setCollections(MAP_VIZIR, {city});
    // The flag is static and works as a request: the open grid notices it during the next frames,
    // counts again and clears it, which the next check relies on.
    Inventory::refreshInternalCityItemView = true;
    run(0.1f);
    EXPECT_FALSE(Inventory::refreshInternalCityItemView);
    EXPECT_EQ(cell(0).child<engine::Button>(0).titleText(), "1");
    EXPECT_EQ(cell(3).child<engine::Button>(0).titleText(), "1");
    EXPECT_EQ(cell(3).describePicture(), "Chicago_items/3_locked.png") << "until the grid opens again";
    // The title behind this hidden button already reads "1"; the refresh leaves its visibility
    // alone.
    EXPECT_FALSE(cell(3).child(0).isVisible());
}

// The reward box has the same nodes on both maps; the map decides which labels show and what they
// read. Slots fill label 241 from the payout, the high-roller map fills 242 from its coins reward.
TEST_F(AlbumPages, EachMapShowsItsOwnReward) {
    City flowers = cityOf(MAP_SLOTS, 1);
    setCollections(MAP_SLOTS, {cityOf(MAP_SLOTS, 0), flowers});
    engine::ValueMap slots;
    slots["cityPayout"] = engine::Value(3500);
    // Slot cities take their levels from one list, an entry for each city. With a single entry,
    // city 1 would stay locked and its tap would open no grid.
    slots["unlockATLevel"] = engine::Value("0, 0");
    setRules("slots", slots);
    openGrid(MAP_SLOTS, 1);
    EXPECT_FALSE(rewards().child(242).isVisible()) << "a slot city's completion pays no chips";
    EXPECT_EQ(rewards().child<engine::Label>(241).string(), "3500");
    EXPECT_EQ(rewards().child(304).describePicture(), "misc/s.png") << "slot cities pay in coins";
    // A screen holds one album at a time, so this one has to go before the high-roller album can
    // open.
    album()->removeFromParent();

    engine::ValueMap rules;
    rules["cityCompletionCoinsReward"] = engine::Value(1500);
    rules["unlockATLevel"] = engine::Value("0");
    setRules("highroller", rules);
    City royal = cityOf(MAP_HIGHROLLER);
    // The number shown is the completionReward, not the completionCount, which this test does not
    // set.
    royal.completionReward = 4;
    setCollections(MAP_HIGHROLLER, {royal});
    openGrid(MAP_HIGHROLLER);
    EXPECT_EQ(rewards().child<engine::Label>(242).string(), "1500");
    bool counted = false;
    // The label is looked for by its text, spaces and line breaks included.
    for (const engine::NodePtr& part : rewards().children()) {
        counted = counted || part->describeText() == "Completed \n     times \n       4";
    }
    EXPECT_TRUE(counted) << "the high-roller, VIP and limited grids count their completions";
}

// A press that starts on an item and is dragged away opens nothing, and a popup that is already up
// is not replaced by a tap on another item.
TEST_F(AlbumPages, AnItemOpensOnlyForATouchThatEndsOnIt) {
    setCollections(MAP_VIZIR, 1, cityOf(MAP_VIZIR));
    openGrid(MAP_VIZIR);
    const engine::Rect box = cell(4).worldBoundingBox();
    // The press starts in the middle of the item and is let go 200 to the right of it.
    drag({box.midX(), box.midY()}, {box.midX() + 200, box.midY()});
    EXPECT_EQ(itemPopup(), nullptr);
    tap(cell(4));
    ASSERT_NE(itemPopup(), nullptr);
    engine::Node* first = itemPopup();
    tap(cell(5));
    EXPECT_EQ(itemPopup(), first) << "one item popup at a time";
}

// The gift and request buttons go away together for three reasons: the map is the VIP one, the
// album is a friend's, or the item is number 9 and the player has reached level 40.
TEST_F(AlbumPages, TheItemPopupOffersWhatTheMapAndThePlayerAllow) {
    struct Case {
        CityDataManager::MAPNAME map;
        int item;
        int level;
        bool friendAlbum;
        bool buttons;
    };
    // Item 9 is tried on both sides of the limit, at level 39 with buttons and at 40 without. Item
    // 3 at level 1 has them on the player's day map, so its other two rows fail by the map or the
    // friend alone.
    const Case cases[] = {
        {MAP_VIZIR, 3, 1, false, true}, {MAP_VIZIR, 9, 39, false, true}, {MAP_VIZIR, 9, 40, false, false},
        {MAP_VIP, 3, 1, false, false},  {MAP_VIZIR, 3, 1, true, false},
    };
    for (const Case& c : cases) {
        setCollections(c.map, {cityOf(c.map)},
                       c.friendAlbum ? CityDataManager::OWNER_FRIEND : CityDataManager::OWNER_SELF);
        // The player's own collection is set in every case, so a friend's case has both sets of
        // records to choose from.
        setCollections(c.map, 1, cityOf(c.map));
        // The flag and the level are set before the album opens. The flag is static and outlives
        // the album, so each round puts it back at the end.
        Inventory::openFriendInventory = c.friendAlbum;
        profile().setUserLevel(c.level);
        engine::Node& popup = openItem(c.map, c.item);
        engine::Node& panel = at(popup, {4126});
        for (int button : {4132, 4133}) {
            auto& b = panel.child<engine::Button>(button);
            // A button counts as offered when it can be both seen and touched; where it is
            // refused, either one being off is enough.
            EXPECT_EQ(b.isVisible() && b.isTouchEnabled(), c.buttons) << c.map << " item " << c.item;
        }
        // The popup hangs on the running scene, not on the album, so removing the album alone
        // would leave it there.
        popup.removeFromParent();
        album()->removeFromParent();
        Inventory::openFriendInventory = false;
    }
}

// With the first hint hidden, the second and its figure move to places of their own, and these
// differ between the slots and the day map.
TEST_F(AlbumPages, TheHintsSayWhereTheItemIsWon) {
    struct Case {
        CityDataManager::MAPNAME map;
        int item;
        bool firstShown;
        engine::Vec2 second;
        engine::Vec2 secondFigure;
    };
    // On the slots the first and last items, 0 and 11, give the same layout; the first hint stays
    // hidden there even for item 0, which shows it on the day map.
    const Case cases[] = {
        {MAP_SLOTS, 0, false, {750, 220}, {752, 150}},
        {MAP_SLOTS, 11, false, {750, 220}, {752, 150}},
        {MAP_VIZIR, 3, false, {750, 234}, {752, 173}},
    };
    for (const Case& c : cases) {
        setCollections(c.map, 1, cityOf(c.map));
        engine::Node& panel = at(openItem(c.map, c.item), {4126});
        EXPECT_EQ(panel.child(4129).isVisible(), c.firstShown) << c.map << " item " << c.item;
        EXPECT_EQ(panel.child(4128).position(), c.second) << c.map << " item " << c.item;
        EXPECT_EQ(panel.child(4131).position(), c.secondFigure);
        itemPopup()->removeFromParent();
        album()->removeFromParent();
    }
    // The first two items of a day-map city also come as gifts.
    setCollections(MAP_VIZIR, 1, cityOf(MAP_VIZIR));
    EXPECT_TRUE(at(openItem(MAP_VIZIR, 1), {4126, 4129}).isVisible());
}

// The refusal comes as a message over the popup, which stays the same node until the player closes
// it.
TEST_F(AlbumPages, AGiftThatTheRulesRefuseIsExplainedAndThePopupStays) {
    // With no item unlocked, item 5 is refused for its lock. Items 0 and 1 would not do here,
    // because on the day map they may be given even when locked.
    setCollections(MAP_VIZIR, 1, City::withUnlocked(0, cityOf(MAP_VIZIR)));
    engine::Node& popup = openItem(MAP_VIZIR, 5);
    tap(at(popup, {4126}).child(4133));
    run(0.3f);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Can't gift this item | Unlock this item first"});
    EXPECT_EQ(itemPopup(), &popup);
    // Button 491 closes the popup.
    tap(at(popup, {4126}).child(491));
    EXPECT_EQ(itemPopup(), nullptr);
}

// Without a session, both buttons lead to the prompt to sign in, and while it is up they do
// nothing more. With a session, each opens its own panel on the running scene.
TEST_F(AlbumPages, AGiftOrARequestNeedsTheSocialNetwork) {
    // Items 0 to 2 have one card each, so item 2 may be given and no refusal gets in the way of
    // the prompt.
    City city = City::withUnlocked(3, cityOf(MAP_VIZIR));
    setCollections(MAP_VIZIR, {city});
    engine::Node& popup = openItem(MAP_VIZIR, 2);
    engine::Node& gift = at(popup, {4126, 4133});
    engine::Node& request = at(popup, {4126, 4132});
    engine::Scene& scene = *stage.runningScene();

    tap(gift);
    run(0.3f);
    ASSERT_NE(scene.findChild(Tags::TAG_FB_LOGIN_POPUP), nullptr) << "no session: the prompt to sign in";
    tap(request);
    run(0.3f);
    EXPECT_EQ(scene.findChild(Tags::TAG_REQUEST_ITEM_POPUP), nullptr)
        << "nothing more while the prompt is up";
    // The prompt blocks both buttons while it is up, so it has to go before the panels can be
    // tried.
    scene.removeChildByTag(Tags::TAG_FB_LOGIN_POPUP);

    social().loggedIn = true;
    struct Case {
        engine::Node* button;
        int panel;
    };
    for (const Case& c : {Case{&gift, Tags::TAG_GIFT_POPUP}, Case{&request, Tags::TAG_REQUEST_ITEM_POPUP}}) {
        tap(*c.button);
        run(0.3f);
        EXPECT_NE(scene.findChild(c.panel), nullptr) << c.panel;
        // Back takes the panel away first, then the item.
        EXPECT_TRUE(album()->backPressed());
        EXPECT_EQ(scene.findChild(c.panel), nullptr);
        // Back removed one layer: the same popup is still there, ready for the next panel.
        EXPECT_EQ(itemPopup(), &popup);
    }
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

// Both collections have their first item unlocked with one card, so the folder alone makes the
// difference: honeymoon shows a still picture, burlesque a running animation.
TEST_F(AlbumPages, UnlockedVipItemsAnimateWhereTheyHaveAnimations) {
    City burlesque = City::withUnlocked(1, cityOf(MAP_VIP, 0));
    City honeymoon = City::withUnlocked(1, cityOf(MAP_VIP, 1));
    setCollections(MAP_VIP, {burlesque, honeymoon});
    // The still picture of a collection without animations shows at once.
    engine::Node& still = openItem(MAP_VIP, 0, 1);
    EXPECT_TRUE(at(still, {4126, 4136}).isVisible());
    EXPECT_EQ(at(still, {4126, 4136}).describePicture(), "adult_collectives/honeymoon/0.png");
    still.removeFromParent();
    album()->removeFromParent();

    engine::Node& moving = openItem(MAP_VIP, 0, 0);
    // The animation gets another round of loads and some running time before it is checked; the
    // still picture above needed neither.
    settleAll();
    run(0.5f);
    engine::Node& picture = at(moving, {4126, 4136});
    EXPECT_TRUE(picture.isVisible());
    EXPECT_GT(picture.runningActionCount(), 0u);
    // Just the folder is compared, because the frame on show depends on how far the animation has
    // run.
    EXPECT_NE(picture.describePicture().find("burlesque/0/"), std::string::npos) << picture.describePicture();
    shot("vip-item");
    EXPECT_EQ(engine::problems::take(), std::vector<std::string>{});
}

// The awards list has a row for every collection of the chosen map, and the map tabs exchange the
// rows inside the same scroll view, so the reference `rows` holds for all three maps.
TEST_F(AlbumPages, TheAwardsListEveryCollectionOfTheMap) {
    std::vector<City> dayMap(28, cityOf(MAP_VIZIR));
    // Twelve unlocked items make a complete collection and eleven fall one short, so rows 0 and 1
    // must differ in colour.
    dayMap[0] = City::withUnlocked(12, cityOf(MAP_VIZIR));
    dayMap[1] = City::withUnlocked(11, cityOf(MAP_VIZIR));
    setCollections(MAP_VIZIR, dayMap);
    setCollections(MAP_VIP, 3, cityOf(MAP_VIP));
    setCollections(MAP_LIMITED, 1, cityOf(MAP_LIMITED));
    openAlbum(MAP_VIZIR);
    // The album does not answer its tabs while a completion popup is up, so the popup has to go
    // before the awards can be opened.
    album()->removeChildByTag(Tags::TAG_COLLECTION_COMPLETE);  // the complete city was just paid
    tap(book().child(209));
    auto& rows = static_cast<engine::ScrollView&>(at(book(), {385, 472}));
    ASSERT_EQ(rows.lookupChildren().size(), 28u);
    EXPECT_EQ(rows.child(27).child(1).describeText(), "Belgium Collections");
    // Orange marks a complete collection, black one that is not.
    EXPECT_EQ(rows.child(0).child(0).color(), (engine::Color3{255, 165, 0}));
    EXPECT_EQ(rows.child(1).child(0).color(), (engine::Color3{0, 0, 0}));
    shot("awards");
    EXPECT_TRUE(rows.isTouchEnabled());

    tap(layoutRoot().child(194));
    EXPECT_EQ(rows.lookupChildren().size(), 3u);
    EXPECT_FALSE(rows.isTouchEnabled()) << "three rows do not scroll";
    tap(layoutRoot().child(195));
    ASSERT_EQ(rows.lookupChildren().size(), 1u);
    EXPECT_EQ(rows.child(0).child(1).describeText(), "Prince Collections");
}

// The figures come from the server's answer, while the level bar runs from the player's own
// profile. A signed-out player is named after the user id, a friend by the name in the answer.
TEST_F(AlbumPages, TheProfileShowsTheGameServersFigures) {
    setCollections(MAP_VIZIR, 1, cityOf(MAP_VIZIR));
    profile().setUserLevel(6);
    profile().setLevelCompletePercentage(60);
    openAlbum(MAP_VIZIR, {.goToProfile = true});
    engine::Node& page = book().child(179);
    // The bar fills gradually, so time has to pass before it stands at its final 60.
    run(2.1f);
    engine::RadialProgress* bar = nullptr;
    // The bar is found by its type, and the first match is kept.
    for (const engine::NodePtr& part : page.child(201).children()) {
        bar = bar ? bar : dynamic_cast<engine::RadialProgress*>(part.get());
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->percentage(), 60) << "the level bar fills to the level's progress";
    EXPECT_EQ(sent("UserInventoryGameProfile"), 1);
    answer("UserInventoryGameProfile", 200,
           R"({"UserId": 4711, "TotalVizir": 12, "DailyChips": 3, "CompletionCount": 2, "Achievement": 40,
               "Name": "Ann", "ExperienceLevel": 6, "PhotoUrl": ""})");
    run(0.1f);
    // Without a session the name "Ann" from the answer is passed over for "Guest_" and the UserId.
    EXPECT_EQ(page.child(208).describeText(), "Guest_4711");
    // The four figures all differ (12, 40, 2, 3), so two of them in each other's places would be
    // noticed.
    EXPECT_EQ(page.child(213).describeText(), "12");
    EXPECT_EQ(page.child(214).describeText(), "40");
    EXPECT_EQ(page.child(215).describeText(), "2");
    EXPECT_EQ(page.child(216).describeText(), "3");
    EXPECT_EQ(at(page, {201, 203, 301}).describeText(), "6");
    album()->close();

    // A friend's album shows the friend, with the friend's level.
    Inventory::openFriendInventory = true;
    setCollections(MAP_VIZIR, {cityOf(MAP_VIZIR)}, CityDataManager::OWNER_FRIEND);
    openAlbum(MAP_VIZIR, {.goToProfile = true});
    answer("UserInventoryGameProfile", 200,
           R"({"UserId": 99, "TotalVizir": 1, "DailyChips": 0, "CompletionCount": 0, "Achievement": 5,
               "Name": "Bertolini", "ExperienceLevel": 31, "PhotoUrl": ""})");
    run(0.1f);
    // "Bertolini" has nine letters and is cut to its first eight with three dots added.
    EXPECT_EQ(book().child(179).child(208).describeText(), "Bertolin...");
    // The level 31 stands in the answer alone; the player's own is 6.
    EXPECT_EQ(at(book(), {179, 201, 203, 301}).describeText(), "31");
    Inventory::openFriendInventory = false;
}

// The player's picture can arrive after the album has opened. The album then adds it by itself, a
// single time, over the portrait on the profile tab.
TEST_F(AlbumPages, ASignedInPlayerSeesTheirOwnNameAndPictureOnce) {
    setCollections(MAP_VIZIR, 1, cityOf(MAP_VIZIR));
    social().loggedIn = true;
    FacebookManager::getInstance()->ownFirstName = "Zoe";
    openAlbum(MAP_VIZIR, {.goToProfile = true});
    EXPECT_EQ(book().findChild(654), nullptr) << "no picture until it has come";
    // Stands for the picture arriving late: it is just put in place, and the album has to notice
    // it while it runs.
    FacebookManager::getInstance()->ownPicture = engine::TextureStore::shared().load("Default/Sprite.png");
    run(0.5f);
    int pictures = 0;
    // The nodes are counted rather than looked up, since a lookup by tag would not tell one
    // picture from several laid over each other.
    for (const engine::NodePtr& part : book().children()) {
        pictures += part->tag() == 654 ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);
    const engine::Rect picture = book().child(654).worldBoundingBox();
    const engine::Rect portrait = at(book(), {206, 1}).worldBoundingBox();
    EXPECT_NEAR(picture.midX(), portrait.midX(), 1);
    EXPECT_NEAR(picture.size.height, portrait.size.height, 1) << "it covers the tab's portrait";
    // The name shows although the profile request was never answered here.
    EXPECT_EQ(at(book(), {179, 208}).describeText(), "Zoe");
}
