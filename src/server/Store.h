#pragma once

#include "server/Database.h"
#include "server/World.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// One player's account and master profile, as the database keeps it.
struct Account {
    int id = 0;
    std::string device;
    std::string socialId;
    std::string token;
    std::string name;
    std::string flag;
    bool house = false;
    bool blocked = false;
    /// False for a social account that has never signed in to the game.
    bool played = true;
    std::int64_t coins = 0;
    std::int64_t chips = 0;
    std::int64_t points = 0;
    std::array<std::int64_t, kPowerKinds> powers{};
    std::vector<int> daubers;
    int dauber = 0;
    int color = 0;
    std::int64_t doubleXpUntil = 0;
    int dailyDay = -1;
    int spinDay = -1;
    int spinsLeft = 0;
    std::int64_t oneChipGiftAt = 0;
    std::int64_t twoChipsGiftAt = 0;
    std::int64_t powerGiftAt = 0;
    int freeChipsDay = -1;
    int freeCoinsDay = -1;
    int bingos = 0;
    std::int64_t dailyChips = 0;
    int completions = 0;
};

/// One city's collection as a player holds it.
struct CityHolding {
    int completionCount = 0;
    int completionReward = 0;
    std::array<int, kItemsPerPlace> counts{};
    std::array<bool, kItemsPerPlace> unlocked{};
};

/// Every collection of one player, by map and city index.
using Collections = std::array<std::vector<CityHolding>, kMapCount>;

/// A gift waiting for its receiver: a collection item, or a free reward of chips or power-ups.
struct Gift {
    std::int64_t id = 0;
    int sender = 0;
    int receiver = 0;
    bool freeReward = false;
    int map = 0;
    int city = 0;
    int item = 0;
    int quantity = 0;
    int chips = 0;
    std::array<int, kPowerKinds> powers{};
};

struct ChatLine {
    std::int64_t id = 0;
    int sender = 0;
    std::string senderName;
    std::string text;
};

/// The leaderboards: what is counted, and over which period.
enum class Board { Bingos = 0, CoinsSpent = 1, Experience = 2 };
enum class Period { Week = 0, Month = 1 };

/// The persistent half of the server: accounts, sessions, collections, gifts, chat and the
/// leaderboard tallies. Callers group changes in transactions of the database.
class Store {
  public:
    explicit Store(Database& db);

    void createSchema();
    Database& database() { return db_; }
    /// A counter that only grows and survives restarts: room and round numbers.
    std::int64_t nextNumber(const std::string& name);

    std::optional<Account> account(int id);
    std::optional<Account> accountByDevice(const std::string& device);
    std::optional<Account> accountBySocialId(const std::string& socialId);
    std::optional<Account> accountByToken(const std::string& token);
    std::vector<Account> socialAccounts();
    std::vector<Account> houseAccounts();
    /// Stores a new account and gives it its id.
    void insert(Account& account);
    void save(const Account& account);
    void remove(int account);

    /// The session hash of an account on a device, made once and kept.
    std::string sessionHash(int account, const std::string& device, const std::string& freshHash);

    Collections collections(int account, const World& world);
    void saveCity(int account, int map, int city, const CityHolding& holding);

    std::int64_t addGift(const Gift& gift, std::int64_t now);
    std::vector<Gift> waitingGifts(int receiver);
    /// Marks the sender's waiting gifts to the receiver as taken and returns them.
    std::vector<Gift> takeGifts(int receiver, int sender);

    std::int64_t addChat(std::int64_t room, int sender, const std::string& name, const std::string& text,
                         std::int64_t now);
    std::vector<ChatLine> chatSince(std::int64_t room, std::int64_t afterId, int limit);

    void tally(int account, Board board, std::int64_t amount, std::int64_t now);
    struct Ranked {
        int account = 0;
        std::int64_t amount = 0;
    };
    std::vector<Ranked> top(Board board, Period period, std::int64_t now, int limit);

  private:
    Account read(Database::Statement& s);
    std::optional<Account> one(Database::Statement s);
    Database& db_;
};

/// The first moment of the week (Monday, UTC) or month that holds the given moment, and the
/// first moment of the next one, in milliseconds.
std::int64_t periodStart(Period period, std::int64_t now);
std::int64_t periodEnd(Period period, std::int64_t now);
/// Whole days since 1970 in UTC.
int dayNumber(std::int64_t now);

}  // namespace server
