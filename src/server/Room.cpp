/*
 * Keeps the state of one bingo room and its current round. Nothing here runs on a timer: the balls
 * called, the join window and the number of bingos are worked out from the time passed in, in
 * milliseconds, and the round's start. beginRound() resets the round, deal() gives cards, and
 * claim() records wins until the last bingo finishes the round.
 */
#include "server/Room.h"

#include <algorithm>

namespace server {

Room::Room(std::int64_t id, int map, int city, bool slotRoom, const World& world)
    : id_(id), map_(map), city_(city), slotRoom_(slotRoom), world_(world) {}

int Room::humanCount() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const auto& s) { return !s.second.house; }));
}

void Room::beginRound(std::int64_t instance, std::int64_t now, RandomSource& random) {
    // Replacing the whole round also clears the holdings and winners of the last one.
    round_ = Round{};
    round_.instance = instance;
    round_.start = now;
    round_.balls = shuffleBalls(random);
}

int Room::secondsIn(std::int64_t now) const {
    return static_cast<int>(std::max<std::int64_t>(0, now - round_.start) / 1000);
}

// Ball k is called joinSeconds + k * ballSeconds after the start. With 20 and 4, the first comes
// at 24 seconds, and at 31.999 the count is still 7999 / 4000 + 1 = 2.
int Room::ballsCalled(std::int64_t now) const {
    const auto& r = world_.rounds;
    const std::int64_t first = static_cast<std::int64_t>(r.joinSeconds + r.ballSeconds) * 1000;
    const std::int64_t since = now - round_.start;
    if (since < first) {
        return 0;
    }
    const auto count = (since - first) / (static_cast<std::int64_t>(r.ballSeconds) * 1000) + 1;
    return static_cast<int>(std::min<std::int64_t>(count, r.maxBalls));
}

bool Room::joinable(std::int64_t now) const {
    const auto& r = world_.rounds;
    return running() && secondsIn(now) < r.joinSeconds + r.ballSeconds * r.joinBalls;
}

int Room::cardsInPlay() const {
    int cards = 0;
    for (const auto& [user, h] : round_.holdings) {
        cards += static_cast<int>(h.cards.size());
    }
    return cards;
}

int Room::bingos(std::int64_t now) const {
    // A finished round has no bingo left, whatever ended it: that is how players learn of its end.
    if (!running()) {
        return claimed();
    }
    // The frozen number applies only once joining has closed; until then it is worked out from the
    // cards.
    if (round_.frozenBingos > 0 && !joinable(now)) {
        return round_.frozenBingos;
    }
    const auto& r = world_.rounds;
    // Rounds up: with 4 cards per bingo, 9 cards give (9 + 3) / 4 = 3.
    const int byCards = (cardsInPlay() + r.cardsPerBingo - 1) / r.cardsPerBingo;
    return std::max(claimed(), std::clamp(byCards, r.minBingos, r.maxBingos));
}

std::int64_t Room::lastCallEnds() const {
    const auto& r = world_.rounds;
    // One ball interval after the last ball, which leaves time to claim on it.
    return round_.start + static_cast<std::int64_t>(r.joinSeconds + r.ballSeconds * (r.maxBalls + 1)) * 1000;
}

const Room::Holding& Room::deal(int user, int count, RandomSource& random) {
    Holding& h = round_.holdings[user];
    // A user who already holds cards keeps them, whatever count is asked for. won and claimAt run
    // parallel to cards and must keep the same length.
    if (h.cards.empty()) {
        for (int i = 0; i < count; ++i) {
            h.cards.push_back(dealCard(random));
        }
        h.won.assign(h.cards.size(), false);
        h.claimAt.assign(h.cards.size(), 0);
    }
    return h;
}

bool Room::claim(int user, int card, std::int64_t now) {
    if (!running() || ballsCalled(now) < 1 || claimed() >= bingos(now)) {
        return false;
    }
    const auto it = round_.holdings.find(user);
    if (it == round_.holdings.end() || card < 0 || card >= static_cast<int>(it->second.cards.size()) ||
        it->second.won[card]) {
        return false;
    }
    // From the first bingo on, the count of the round no longer follows late purchases.
    round_.frozenBingos = bingos(now);
    it->second.won[card] = true;
    round_.winners.push_back({user, card});
    if (claimed() >= round_.frozenBingos) {
        finish(now);
    }
    return true;
}

void Room::finish(std::int64_t at) {
    // Only the first call sets the time. Zero means unfinished, so the stored time is at least 1.
    if (round_.finishedAt == 0) {
        round_.finishedAt = std::max<std::int64_t>(at, 1);
    }
}

bool Room::playersHaveLeft() const {
    for (const auto& [user, h] : round_.holdings) {
        const auto seat = seats_.find(user);
        // Only card holders who still have a seat and are not house players keep the round
        // occupied; with no holdings the answer is true.
        if (!h.left && seat != seats_.end() && !seat->second.house) {
            return false;
        }
    }
    return true;
}

}  // namespace server
