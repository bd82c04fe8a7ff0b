#pragma once

#include "server/BingoCard.h"
#include "server/World.h"

#include <cstdint>
#include <map>
#include <vector>

namespace server {

/// One room of a city: the people in it and, in a bingo room, its current round on the server's
/// clock. A round takes 45 s of joining, then calls a ball every 5 s; cards may still be bought
/// until five balls are out. It ends when its bingos are used up or after its last ball, stays
/// reported as finished until its players have left it, and then a fresh round begins.
class Room {
  public:
    struct Seat {
        bool house = false;
        std::int64_t lastSeen = 0;
    };

    /// One player's cards in a round. House players also know when they will claim each card.
    struct Holding {
        std::vector<CardNumbers> cards;
        std::vector<bool> won;
        std::vector<std::int64_t> claimAt;
        bool left = false;
    };

    /// What a player has paid for this round's cards, so that one purchase is charged once.
    struct Charges {
        int joinCharge = 0;
        bool roundCharged = false;
    };

    struct Winner {
        int user = 0;
        int card = 0;
    };

    struct Round {
        std::int64_t instance = 0;
        std::int64_t start = 0;
        BallOrder balls{};
        std::map<int, Holding> holdings;
        std::map<int, Charges> charges;
        std::vector<Winner> winners;
        int frozenBingos = 0;
        std::int64_t finishedAt = 0;
        bool houseSettled = false;
    };

    Room(std::int64_t id, int map, int city, bool slotRoom, const World& world);

    std::int64_t id() const { return id_; }
    int map() const { return map_; }
    int city() const { return city_; }
    bool isSlotRoom() const { return slotRoom_; }

    std::map<int, Seat>& seats() { return seats_; }
    const std::map<int, Seat>& seats() const { return seats_; }
    int humanCount() const;

    Round& round() { return round_; }
    const Round& round() const { return round_; }

    /// Begins a fresh round at that moment; its cards are dealt as players buy them.
    void beginRound(std::int64_t instance, std::int64_t now, RandomSource& random);

    int secondsIn(std::int64_t now) const;
    int ballsCalled(std::int64_t now) const;
    bool running() const { return round_.finishedAt == 0; }
    /// Cards may be bought: joining, or fewer than the joining balls called.
    bool joinable(std::int64_t now) const;
    int cardsInPlay() const;
    int bingos(std::int64_t now) const;
    int claimed() const { return static_cast<int>(round_.winners.size()); }
    /// When the round ends by itself if its bingos last: one ball period after its last ball.
    std::int64_t lastCallEnds() const;
    /// Deals cards to a player; the same player keeps the cards dealt first.
    const Holding& deal(int user, int count, RandomSource& random);
    /// Records a bingo; false when the card cannot win now.
    bool claim(int user, int card, std::int64_t now);
    void finish(std::int64_t at);
    /// True when no player who holds cards is still in the room and playing.
    bool playersHaveLeft() const;

  private:
    std::int64_t id_;
    int map_;
    int city_;
    bool slotRoom_;
    const World& world_;
    std::map<int, Seat> seats_;
    Round round_;
};

}  // namespace server
