/*
 * Seats users in rooms and moves bingo rounds forward from advance(), which takes the current time
 * in milliseconds as an argument. rooms_ owns the rooms, while seatOf_ and each room's seats()
 * record the same seating from two sides and must change together. In advance(), silent people are
 * removed first and rooms without people are closed, then settleRound() claims, ends and restarts
 * rounds. What house players earn is queued in deeds_ during that walk and written to the Store in
 * one transaction at its end.
 */
#include "server/RoomHall.h"

#include "server/RandomSource.h"

#include <algorithm>

namespace server {

namespace {

// Only assign() tests this limit, so join() can still seat a friend in a full room.
constexpr int kMostPeopleInARoom = 40;
/// Slot rooms hear from their players only through the ten-second sync.
constexpr int kSlotRoomSilentSeconds = 35;

}  // namespace

RoomHall::RoomHall(const World& world, Store& store, RandomSource& random)
    : world_(world), store_(store), random_(random) {}

Room* RoomHall::room(std::int64_t id) {
    const auto it = rooms_.find(id);
    return it == rooms_.end() ? nullptr : it->second.get();
}

Room* RoomHall::roomOf(int user) {
    const auto it = seatOf_.find(user);
    return it == seatOf_.end() ? nullptr : room(it->second);
}

int RoomHall::playersIn(int map, int city) const {
    int count = 0;
    for (const auto& [id, r] : rooms_) {
        if (r->map() == map && r->city() == city) {
            count += static_cast<int>(r->seats().size());
        }
    }
    return count;
}

void RoomHall::touch(int user, std::int64_t now) {
    if (Room* r = roomOf(user)) {
        r->seats()[user].lastSeen = now;
    }
}

// The seat goes, but the holding stays in the round and is only marked as left, so cards and
// recorded winners remain valid for the others. A user without a room is ignored.
void RoomHall::leave(int user) {
    Room* r = roomOf(user);
    if (!r) {
        return;
    }
    r->seats().erase(user);
    if (auto h = r->round().holdings.find(user); h != r->round().holdings.end()) {
        h->second.left = true;
    }
    seatOf_.erase(user);
}

// Leaving the old room first keeps a user in one room at a time. Joining the same room again only
// renews lastSeen, so the holding is not marked as left.
void RoomHall::join(int user, Room& room, std::int64_t now) {
    if (roomOf(user) != &room) {
        leave(user);
        room.seats()[user] = Room::Seat{false, now};
        seatOf_[user] = room.id();
    }
    room.seats()[user].lastSeen = now;
}

std::int64_t RoomHall::assign(int user, int map, int city, std::int64_t now) {
    if (Room* current = roomOf(user); current && current->map() == map && current->city() == city) {
        current->seats()[user].lastSeen = now;
        return current->id();
    }
    Room* chosen = nullptr;
    // rooms_ is ordered by id, so the oldest room with space fills up first: with 40 people in
    // room 3 and 12 in room 7, the choice is 7.
    for (auto& [id, r] : rooms_) {
        if (r->map() == map && r->city() == city && r->humanCount() < kMostPeopleInARoom) {
            chosen = r.get();
            break;
        }
    }
    if (!chosen) {
        chosen = &makeRoom(map, city, now);
    }
    join(user, *chosen, now);
    return chosen->id();
}

Room& RoomHall::makeRoom(int map, int city, std::int64_t now) {
    const std::int64_t id = store_.nextNumber("room");
    const bool slotRoom = map == static_cast<int>(MapId::Slots);
    auto& r = rooms_[id];
    r = std::make_unique<Room>(id, map, city, slotRoom, world_);
    // The first round begins before the person who asked for the room is seated, so it wants the
    // full housePlayersUpTo. Slot rooms have no rounds and no house players.
    if (!slotRoom) {
        beginRound(*r, now);
    }
    return *r;
}

void RoomHall::beginRound(Room& room, std::int64_t now) {
    room.beginRound(store_.nextNumber("round"), now, random_);
    const auto& rules = world_.rounds;
    // House players come and go between rounds, so that a lone player always has company.
    const int wanted = std::max(0, rules.housePlayersUpTo - room.humanCount());
    // Keeps the first wanted house players in order of user id and dismisses the rest. With
    // housePlayersUpTo at 5 and three people present, two house players stay.
    std::vector<int> seated;
    for (auto it = room.seats().begin(); it != room.seats().end();) {
        if (it->second.house && static_cast<int>(seated.size()) >= wanted) {
            seatOf_.erase(it->first);
            it = room.seats().erase(it);
        } else {
            if (it->second.house) {
                seated.push_back(it->first);
            }
            ++it;
        }
    }
    // House accounts are shared by all rooms and sit in one at a time. When none is free, the room
    // simply gets fewer than wanted.
    std::vector<int> free;
    for (const int h : houseAccounts_) {
        if (!isSeatedAnywhere(h)) {
            free.push_back(h);
        }
    }
    while (static_cast<int>(seated.size()) < wanted && !free.empty()) {
        const int pick = random_.uniform(0, static_cast<int>(free.size()) - 1);
        const int h = free[pick];
        free.erase(free.begin() + pick);
        room.seats()[h] = Room::Seat{true, now};
        seatOf_[h] = room.id();
        seated.push_back(h);
    }
    // With 45 s of joining and 5 s per ball this is 50,000 ms. A card that wins on ball index 10
    // is then claimed 50,000 + 50,000 ms after the start, plus the random delay.
    const std::int64_t firstBall = static_cast<std::int64_t>(rules.joinSeconds + rules.ballSeconds) * 1000;
    for (const int h : seated) {
        room.seats()[h].lastSeen = now;
        const auto& holding =
            room.deal(h, random_.uniform(rules.houseMinCards, rules.houseMaxCards), random_);
        auto& claimAt = room.round().holdings[h].claimAt;
        for (std::size_t c = 0; c < holding.cards.size(); ++c) {
            const int ball = winningBallIndex(holding.cards[c], room.round().balls);
            // Zero marks a card that the house will not claim, because it does not win within
            // maxBalls. houseClaims() skips such cards.
            claimAt[c] =
                ball < 0 || ball >= rules.maxBalls
                    ? 0
                    : now + firstBall + static_cast<std::int64_t>(rules.ballSeconds) * 1000 * ball +
                          random_.uniform(rules.houseClaimDelayMin * 1000, rules.houseClaimDelayMax * 1000);
        }
    }
}

void RoomHall::houseClaims(Room& room, std::int64_t until) {
    struct Claim {
        std::int64_t at;
        int user;
        int card;
    };
    std::vector<Claim> due;
    for (const auto& [user, h] : room.round().holdings) {
        for (std::size_t c = 0; c < h.claimAt.size(); ++c) {
            if (h.claimAt[c] != 0 && h.claimAt[c] <= until && !h.won[c]) {
                due.push_back({h.claimAt[c], user, static_cast<int>(c)});
            }
        }
    }
    // Several claims may have fallen due since the last call. Bingos are limited, so they are made
    // in order of time across all holdings, each with its own due time instead of the current one.
    std::sort(due.begin(), due.end(), [](const Claim& a, const Claim& b) { return a.at < b.at; });
    for (const Claim& c : due) {
        if (!room.running()) {
            break;
        }
        if (room.claim(c.user, c.card, c.at)) {
            deeds_.push_back({c.user, true, 0});
        }
    }
}

void RoomHall::settleHouse(Room& room) {
    auto& round = room.round();
    if (round.houseSettled) {
        return;
    }
    // settleRound() comes here again on each call until the next round begins; this flag keeps the
    // experience from being granted twice.
    round.houseSettled = true;
    const int called = room.ballsCalled(round.finishedAt);
    // Indexed by the ball's number, hence one bit more than kBallCount.
    std::bitset<kBallCount + 1> out;
    for (int i = 0; i < called; ++i) {
        out[round.balls[i]] = true;
    }
    const int xpPerDaub = world_.rulesFor(room.map(), room.city()).xpPerDaub;
    for (const auto& [user, h] : round.holdings) {
        const auto seat = room.seats().find(user);
        if (seat == room.seats().end() || !seat->second.house) {
            continue;
        }
        int daubs = 0;
        for (const auto& card : h.cards) {
            for (int t = 0; t < kTileCount; ++t) {
                // Tile 12 does not count as a daub. Nine other called tiles at an xpPerDaub of 2
                // give 18 experience.
                daubs += t != 12 && out[card[t]] ? 1 : 0;
            }
        }
        deeds_.push_back({user, false, static_cast<std::int64_t>(daubs) * xpPerDaub});
    }
}

void RoomHall::settleRound(Room& room, std::int64_t now) {
    if (room.running()) {
        // Claims and the end of the round are capped at lastCallEnds(), so a late call gives the
        // same result as one made on time.
        houseClaims(room, std::min(now, room.lastCallEnds()));
        if (room.running() && now >= room.lastCallEnds()) {
            room.finish(room.lastCallEnds());
        }
        // A round that no person plays in is of no use to anyone waiting for the next.
        bool personPlays = false;
        for (const auto& [user, h] : room.round().holdings) {
            const auto seat = room.seats().find(user);
            personPlays = personPlays || (seat != room.seats().end() && !seat->second.house && !h.left);
        }
        // The round is cut short only once cards can no longer be bought, since until then a
        // person in the room may still join it.
        if (room.running() && !room.joinable(now) && !personPlays) {
            room.finish(now);
        }
    }
    // Tested afresh instead of with an else, so a round that ended just above is settled in the
    // same call. The house must be settled before beginRound() replaces the holdings it is
    // reckoned from.
    if (!room.running()) {
        settleHouse(room);
        const std::int64_t patience = static_cast<std::int64_t>(world_.rounds.finishedSeconds) * 1000;
        if (room.playersHaveLeft() || now >= room.round().finishedAt + patience) {
            beginRound(room, now);
        }
    }
}

void RoomHall::advance(std::int64_t now) {
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        Room& room = *it->second;
        const std::int64_t silent =
            static_cast<std::int64_t>(room.isSlotRoom() ? kSlotRoomSilentSeconds
                                                        : world_.rounds.silentSeconds) *
            1000;
        // Collected first because leave() erases from the very map this loop walks.
        std::vector<int> gone;
        for (const auto& [user, seat] : room.seats()) {
            if (!seat.house && now - seat.lastSeen > silent) {
                gone.push_back(user);
            }
        }
        for (const int user : gone) {
            leave(user);
        }
        if (room.humanCount() == 0) {
            if (!room.isSlotRoom() && !room.running()) {
                settleHouse(room);
            }
            // Without this the house players would still count as seated in a room that is gone,
            // and beginRound() could not pick them again.
            for (const auto& [user, seat] : room.seats()) {
                seatOf_.erase(user);
            }
            it = rooms_.erase(it);
            continue;
        }
        if (!room.isSlotRoom()) {
            settleRound(room, now);
        }
        ++it;
    }
    if (deeds_.empty()) {
        return;
    }
    // deeds_ is cleared only after the commit, so if a database call throws, the deeds stay queued
    // for the next call.
    Transaction t(store_.database());
    for (const HouseDeed& d : deeds_) {
        auto account = store_.account(d.user);
        if (!account) {
            continue;
        }
        if (d.bingo) {
            account->bingos += 1;
            store_.tally(d.user, Board::Bingos, 1, now);
        }
        account->points += d.experience;
        store_.tally(d.user, Board::Experience, d.experience, now);
        store_.save(*account);
    }
    t.commit();
    deeds_.clear();
}

// Negative chips are a purchase; other amounts pass through unchanged. A "GAMEPLAY" purchase of -4
// in the window below is charged and remembered as joinCharge 4; the "GAMEPLAY_DATA" charge of -4
// that follows then returns 0 and uses the 4 up. If only 3 were remembered, the whole -4 would be
// charged.
std::int64_t RoomHall::cardCharge(int user, const std::string& status, std::int64_t chips, std::int64_t now) {
    Room* r = roomOf(user);
    if (!r || r->isSlotRoom() || chips >= 0) {
        return chips;
    }
    auto& charges = r->round().charges[user];
    const auto& rules = world_.rounds;
    if (status == "GAMEPLAY_DATA") {
        charges.roundCharged = true;
        if (charges.joinCharge >= -chips) {
            charges.joinCharge -= static_cast<int>(-chips);
            return 0;
        }
        return chips;
    }
    const int seconds = r->secondsIn(now);
    // With 45 s of joining, 5 s per ball and five joining balls, the window runs from second 45 to
    // 45 + 5 * 7 = 80, two ball periods beyond the joining balls. After the round's own charge
    // nothing more is remembered.
    if (status == "GAMEPLAY" && r->running() && !charges.roundCharged && seconds >= rules.joinSeconds &&
        seconds <= rules.joinSeconds + rules.ballSeconds * (rules.joinBalls + 2)) {
        charges.joinCharge += static_cast<int>(-chips);
    }
    return chips;
}

}  // namespace server
