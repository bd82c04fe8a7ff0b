/*
 * Turns a TOML world file into a World and answers lookups on it. World::load parses the file and
 * passes the root table to read, which fills one World section by section through the small
 * helpers above it. Those helpers throw Bad with the path of the key, which ends the reading at
 * once; load turns the exception into the error text and an empty result. A caller therefore gets
 * a whole World or none. The lookups check their arguments, so map and city numbers from outside
 * may be passed in as they are.
 */
#include "server/World.h"

#include <toml++/toml.h>

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace server {

namespace {

/// Reading errors carry the path of the offending key.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fallback covers only an absent key: one that is present with a wrong type or range throws
// even when a fallback is given.
int integer(const toml::table& t, const char* key, const std::string& where,
            std::optional<int> fallback = {}) {
    const auto* node = t.get(key);
    if (!node) {
        if (fallback) {
            return *fallback;
        }
        throw Bad(where + "." + key + " is missing");
    }
    // toml++ converts only where nothing is lost, so 5.0 reads as 5 while 5.5 yields no value. The
    // range is tested in 64 bits before the cast: 3000000000 throws here instead of wrapping to a
    // negative int.
    const auto value = node->value<std::int64_t>();
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        throw Bad(where + "." + key + " is not a whole number");
    }
    return static_cast<int>(*value);
}

std::string text(const toml::table& t, const char* key, const std::string& where,
                 std::optional<std::string> fallback = {}) {
    const auto* node = t.get(key);
    if (!node) {
        if (fallback) {
            return *fallback;
        }
        throw Bad(where + "." + key + " is missing");
    }
    const auto value = node->value<std::string>();
    if (!value) {
        throw Bad(where + "." + key + " is not a text");
    }
    return *value;
}

// The reference points into the parsed tree and is good only as long as the root table lives.
const toml::table& table(const toml::table& t, const char* key) {
    const auto* sub = t.get_as<toml::table>(key);
    if (!sub) {
        throw Bad(std::string(key) + " is missing");
    }
    return *sub;
}

/// Reads the whole-number keys of the section `key` of `root` into their slots; hands back the
/// section for its other keys.
const toml::table& section(const toml::table& root, const char* key,
                           std::initializer_list<std::pair<const char*, int*>> slots) {
    const auto& t = table(root, key);
    // No fallback is passed, so each listed key is required even where World gives its member a
    // default. The section's name serves as the path, as in "rounds.joinSeconds is missing".
    for (const auto& [name, slot] : slots) {
        *slot = integer(t, name, key);
    }
    return t;
}

/// Calls `read` with each table of the array `list` and its path ("where[i]"); an entry that is not
/// a table is an error.
template <typename Read>
void eachTable(const toml::array& list, const std::string& where, Read read) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* t = list.get(i)->as_table();
        // Built before the check so that the error can name the entry. Indexes count from zero:
        // the second table of "vizir" is "vizir[1]".
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!t) {
            throw Bad(at + " is not a table");
        }
        read(*t, at);
    }
}

std::uint32_t colour(const std::string& hex, const std::string& where) {
    if (hex.size() != 7 || hex[0] != '#') {
        throw Bad(where + " holds a colour that is not #RRGGBB");
    }
    // Six hexadecimal digits remain after the '#', red in the highest byte and no alpha: "#FF8000"
    // becomes 0xFF8000.
    return static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
}

BingoRules rules(const toml::table& t, const std::string& where) {
    // The values are matched to the members of BingoRules by position, so this order must follow
    // the struct's.
    return {integer(t, "xpPerDaub", where), integer(t, "cardPrice", where),
            integer(t, "moneySquareCoins", where), integer(t, "completionReward", where)};
}

Place place(const toml::table& t, const std::string& where) {
    Place p;
    p.name = text(t, "name", where);
    p.title = text(t, "title", where);
    p.icon = text(t, "icon", where, "");
    p.folder = text(t, "folder", where);
    p.sheet = text(t, "sheet", where);
    p.background = text(t, "background", where);
    p.backgroundSheet = text(t, "backgroundSheet", where);
    p.thumbnail = text(t, "thumbnail", where);
    p.thumbnailSheet = text(t, "thumbnailSheet", where);
    p.unlockLevel = integer(t, "unlockLevel", where);
    const auto* items = t.get_as<toml::array>("items");
    // A missing key and one that is not an array both give null and end here too. The exact size
    // lets the loop below fetch every index without a null check. The message spells out the
    // number, so it has to change along with kItemsPerPlace.
    if (!items || items->size() != kItemsPerPlace) {
        throw Bad(where + ".items must hold 12 names");
    }
    for (std::size_t i = 0; i < kItemsPerPlace; ++i) {
        const auto name = items->get(i)->value<std::string>();
        if (!name || name->empty()) {
            throw Bad(where + ".items holds an empty name");
        }
        p.items[i] = *name;
    }
    return p;
}

std::vector<Place> places(const toml::array* list, const std::string& where, const BingoRules* shared) {
    std::vector<Place> out;
    // Only an absent list fails here; an empty one passes and is refused by the last check in
    // read.
    if (!list) {
        throw Bad(where + " lists no places");
    }
    eachTable(*list, where, [&](const toml::table& t, const std::string& at) {
        Place p = place(t, at);
        // With shared rules, a city's own rule keys are ignored. Without them, xpPerDaub decides:
        // a city that has it must give all four rule keys, and a city that lacks it gets rules of
        // zero.
        p.rules = shared ? *shared : (t.get("xpPerDaub") ? rules(t, at) : BingoRules{});
        out.push_back(std::move(p));
    });
    return out;
}

World read(const toml::table& root) {
    World w;
    w.maps[static_cast<int>(MapId::Vizir)] = places(root.get_as<toml::array>("vizir"), "vizir", nullptr);
    for (const auto& [key, map] : {std::pair{"highroller", MapId::Highroller}, std::pair{"vip", MapId::Vip},
                                   std::pair{"limited", MapId::Limited}}) {
        const auto& t = table(root, key);
        // These three maps keep one set of rules beside their "city" array, and each city receives
        // a copy of it.
        const BingoRules shared = rules(t, key);
        w.maps[static_cast<int>(map)] =
            places(t.get_as<toml::array>("city"), std::string(key) + ".city", &shared);
    }
    const auto& slots = section(root, "slots",
                                {{"cityPayout", &w.slots.payout},
                                 {"experienceGained", &w.slots.experienceGained},
                                 {"maxBetAmount", &w.slots.maxBetAmount},
                                 {"maxWinCoins", &w.slots.maxWinCoins}});
    // Slots cities share no bingo rules; the map's numbers went into w.slots above.
    w.maps[static_cast<int>(MapId::Slots)] = places(slots.get_as<toml::array>("city"), "slots.city", nullptr);

    const auto& np = section(
        root, "newPlayer",
        {{"level", &w.newPlayer.level}, {"coins", &w.newPlayer.coins}, {"chips", &w.newPlayer.chips}});
    w.newPlayer.flag = text(np, "flag", "newPlayer");
    w.newPlayer.daubColour = integer(np, "daubColour", "newPlayer", 0);
    if (w.newPlayer.daubColour < 0 || w.newPlayer.daubColour > 10) {
        throw Bad("newPlayer.daubColour must be one of the colours 0 to 10");
    }
    const auto* powers = np.get_as<toml::array>("powers");
    // The count must match exactly because the target is a fixed array, filled by index.
    if (!powers || powers->size() != kPowerKinds) {
        throw Bad("newPlayer.powers must hold nine counts");
    }
    for (std::size_t i = 0; i < kPowerKinds; ++i) {
        // Unlike integer, this does not throw on an entry that holds no whole number; it counts as
        // 0.
        w.newPlayer.powers[i] = static_cast<int>(powers->get(i)->value_or<std::int64_t>(0));
    }
    if (const auto* daubers = np.get_as<toml::array>("daubers")) {
        for (const auto& d : *daubers) {
            w.newPlayer.daubers.push_back(static_cast<int>(d.value_or<std::int64_t>(0)));
        }
    }

    section(root, "experience",
            {{"base", &w.experience.base},
             {"perLevel", &w.experience.perLevel},
             {"perLevelSquared", &w.experience.perLevelSquared},
             {"maxLevel", &w.experience.maxLevel}});
    section(root, "daily",
            {{"roundCards", &w.daily.roundCards},
             {"minChips", &w.daily.minChips},
             {"coins", &w.daily.coins},
             {"coinsPerLevel", &w.daily.coinsPerLevel},
             {"spinsPerDay", &w.daily.spinsPerDay}});
    section(root, "gifts",
            {{"oneChipHours", &w.gifts.oneChipHours},
             {"twoChipsHours", &w.gifts.twoChipsHours},
             {"powerUpsHours", &w.gifts.powerUpsHours},
             {"powerUpsPerGift", &w.gifts.powerUpsPerGift},
             {"maxReceivers", &w.gifts.maxReceivers}});
    section(root, "rewardLinks",
            {{"freeChips", &w.rewardLinks.freeChips}, {"freeCoins", &w.rewardLinks.freeCoins}});

    auto& rw = w.rounds;
    section(root, "rounds",
            {{"joinSeconds", &rw.joinSeconds},
             {"ballSeconds", &rw.ballSeconds},
             {"joinBalls", &rw.joinBalls},
             {"maxBalls", &rw.maxBalls},
             {"cardsPerBingo", &rw.cardsPerBingo},
             {"minBingos", &rw.minBingos},
             {"maxBingos", &rw.maxBingos},
             {"housePlayersUpTo", &rw.housePlayersUpTo},
             {"houseMinCards", &rw.houseMinCards},
             {"houseMaxCards", &rw.houseMaxCards},
             {"houseClaimDelayMin", &rw.houseClaimDelayMin},
             {"houseClaimDelayMax", &rw.houseClaimDelayMax},
             {"silentSeconds", &rw.silentSeconds},
             {"finishedSeconds", &rw.finishedSeconds}});
    // Together the card limits keep both house numbers within 1 to 4 and in order: a minimum of 3
    // with a maximum of 2 is refused.
    if (rw.maxBalls < 1 || rw.maxBalls > 75 || rw.ballSeconds < 1 || rw.cardsPerBingo < 1 ||
        rw.houseMinCards < 1 || rw.houseMaxCards > 4 || rw.houseMinCards > rw.houseMaxCards) {
        throw Bad("rounds holds a number out of its range");
    }

    section(root, "chat", {{"maxLetters", &w.chat.maxLetters}, {"history", &w.chat.history}});

    // The sections from here on are optional: an absent one gives null and leaves its list empty.
    if (const auto* marketing = root.at_path("marketing.entries").as_array()) {
        eachTable(*marketing, "marketing.entries", [&](const toml::table& t, const std::string& at) {
            MarketingEntry e;
            e.id = integer(t, "id", at);
            e.name = text(t, "name", at);
            e.image = text(t, "image", at);
            e.description = text(t, "description", at, "");
            e.show = t.get("show") ? t.get("show")->value_or(true) : true;
            w.marketing.push_back(std::move(e));
        });
    }
    if (const auto* house = root.get_as<toml::array>("housePlayer")) {
        eachTable(*house, "housePlayer", [&](const toml::table& t, const std::string& at) {
            w.housePlayers.push_back({text(t, "name", at), text(t, "flag", at)});
        });
    }
    if (const auto* invitable = root.at_path("social.invitableFriends").as_array()) {
        for (const auto& n : *invitable) {
            w.invitableFriends.push_back(n.value_or<std::string>(""));
        }
    }
    if (const auto* flags = root.get_as<toml::array>("flag")) {
        eachTable(*flags, "flag", [&](const toml::table& t, const std::string& at) {
            FlagDesign f;
            f.code = text(t, "code", at);
            f.across = t.get("across") ? t.get("across")->value_or(false) : false;
            if (const auto* stripes = t.get_as<toml::array>("stripes")) {
                for (const auto& s : *stripes) {
                    f.stripes.push_back(colour(s.value_or<std::string>(""), at));
                }
            }
            // Catches a missing "stripes" key as well as an empty array, so a loaded flag has at
            // least one stripe.
            if (f.stripes.empty()) {
                throw Bad(at + " has no stripes");
            }
            if (t.get("disc")) {
                f.disc = colour(text(t, "disc", at), at);
            }
            w.flags.push_back(std::move(f));
        });
    }
    // An array such as "vizir = []" gets past places and is caught here. City 0 therefore exists
    // on every map of a loaded World.
    for (int m = 0; m < kMapCount; ++m) {
        if (w.maps[m].empty()) {
            throw Bad(std::string("the map ") + mapKey(m) + " has no places");
        }
    }
    return w;
}

}  // namespace

const char* mapKey(int map) {
    // Indexed by MapId, so the order must follow that enum, and a new map needs an entry here. The
    // spelling differs from the lower-case section names of the world file.
    static constexpr const char* kKeys[] = {"Vizir", "Slots", "Highroller", "Vip", "Limited"};
    return map >= 0 && map < kMapCount ? kKeys[map] : "";
}

const Place* World::place(int map, int city) const {
    // The map is tested first because the city test indexes maps with it. The pointer handed back
    // leads into that vector and lasts only while the vector is unchanged.
    if (map < 0 || map >= kMapCount || city < 0 || city >= static_cast<int>(maps[map].size())) {
        return nullptr;
    }
    return &maps[map][city];
}

BingoRules World::rulesFor(int map, int city) const {
    const Place* p = place(map, city);
    // An unknown place gives the same zeros as a city without rules; callers that must tell them
    // apart should ask place.
    return p ? p->rules : BingoRules{};
}

const FlagDesign* World::flag(const std::string& code) const {
    // The first match wins if two flags share a code, and case matters.
    for (const auto& f : flags) {
        if (f.code == code) {
            return &f;
        }
    }
    return nullptr;
}

std::optional<World> World::load(const std::string& path, std::string& error) {
    try {
        const toml::table root = toml::parse_file(path);
        // read copies what it needs, so the World outlives the parsed tree. The error text is
        // written only on failure.
        return read(root);
    } catch (const toml::parse_error& e) {
        // The two specific handlers must stay ahead of std::exception, which is a base of both and
        // would take their errors first.
        error = "the world file " + path + " cannot be read: " + std::string(e.description());
    } catch (const Bad& e) {
        error = "the world file " + path + ": " + e.what();
    } catch (const std::exception& e) {
        // Library exceptions end here, such as the one std::stoul throws when a colour has no
        // leading hexadecimal digit; their text names no key.
        error = "the world file " + path + ": " + e.what();
    }
    return std::nullopt;
}

}  // namespace server
