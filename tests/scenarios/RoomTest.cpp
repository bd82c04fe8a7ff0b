// The bingo room played by touches against the local server: rounds of one and of four cards to a
// confirmed bingo, a false claim, a late join, every power-up and the joker, rounds in a row and
// the phone's scrolling cards. After each, a fresh sign-in shows what the screen showed.

#include "scenarios/RoomScenario.h"

#include "engine/ui/Label.h"
#include "engine/ui/RadialProgress.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"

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
    /// What the screen shows is what the server keeps: a fresh sign-in shows the same.
    void expectTheServerKeepsIt() {
        const AccountView screen = shown(kChicago);
        signOut();
        signIn();
        EXPECT_EQ(shown(kChicago), screen);
    }

    int chips() { return PlayerProfileManager::getInstance()->getVizirCredits(); }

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
            if (icon->describePicture() == "powerUp/" + std::string(kPowerKinds[kind].key) + ".png") {
                return kind;
            }
        }
        return -1;
    }

    /// A label somewhere in the room that reads `text` and can be seen.
    bool showsLabel(const std::string& text) {
        return !below(*room(), [&](engine::Node& n) {
                    auto* label = dynamic_cast<engine::Label*>(&n);
                    return label && label->string() == text && n.isVisibleOnScreen() && n.opacity() > 0;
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

class RoomWithLatency : public Room, public ::testing::WithParamInterface<double> {};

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

INSTANTIATE_TEST_SUITE_P(Latency, RoomWithLatency, ::testing::Values(0.0, 3.0));

TEST_F(Room, AFalseClaimLosesTheCardAndEndsTheRound) {
    signIn();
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
    wait(1.5);
    shot("false-claim");
    EXPECT_TRUE(lost(*card));
    const auto tiles = tilesOf(*card);
    EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(), [](engine::Node* t) { return t->isVisible(); }));
    wait(2);
    EXPECT_TRUE(roundOver());
    continueToNextRound();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(Room, ALateJoinCatchesUpAndIsChargedOnce) {
    signIn();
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
    shot("late-01-joining");
    buyCards(1);
    ASSERT_TRUE(waitForCards(10));
    wait(5.5);
    shot("late-02-caught-up");
    // Two balls were out when the cards came; the first call brings the room level with the server.
    EXPECT_GE(calledBalls().size(), 3u);
    EXPECT_EQ(chips(), before - 2);
    wait(10);
    EXPECT_EQ(chips(), before - 2) << "charged once";
    daubCalled();
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(Room, EveryPowerUpAndTheJoker) {
    signIn();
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
                shot("powers-joker-armed");
            }
            if (daubCalled() > 0 && doubledXp) {
                EXPECT_TRUE(showsLabel("+ 20XP")) << "a double XP doubles what a daub shows";
                doubledXp = false;
            }
            if (jokerArmed && !jokerWon) {
                wait(2);
                const auto panels = cardPanels();
                jokerWon = std::any_of(panels.begin(), panels.end(), [](engine::Node* p) { return won(*p); });
                if (jokerWon) {
                    shot("powers-joker-won");
                }
            }
            tapInstantWins();
            if (powerReady()) {
                const int kind = shownPower();
                const int before = spritesOf(kind);
                engine::Node& meterCorner = *find({kPowerCorner});
                playPower();
                wait(0.3);
                EXPECT_TRUE(showsLabel(std::string(kPowerKinds[kind].displayText)))
                    << "the power-up is named";
                wait(1.4);
                shot("powers-" + std::string(kPowerKinds[kind].key));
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
                        EXPECT_GT(spritesOf(kind), before) << kPowerKinds[kind].key << " lands on the cards";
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

TEST_F(Room, ThreeRoundsInARow) {
    signIn();
    enterRoom();
    for (int round = 0; round < 3; ++round) {
        buyCards(round + 1);
        ASSERT_TRUE(waitForCards()) << "round " << round;
        EXPECT_EQ(cardPanels().size(), static_cast<std::size_t>(round + 1));
        playRound();
        shot("rounds-" + std::to_string(round));
        continueToNextRound();
    }
    expectNoProblems();
    expectTheServerKeepsIt();
}

TEST_F(Room, ThePhoneScrollsBetweenTheRowsOfCards) {
    phone = true;
    signIn();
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
    shot("phone-01-upper");
    EXPECT_GT(panels[0]->worldBoundingBox().origin.y, 0);
    EXPECT_LT(panels[2]->worldBoundingBox().origin.y, 0) << "the lower row starts out of view";
    tap(*arrow);
    wait(1.7);
    shot("phone-02-lower");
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
