// The bingo room played by touches against the local server: rounds of one and of four cards to a
// confirmed bingo, a false claim, a late join, every power-up and the joker, rounds in a row and
// the phone's scrolling cards. After each, a fresh sign-in shows what the screen showed.

#include "scenarios/RoomScenario.h"

#include "engine/render/FrameStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialProgress.h"
#include "game/client/VizirClient.h"
#include "game/common/Tags.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/PowerManager.h"
#include "game/maps/Inventory.h"
#include "game/maps/MenuUp.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/RateUs.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/GameOver.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/rules/RankingBonus.h"

#include <functional>
#include <set>

namespace {

constexpr int kCardCountPanel = 222;
constexpr int kPowerCorner = 61;

/// Every node below `root` that passes the test.
std::vector<engine::Node*> below(engine::Node& root, const std::function<bool(engine::Node&)>& test) {
    std::vector<engine::Node*> found;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        for (const auto& child : node.children()) {
            if (test(*child)) {
                found.push_back(child.get());
            }
            walk(*child);
        }
    };
    walk(root);
    return found;
}

}  // namespace

class Room : public RoomScenario {
  protected:
    /// The sprites that power-ups of a kind laid on the cards' tiles (the daubs count as one kind).
    int spritesOf(int kind) {
        int count = 0;
        const std::string name = std::to_string(kind == DOUBLE_DAUB ? SINGLE_DAUB : kind);
        for (engine::Node* panel : cardPanels()) {
            for (engine::Node* tile : tilesOf(*panel)) {
                count +=
                    static_cast<int>(below(*tile, [&](engine::Node& n) { return n.name() == name; }).size());
            }
        }
        return count;
    }

    /// The kind the power icon shows, or -1.
    int shownPower() {
        engine::Node* icon = powerIcon();
        for (int kind = 0; icon && kind < kPowerKindCount; ++kind) {
            if (icon->describePicture() == "powerUp/" + std::string(powerKinds[kind].key) + ".png") {
                return kind;
            }
        }
        return -1;
    }

    /// A label somewhere in the room that reads `text` and can be seen (or is there at all).
    bool showsLabel(const std::string& text, bool onScreen = true) {
        return !below(*room(), [&](engine::Node& n) {
                    auto* label = dynamic_cast<engine::Label*>(&n);
                    return label && label->string() == text &&
                           (!onScreen || (n.isVisibleOnScreen() && n.opacity() > 0));
                }).empty();
    }

    /// Taps the instant wins that lie on called numbers.
    void tapInstantWins() {
        const auto called = calledBalls();
        const std::set<std::string> calledSet(called.begin(), called.end());
        for (engine::Node* panel : cardPanels()) {
            for (engine::Node* tile : tilesOf(*panel)) {
                for (engine::Node* sprite : below(*tile, [](engine::Node& n) { return n.name() == "7"; })) {
                    if (calledSet.count(tile->name()) && sprite->isVisibleOnScreen()) {
                        bringIntoView(*panel);
                        tap(*sprite);
                    }
                }
            }
        }
    }
};

class RoomWithLatency : public Room, public ::testing::WithParamInterface<double> {
  protected:
    std::string named(const std::string& name) { return RoomScenario::named(name, GetParam()); }
};

TEST_P(RoomWithLatency, OneCardToAConfirmedBingo) {
    signIn();
    latency(GetParam());
    enterRoom();
    const std::string name = "one-" + std::to_string(static_cast<int>(GetParam())) + "s";
    shot(name + "-01-entered");
    shotName = name + "-02";
    const int rounds = playRoundsUntilBingo(1, 10);
    ASSERT_GT(rounds, 0) << "no bingo in ten rounds";
    continueToNextRound();
    shot(name + "-03-next-round");
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, FourCardsToAConfirmedBingo) {
    signIn();
    latency(GetParam());
    enterRoom();
    shotName = "four-" + std::to_string(static_cast<int>(GetParam())) + "s";
    const int rounds = playRoundsUntilBingo(4, 10);
    ASSERT_GT(rounds, 0) << "no bingo in ten rounds";
    const auto panels = cardPanels();
    EXPECT_EQ(panels.size(), 4u);
    continueToNextRound();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, AFalseClaimLosesTheCardAndEndsTheRound) {
    signIn();
    latency(GetParam());
    enterRoom();
    const int before = chips();
    buyCards(1);
    EXPECT_EQ(chips(), before - 2) << "Chicago's card costs 2 chips";
    ASSERT_TRUE(waitForCards());
    wait(11);
    daubCalled();
    engine::Node* card = cardPanels().front();
    ASSERT_EQ(cardWithBingo(), nullptr);
    claim(*card);
    wait(0.6);
    shot(named("false-claim"));
    EXPECT_TRUE(lost(*card));
    const auto tiles = tilesOf(*card);
    EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(), [](engine::Node* t) { return t->isVisible(); }));
    wait(2);
    EXPECT_TRUE(roundOver());
    continueToNextRound();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, ALateJoinCatchesUpAndIsChargedOnce) {
    signIn();
    latency(GetParam());
    enterRoom();
    const int before = chips();
    // Wait, cardless, until the round runs and three balls are left to join by.
    engine::Label* status = nullptr;
    for (int i = 0; i < 120; ++i) {
        auto labels = below(*find({kCardCountPanel}), [](engine::Node& n) {
            auto* label = dynamic_cast<engine::Label*>(&n);
            return label && label->string().find("3 balls passes") != std::string::npos;
        });
        if (!labels.empty()) {
            status = dynamic_cast<engine::Label*>(labels.front());
            break;
        }
        wait(1);
    }
    ASSERT_NE(status, nullptr) << "the round never ran";
    shot(named("late-01-joining"));
    buyCards(1);
    ASSERT_TRUE(waitForCards(10));
    wait(5.5);
    shot(named("late-02-caught-up"));
    // Two balls were out when the cards came; the first call brings the room level with the server.
    EXPECT_GE(calledBalls().size(), 3u);
    EXPECT_EQ(chips(), before - 2);
    wait(10);
    EXPECT_EQ(chips(), before - 2) << "charged once";
    daubCalled();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, EveryPowerUpAndTheJoker) {
    signIn();
    latency(GetParam());
    enterRoom();
    std::set<int> played;
    bool jokerWon = false;
    for (int round = 0; round < 8 && (played.size() < 8 || !jokerWon); ++round) {
        buyCards(4);
        ASSERT_TRUE(waitForCards());
        bool jokerArmed = false;
        bool doubledXp = false;
        while (!roundOver()) {
            if (!jokerWon && !jokerArmed && calledBalls().size() >= 2) {
                engine::Node* button = jokerButton();
                ASSERT_NE(button, nullptr) << "a new player owns jokers";
                press(button);
                jokerArmed = true;
                shot(named("powers-joker-armed"));
            }
            // A tap on a tile a daub power-up took daubs nothing; the round's daub count tells. The
            // daub that an armed joker turns into a win covers its card, label and all.
            const bool jokerWinsNext = jokerArmed && !jokerWon;
            const int daubsBefore = PlayerProfileManager::getInstance()->roundDaubCount;
            daubCalled();
            if (PlayerProfileManager::getInstance()->roundDaubCount > daubsBefore && doubledXp &&
                !jokerWinsNext) {
                // Looked for on covered cards too: a late win may have just covered the daubed tile.
                EXPECT_TRUE(showsLabel("+ 20XP", false)) << "a double XP doubles what a daub shows";
                doubledXp = false;
            }
            if (jokerArmed && !jokerWon) {
                wait(2);
                const auto panels = cardPanels();
                jokerWon = std::any_of(panels.begin(), panels.end(), [](engine::Node* p) { return won(*p); });
                if (jokerWon) {
                    shot(named("powers-joker-won"));
                }
            }
            tapInstantWins();
            if (powerReady()) {
                const int kind = shownPower();
                const int before = spritesOf(kind);
                engine::Node& meterCorner = *find({kPowerCorner});
                playPower();
                wait(0.3);
                shot(named("powers-" + std::string(powerKinds[kind].key) + "-playing"));
                EXPECT_TRUE(showsLabel(std::string(powerKinds[kind].displayText))) << "the power-up is named";
                wait(1.4);
                shot(named("powers-" + std::string(powerKinds[kind].key)));
                switch (kind) {
                    case DOUBLE_XP:
                        doubledXp = true;
                        break;
                    case DOUBLE_WIN:
                        break;  // the results double the round's winnings
                    case SUPER_CHARGER: {
                        wait(4);
                        auto meters = below(meterCorner, [](engine::Node& n) {
                            return dynamic_cast<engine::RadialProgress*>(&n) != nullptr;
                        });
                        ASSERT_EQ(meters.size(), 1u);
                        EXPECT_EQ(dynamic_cast<engine::RadialProgress*>(meters[0])->percentage(), 0)
                            << "a super charger drains the meter in 5 s";
                        break;
                    }
                    default:
                        EXPECT_GT(spritesOf(kind), before) << powerKinds[kind].key << " lands on the cards";
                        break;
                }
                played.insert(kind);
            }
            wait(5);
        }
        continueToNextRound();
    }
    EXPECT_EQ(played.size(), 8u) << "every kind the meter can release was played";
    EXPECT_TRUE(jokerWon);
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, APowerUpDrawnButNeverPlayedStaysInTheStock) {
    signIn();
    latency(GetParam());
    enterRoom();
    buyCards(4);
    ASSERT_TRUE(waitForCards());
    const std::vector<int> before = shown(kChicago).powers;
    while (!roundOver() && !powerReady()) {
        daubCalled();
        wait(5);
    }
    ASSERT_TRUE(powerReady()) << "the meter never filled";
    const int kind = shownPower();
    ASSERT_GE(kind, 0);
    shot(named("unplayed-01-ready"));
    // Left on the icon until the round ends: the stock is as it was, on screen and on the server.
    while (!roundOver()) {
        wait(5);
    }
    EXPECT_EQ(shown(kChicago).powers, before) << powerKinds[kind].key << " came back";
    EXPECT_FALSE(powerReady());
    EXPECT_FALSE(PowerManager::getInstance()->isDoubleWinActive() ||
                 PowerManager::getInstance()->isDoubleXpActive())
        << "nothing played, nothing doubled";
    continueToNextRound();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, ThreeRoundsInARow) {
    signIn();
    latency(GetParam());
    enterRoom();
    for (int round = 0; round < 3; ++round) {
        buyCards(round + 1);
        ASSERT_TRUE(waitForCards()) << "round " << round;
        EXPECT_EQ(cardPanels().size(), static_cast<std::size_t>(round + 1));
        playRound();
        shot(named("rounds-" + std::to_string(round)));
        continueToNextRound();
    }
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_P(RoomWithLatency, ThePhoneScrollsBetweenTheRowsOfCards) {
    phone = true;
    signIn();
    latency(GetParam());
    enterRoom();
    buyCards(4);
    ASSERT_TRUE(waitForCards());
    auto* cards = findFirst<FourCard>();
    ASSERT_NE(cards, nullptr);
    wait(1);
    engine::Node* arrow = find({FourCard::kRootTag, 1121});
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisibleOnScreen()) << "four cards on a phone scroll";
    const auto panels = cardPanels();
    ASSERT_EQ(panels.size(), 4u);
    shot(named("phone-01-upper"));
    EXPECT_GT(panels[0]->worldBoundingBox().origin.y, 0);
    EXPECT_LT(panels[2]->worldBoundingBox().origin.y, 0) << "the lower row starts out of view";
    tap(*arrow);
    wait(1.7);
    shot(named("phone-02-lower"));
    EXPECT_TRUE(cards->isScrolledDown());
    EXPECT_GE(panels[2]->worldBoundingBox().origin.y, -1);
    EXPECT_FLOAT_EQ(arrow->rotation(), 180);
    tap(*arrow);
    wait(1.7);
    EXPECT_FALSE(cards->isScrolledDown());
    EXPECT_FLOAT_EQ(arrow->rotation(), 0);
    playRound();
    continueToNextRound();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(Room, ThePanelsOpenAndCloseAndTheShopSellsAPack) {
    signIn();
    enterRoom();
    PlayerProfileManager* profile = PlayerProfileManager::getInstance();

    // The player menu slides in with the room's name and the way out, and closes again.
    press(inRoom({123}));
    wait(0.8);
    shot("panels-01-menu");
    engine::Node* title = find({300, 196});
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->describeText().rfind("chicago #", 0), 0u) << title->describeText();
    EXPECT_FALSE(PlayVizir::canPlay) << "the menu holds the cards still";
    press(find({300, 305}));
    wait(1);
    EXPECT_TRUE(PlayVizir::canPlay);

    // Back while the power-up box still pulses calls the shop off and stays in the room.
    press(inRoom({104, 112}));
    run("back");
    wait(1);
    EXPECT_FALSE(find({335})->isVisibleOnScreen()) << "the shop opened after all";
    EXPECT_EQ(room()->findChild(Tags::TAG_QUIT_POPUP), nullptr) << "Back asked to leave instead";
    EXPECT_FLOAT_EQ(inRoom({104, 112})->scale(), 1.0f) << "the box stays squeezed";

    // The strip's power-up box opens the shop; a pack is bought with coins.
    const int coins = profile->getVizirCoins();
    const int powers = profile->getPowerUpCount();
    press(inRoom({104, 112}));
    wait(0.6);
    shot("panels-02-shop");
    engine::Node* pack = find({335, 4});
    ASSERT_NE(pack, nullptr);
    press(pack);
    wait(0.5);
    EXPECT_EQ(messages(), std::vector<std::string>{"Congrats!!!: Purchase Successful"});
    EXPECT_EQ(profile->getVizirCoins(), coins - 1000);
    EXPECT_EQ(profile->getPowerUpCount(), powers + 10);
    run("back");
    wait(0.5);
    EXPECT_FALSE(find({335})->isVisibleOnScreen()) << "Back closes the shop first";

    // The status box opens the leaderboard; a touch beside it closes it.
    press(inRoom({415}));
    wait(0.5);
    shot("panels-03-leaderboard");
    EXPECT_TRUE(inRoom({430})->isVisibleOnScreen());
    tapAt({900, 120});
    wait(0.5);
    EXPECT_FALSE(inRoom({430})->isVisibleOnScreen());
    // So does a face on the podium under it.
    press(inRoom({415, 2, 0}));
    wait(0.5);
    EXPECT_TRUE(inRoom({430})->isVisibleOnScreen()) << "the podium opens no leaderboard";
    tapAt({900, 120});
    wait(0.5);

    // During the round the pattern of the moment opens all thirteen.
    buyCards(1);
    ASSERT_TRUE(waitForCards());
    wait(1);
    press(inRoom({634}));
    wait(0.5);
    shot("panels-04-ways-to-win");
    EXPECT_TRUE(inRoom({1044})->isVisibleOnScreen());
    EXPECT_FALSE(PlayVizir::canPlay);
    press(inRoom({1044, 522, 524}));
    wait(0.5);
    EXPECT_FALSE(inRoom({1044})->isVisibleOnScreen());
    EXPECT_TRUE(PlayVizir::canPlay);

    // Back with a card bought asks before leaving; a second Back keeps the player in the room.
    run("back");
    wait(0.5);
    shot("panels-05-quit");
    EXPECT_NE(find({5000}), nullptr);
    run("back");
    wait(0.5);
    EXPECT_EQ(find({5000}), nullptr);
    EXPECT_NE(room(), nullptr);
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(Room, TheMenusAlbumPictureAndRatingOpenOverTheMenuAndLeaveItHoldingTheRoom) {
    signIn();
    enterRoom();
    engine::ScrollView& cardList = findFirst<FourCard>()->scrollView();
    const bool scrolling = cardList.isTouchEnabled();
    auto albumOpen = [this] { return Inventory::openOnLayer(*room()) != nullptr; };
    auto within = [this](const std::function<bool()>& done) {
        for (int i = 0; i < 20 && !done(); ++i) {
            wait(0.25);
        }
        return done();
    };
    press(inRoom({123}));
    wait(0.8);

    // The album entry and the picture open the album over the menu; its close leaves the menu out.
    for (int entry : {304, 303}) {
        SCOPED_TRACE(entry == 304 ? "album entry" : "picture");
        press(find({300, entry}));
        ASSERT_TRUE(within(albumOpen));
        wait(2);
        shot(entry == 304 ? "menu-album" : "menu-profile");
        EXPECT_FALSE(PlayVizir::canPlay) << "the cards wait under the album";
        if (entry == 304) {
            press(findIn(room()->findChild(Tags::TAG_INVENTORY), {100, 174, 212}));
        } else {
            run("back");
        }
        ASSERT_TRUE(within([&] { return !albumOpen(); }));
        EXPECT_FALSE(ScrollMap::inventoryClicked);
        EXPECT_TRUE(find({300})->isVisibleOnScreen()) << "the menu stays out";
        EXPECT_FALSE(PlayVizir::canPlay) << "and holds the cards";
    }

    // The rating entry opens the rating popup, the card list keeping still until it is gone.
    press(find({300, 307}));
    wait(0.5);
    auto* rating = room()->findChild<RateUs>(Tags::TAG_RATE_US_POPUP);
    ASSERT_NE(rating, nullptr) << "the rating popup";
    shot("menu-rating");
    EXPECT_FALSE(cardList.isTouchEnabled());
    press(findIn(&rating->holder(), {RateUs::kCloseButton}));
    wait(0.5);
    EXPECT_EQ(room()->findChild(Tags::TAG_RATE_US_POPUP), nullptr);
    EXPECT_EQ(cardList.isTouchEnabled(), scrolling) << "the card list scrolls as before";
    // Back takes the rating popup away too, and leaves the menu out.
    press(find({300, 307}));
    wait(0.5);
    ASSERT_NE(room()->findChild(Tags::TAG_RATE_US_POPUP), nullptr);
    run("back");
    wait(0.5);
    EXPECT_EQ(room()->findChild(Tags::TAG_RATE_US_POPUP), nullptr) << "Back closes the rating popup";
    EXPECT_TRUE(find({300})->isVisibleOnScreen()) << "and only that";

    press(find({300, 305}));
    wait(1);
    EXPECT_TRUE(PlayVizir::canPlay) << "the closed menu gives the cards back";
    expectNoProblems();
}

class RoomCharges : public Room {
  protected:
    /// The status text of the card-count panel, or "".
    std::string joinText() {
        engine::Node* panel = inRoom({kCardCountPanel});
        for (const auto& child : panel ? panel->children() : std::vector<engine::NodePtr>{}) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->isVisible()) {
                return label->string();
            }
        }
        return {};
    }
};

TEST_F(RoomCharges, NoCardsNoCharge) {
    signIn();
    enterRoom();
    const int before = chips();
    // A whole round goes by, its joining time, its balls and beyond, without a card bought.
    wait(90);
    EXPECT_EQ(chips(), before);
    expectNoProblems();
    expectTheServerKeepsIt();
    EXPECT_EQ(chips(), before);
}

TEST_F(RoomCharges, CardsThatAreNeverDealtComeBack) {
    signIn();
    enterRoom();
    const int before = chips();
    latency(5);
    buyCards(1);
    EXPECT_EQ(chips(), before - 2) << "taken at once, as the screen shows";
    // The network goes before the cards come: the room gives up for the title.
    run("network off");
    for (int i = 0; i < 10 && room(); ++i) {
        wait(0.5);
    }
    EXPECT_EQ(room(), nullptr);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"No Network Available: Please check your Network Connection"});
    EXPECT_EQ(chips(), before);
    run("network on");
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(RoomCharges, UnreadableCardsLeaveForTheTitleAndGiveTheChipsBack) {
    signIn();
    enterRoom();
    const int before = chips();
    buyCards(1);
    auto* profile = PlayerProfileManager::getInstance();
    for (int i = 0; i < 20 && profile->getVizirPanelCompositionData().B.empty(); ++i) {
        wait(0.5);
    }
    // The deal came back short: a column of four numbers where the card needs five.
    auto record = profile->getVizirPanelCompositionData();
    ASSERT_FALSE(record.B.empty());
    record.B.pop_back();
    profile->setVizirPanelCompositionData(record);
    for (int i = 0; i < 60 && room(); ++i) {
        wait(1);
    }
    EXPECT_EQ(room(), nullptr) << "the room gave up";
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "Couldn't connect to Vizir: Please try again, or check your connectivity"});
    EXPECT_EQ(chips(), before);
    expectNoProblems();
}

TEST_F(Room, ABoxCountsOnceAndTheRankingBonusIsTheOwnPlace) {
    signIn();
    enterRoom();
    auto* profile = PlayerProfileManager::getInstance();
    buyCards(4);
    ASSERT_TRUE(waitForCards());
    bool collected = false;
    while (!roundOver()) {
        daubCalled();
        // A box lies on a daubed tile once its number was daubed; more taps count nothing more.
        if (!collected && profile->roundPresentBoxCount == 1) {
            collected = true;
            for (engine::Node* panel : cardPanels()) {
                for (engine::Node* tile : tilesOf(*panel)) {
                    for (const auto& child : tile->children()) {
                        if (child->name() == "2" && marked(*tile)) {
                            tap(*child);
                            tap(*child);
                        }
                    }
                }
            }
            EXPECT_EQ(profile->roundPresentBoxCount, 1);
        }
        wait(5);
    }
    EXPECT_TRUE(collected) << "no box was collected";
    // The bonus is that of the player's own best place among the winners, or nothing.
    std::vector<std::string> ids;
    for (const auto& winner : VizirClient::getInstance()->winnerList) {
        ids.push_back(winner.id);
    }
    const auto place = game::vizir::ownBestPlace(ids, std::to_string(profile->getPlayerUserID()));
    const game::vizir::RankingBonus bonus =
        game::vizir::rankingBonus(VizirClient::getInstance()->getCurrentPlayersPlaying(), place, 2, 40);
    EXPECT_EQ(GameOver::extraCoinsFromLeaderBoardWin, bonus.chips);
    EXPECT_EQ(GameOver::extraChipsFromLeaderBoardWin, bonus.coins);
    EXPECT_FALSE(inRoom({430})->isVisible()) << "the panel stayed shut";
    continueToNextRound();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(Room, TheCitysItemsStayAtHandAndLeavingFindsAMap) {
    signIn();
    enterRoom();
    const char* sheet = "Cities_Items/Chicago_items/Chicago_items.plist";
    ASSERT_TRUE(engine::FrameStore::shared().hasSheet(sheet));
    engine::FrameStore::shared().removeSheet(sheet);
    wait(0.1);
    EXPECT_TRUE(engine::FrameStore::shared().hasSheet(sheet)) << "the room loads the city's item sheet again";

    // A room joined from where no map is named (a friend's, say) leaves for the day map.
    MenuUp::mapName = "";
    ScrollMap::cityName = "Chicago";
    press(inRoom({kCardCountPanel, 224}));
    for (int i = 0; i < 20 && !dayMap(); ++i) {
        wait(0.5);
    }
    EXPECT_NE(dayMap(), nullptr);
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Latency, RoomWithLatency, ::testing::Values(0.0, 3.0));

TEST_F(Room, TheLevelOpensTheAlbumAndTheRoundsEndClosesIt) {
    signIn();
    enterRoom();
    auto album = [this] { return room()->findChild(Tags::TAG_INVENTORY); };
    auto showsProfile = [&] {
        return album() && !below(*album(), [](engine::Node& node) {
                               return node.describeText() == "My Profile" && node.isVisibleOnScreen();
                           }).empty();
    };

    // The strip's level opens the album on the player's profile; Back closes it again.
    press(inRoom({104, 386}));
    wait(1);
    shot("album-01-profile");
    ASSERT_TRUE(showsProfile()) << "the level opened no profile page";
    EXPECT_TRUE(ScrollMap::inventoryClicked);
    run("back");
    wait(0.5);
    EXPECT_EQ(album(), nullptr);
    EXPECT_FALSE(ScrollMap::inventoryClicked);

    // With a card bought the round starts and ends under an open album: the round's end takes the
    // album away through its own way out.
    buyCards(1);
    press(inRoom({104, 386}));
    wait(1);
    ASSERT_NE(album(), nullptr);
    for (int i = 0; i < 100 && !roundOver(); ++i) {
        wait(5);
    }
    ASSERT_TRUE(roundOver());
    EXPECT_EQ(room() ? room()->findChild(Tags::TAG_INVENTORY) : nullptr, nullptr);
    EXPECT_FALSE(ScrollMap::inventoryClicked) << "the next screens would think an album open";
    expectNoProblems();
}
