#pragma once

#include "server/Room.h"
#include "server/Store.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace server {

class RandomSource;

/// All rooms of the server and who sits where. Rooms live in memory: they are made when the
/// first player of a city asks for one, play their rounds on the server's clock, seat house
/// players when they are lonely, and close when their last person has gone.
class RoomHall {
  public:
    RoomHall(const World& world, Store& store, RandomSource& random);

    /// The house players' accounts, made on first start.
    void seatHousePlayers(std::vector<int> houseAccounts) { houseAccounts_ = std::move(houseAccounts); }

    /// Brings every room up to that moment: silent players leave, house players claim their
    /// bingos, rounds end and fresh ones begin. Writes what house players did.
    void advance(std::int64_t now);

    /// Seats the player in a room of that city, making one when needed; returns its id.
    std::int64_t assign(int user, int map, int city, std::int64_t now);
    /// Seats the player in that room (a friend's).
    void join(int user, Room& room, std::int64_t now);
    void leave(int user);
    /// Notes that a player is still there.
    void touch(int user, std::int64_t now);

    Room* room(std::int64_t id);
    Room* roomOf(int user);
    int playersIn(int map, int city) const;

    /// The chips of a profile change that really are to be taken: a card purchase made during
    /// the first balls is charged at once and again when the round starts for the player; the
    /// second charge of the same cards is dropped.
    std::int64_t cardCharge(int user, const std::string& status, std::int64_t chips, std::int64_t now);

  private:
    Room& makeRoom(int map, int city, std::int64_t now);
    void beginRound(Room& room, std::int64_t now);
    void settleRound(Room& room, std::int64_t now);
    void houseClaims(Room& room, std::int64_t until);
    void settleHouse(Room& room);
    bool isSeatedAnywhere(int user) const { return seatOf_.count(user) != 0; }

    const World& world_;
    Store& store_;
    RandomSource& random_;
    std::vector<int> houseAccounts_;
    std::map<std::int64_t, std::unique_ptr<Room>> rooms_;
    std::map<int, std::int64_t> seatOf_;

    /// What house players did since the last write.
    struct HouseDeed {
        int user = 0;
        bool bingo = false;
        std::int64_t experience = 0;
    };
    std::vector<HouseDeed> deeds_;
    std::int64_t deedsAt_ = 0;
};

}  // namespace server
