#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The maps by the numbers that requests send as "mapid".
enum class MapId { Vizir = 0, Slots = 1, Highroller = 2, Vip = 3, Limited = 4 };
inline constexpr int kMapCount = 5;
inline constexpr int kItemsPerPlace = 12;
inline constexpr int kPowerKinds = 9;

/// A map's key in the collections data.
const char* mapKey(int map);

/// The bingo rules of one city, or of a whole map where its cities share them.
struct BingoRules {
    int xpPerDaub = 0;
    int cardPrice = 0;
    int moneySquareCoins = 0;
    int completionReward = 0;
};

/// One place of a map with its collection.
struct Place {
    std::string name;
    std::string title;
    std::string icon;
    std::string folder;
    std::string sheet;
    std::string background;
    std::string backgroundSheet;
    std::string thumbnail;
    std::string thumbnailSheet;
    int unlockLevel = 1;
    BingoRules rules;
    std::array<std::string, kItemsPerPlace> items;
};

struct FlagDesign {
    std::string code;
    bool across = false;
    std::vector<std::uint32_t> stripes;
    std::optional<std::uint32_t> disc;
};

struct HousePlayerData {
    std::string name;
    std::string flag;
};

struct MarketingEntry {
    int id = 0;
    std::string name;
    std::string image;
    std::string description;
    bool show = true;
};

/// Everything the world file says: places, rules, the economy's numbers and the people.
struct World {
    std::array<std::vector<Place>, kMapCount> maps;

    struct {
        int payout = 0;
        int experienceGained = 0;
        int maxBetAmount = 0;
        int maxWinCoins = 0;
    } slots;

    struct {
        int level = 1;
        int coins = 0;
        int chips = 0;
        std::array<int, kPowerKinds> powers{};
        std::vector<int> daubers;
        int daubColour = 0;  ///< an index into the client's eleven daub colours
        std::string flag;
    } newPlayer;

    struct {
        int base = 0;
        int perLevel = 100;
        int perLevelSquared = 10;
        int maxLevel = 200;
    } experience;

    struct {
        int roundCards = 4;
        int minChips = 10;
        int coins = 1000;
        int coinsPerLevel = 0;
        int spinsPerDay = 1;
    } daily;

    struct {
        int oneChipHours = 6;
        int twoChipsHours = 12;
        int powerUpsHours = 6;
        int powerUpsPerGift = 3;
        int maxReceivers = 50;
    } gifts;

    struct {
        int freeChips = 10;
        int freeCoins = 1000;
    } rewardLinks;

    struct {
        int joinSeconds = 45;
        int ballSeconds = 5;
        int joinBalls = 5;
        int maxBalls = 45;
        int cardsPerBingo = 5;
        int minBingos = 2;
        int maxBingos = 30;
        int housePlayersUpTo = 6;
        int houseMinCards = 2;
        int houseMaxCards = 4;
        int houseClaimDelayMin = 2;
        int houseClaimDelayMax = 9;
        int silentSeconds = 20;
        int finishedSeconds = 30;
    } rounds;

    struct {
        int maxLetters = 100;
        int history = 30;
    } chat;

    std::vector<MarketingEntry> marketing;
    std::vector<HousePlayerData> housePlayers;
    std::vector<std::string> invitableFriends;
    std::vector<FlagDesign> flags;

    /// The place of that map and index, or null.
    const Place* place(int map, int city) const;
    /// The bingo rules that a room of that map and city plays by.
    BingoRules rulesFor(int map, int city) const;
    const FlagDesign* flag(const std::string& code) const;

    /// Reads a world file. On failure the text says what is wrong and where.
    static std::optional<World> load(const std::string& path, std::string& error);
};

}  // namespace server
