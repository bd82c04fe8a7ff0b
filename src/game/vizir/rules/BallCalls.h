#pragma once
// The order in which a round's balls are called and where a room stands on the server's clock.
//
// The server deals the order and the round runs on its clock: joining for 45 s, then a ball every
// 5 s. A player may still join during the first five balls; a room that falls behind the clock
// calls the missing balls at once.

#include "game/vizir/rules/CardLayout.h"

#include "engine/base/Random.h"

#include <span>
#include <string>
#include <vector>

namespace game::vizir {

constexpr int kJoinSeconds = 45;
constexpr int kSecondsPerBall = 5;
/// Balls during which a player may still join a running round.
constexpr int kJoinableBalls = 5;

/// The 75 calls of a round. Entry i is the (i+1)-th ball; 0 is a blank call, kept where the
/// server's entry is unreadable or repeats an earlier ball, so that the calls stay in step with
/// the server's. Past the server's list the order goes on with the balls not yet in it, shuffled.
std::vector<int> callOrder(std::span<const std::string> serverBalls, engine::Random& random);

/// The first calls ask the server for its order again, in case the deal raced the round's start.
constexpr bool asksForOrderAgain(int ballIndex) {
    return ballIndex <= 4;
}
/// The server's second order is taken while the calls have not gone past this index.
constexpr bool takesOrderAgain(int ballIndex) {
    return ballIndex <= 8;
}

/// The index of the ball the server has called by `elapsedSeconds` of its game, counting the one
/// about to be called as not yet due; -1 before any is due. A room whose last call has a lower
/// index calls the next at once.
constexpr int ballIndexDue(int elapsedSeconds) {
    if (elapsedSeconds < kJoinSeconds + kSecondsPerBall) {
        return -1;
    }
    return (elapsedSeconds - kJoinSeconds) / kSecondsPerBall - 1;
}

enum class JoinPhase {
    Countdown,  ///< before the first ball: cards bought now play from the start
    Running,    ///< within the first five balls: cards bought now join the round
    Closed,     ///< too late: the player waits for the next round
};

constexpr JoinPhase joinPhase(int elapsedSeconds) {
    if (elapsedSeconds < kJoinSeconds) {
        return JoinPhase::Countdown;
    }
    if (elapsedSeconds < kJoinSeconds + kJoinableBalls * kSecondsPerBall) {
        return JoinPhase::Running;
    }
    return JoinPhase::Closed;
}

/// How many balls a player still has to join a running round (5 down to 1); 0 outside it.
constexpr int ballsLeftToJoin(int elapsedSeconds) {
    if (joinPhase(elapsedSeconds) != JoinPhase::Running) {
        return 0;
    }
    return kJoinableBalls - (elapsedSeconds - kJoinSeconds) / kSecondsPerBall;
}

}  // namespace game::vizir
