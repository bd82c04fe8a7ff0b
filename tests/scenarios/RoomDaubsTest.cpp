// Daubing by touch in the bingo room: every tap on a called number that a player makes while the
// cards take taps counts as one daub, on one card or on the phone's scrolling four, with the
// power-ups played as they come.

#include "scenarios/RoomScenario.h"

#include "game/core/PlayerProfileManager.h"
#include "game/vizir/PlayVizir.h"

#include <tuple>

class RoomDaubs : public RoomScenario, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(RoomDaubs, EveryTapOnACalledNumberDaubsIt) {
    const auto [bought, onPhone] = GetParam();
    phone = onPhone;
    signIn();
    enterRoom();
    buyCards(bought);
    ASSERT_TRUE(waitForCards());
    const int& daubs = PlayerProfileManager::getInstance()->roundDaubCount;
    int taps = 0;
    bool pictured = false;
    // A second at a time, so that taps fall in every part of a call: the ball rolling in, the
    // tile fading in and out, the cards scrolling to the lower row.
    for (int i = 0; i < 400 && !roundOver(); ++i) {
        // A power-up played and the tiles daubed straight after, as its animation runs.
        if (powerReady()) {
            playPower();
        }
        const bool open = room() && room()->acceptsCardTouches();
        const int before = daubs;
        const int tapped = daubCalled();
        if (open && room() && room()->acceptsCardTouches()) {
            EXPECT_EQ(daubs - before, tapped) << "after " << calledBalls().size() << " balls";
            taps += tapped;
        }
        if (!pictured && taps > 8) {
            pictured = true;
            shot("daubs-" + std::to_string(bought) + (onPhone ? "-phone" : "-tablet"));
        }
        wait(1);
    }
    EXPECT_GT(taps, 5);
    // The free centre's dealt number was called: it shows no number and takes no daub.
    const std::vector<std::string> called = calledBalls();
    bool centreCalled = false;
    for (engine::Node* panel : cardPanels()) {
        const engine::Node* centre = panel->findChild(game::vizir::kFreeTile);
        centreCalled = centreCalled ||
                       (centre && std::find(called.begin(), called.end(), centre->name()) != called.end());
    }
    EXPECT_TRUE(centreCalled) << "the round called a number dealt to a free centre";
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Cards, RoomDaubs,
                         ::testing::Values(std::make_tuple(1, false), std::make_tuple(4, true),
                                           std::make_tuple(3, false)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "OnAPhone" : "OnATablet");
                         });
