// City rules and collections, as property lists, and the changes a player makes to them.
#include "server/Game.h"
#include "server/JsonOut.h"
#include "server/PlistOut.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

// The character goes through unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char can hold.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Unlock levels in the order of the places, such as "1, 5, 9"; no places give an empty string.
std::string levelList(const std::vector<Place>& places) {
    std::string out;
    for (const Place& p : places) {
        if (!out.empty()) {
            out += ", ";
        }
        out += std::to_string(p.unlockLevel);
    }
    return out;
}

// Writes into a dictionary that the caller has opened and must close, so the caller can add its
// own unlock entry after these.
void bingoRules(PlistOut& out, const BingoRules& r) {
    out.field("xpPerDaub", r.xpPerDaub)
        .field("costPerCard", r.cardPrice)
        .field("coinsPerCoinSquareDaub", r.moneySquareCoins)
        .field("cityCompletionCoinsReward", r.completionReward)
        // The second reward is shown but never paid, so none is offered.
        .field("cityCompletionVizirChipsReward", 0);
}

}  // namespace

// The rules come from the world alone and are the same for every player. Each day-map city gets
// its own dictionary with a single unlock level, while the other maps get one dictionary each with
// a list of levels.
Response Game::cityData(const Request&, const FormFields&) {
    PlistOut out;
    out.beginDict();
    for (const Place& p : world_.maps[static_cast<int>(MapId::Vizir)]) {
        // The lower-cased city name is the key, so two names differing only in case would collide,
        // as would a city named like one of the map keys below.
        out.key(lowerCase(p.name)).beginDict();
        bingoRules(out, p.rules);
        out.field("unlockATLevel", p.unlockLevel).endDict();
    }
    for (const auto& [key, map] : {std::pair{"highroller", MapId::Highroller}, std::pair{"vip", MapId::Vip},
                                   std::pair{"limited", MapId::Limited}}) {
        const auto& places = world_.maps[static_cast<int>(map)];
        out.key(key).beginDict();
        // The first place's rules stand for the whole map, so rules that differ further down the
        // list are not sent. front() also needs the map to hold at least one place.
        bingoRules(out, places.front().rules);
        out.field("unlockATLevel", levelList(places)).endDict();
    }
    out.key("slots")
        .beginDict()
        .field("cityPayout", world_.slots.payout)
        .field("experienceGained", world_.slots.experienceGained)
        .field("maxBetAmount", world_.slots.maxBetAmount)
        .field("maxWinCoins", world_.slots.maxWinCoins)
        .field("unlockATLevel", levelList(world_.maps[static_cast<int>(MapId::Slots)]))
        .endDict();
    out.endDict();
    return Response::bytes(out.text(), "application/xml; charset=utf-8");
}

// Joins the fixed description of each place with what the player holds there.
Response Game::collectionsData(const Request&, const FormFields& form) {
    const Account a = requireAccount(form.integer("userid"));
    const Collections held = store_.collections(a.id, world_);
    PlistOut out;
    out.beginDict().key("MapName").beginDict();
    for (int m = 0; m < kMapCount; ++m) {
        out.key(mapKey(m)).beginArray();
        for (std::size_t c = 0; c < world_.maps[m].size(); ++c) {
            const Place& p = world_.maps[m][c];
            // Holdings and world share their indices, map first and then city. CityIndex sends the
            // same position that updateCollection uses to find a holding, so reordering places
            // would shift the players' cards to other cities.
            const CityHolding& h = held[m][c];
            out.beginDict()
                .field("CityName", p.name)
                .field("CityIndex", static_cast<int>(c))
                .field("CityBackGroundAssetPath", p.background)
                .field("InventoryAssetsFolderPath", p.folder)
                .field("InventoryThumbnailPath", p.thumbnail)
                .field("CompletionCount", h.completionCount)
                .field("CompletionReward", h.completionReward)
                .key("InventoryItems")
                .beginArray();
            for (int i = 0; i < kItemsPerPlace; ++i) {
                out.beginDict()
                    .field("ItemCount", h.counts[i])
                    .field("ItemUnlocked", h.unlocked[i])
                    .field("ItemName", p.items[i])
                    .endDict();
            }
            out.endArray().endDict();
        }
        out.endArray();
    }
    out.endDict().endDict();
    return Response::bytes(out.text(), "application/xml; charset=utf-8");
}

// Does one of two things: adds a won card, or, with allcount, redeems a complete city. Redeeming
// an incomplete city answers status false.
Response Game::updateCollection(const Request&, const FormFields& form) {
    const int map = form.integer("mapid");
    const int city = form.integer("cityid");
    // The returned place is not needed; the call stands here because map and city index the
    // holdings further down.
    requirePlace(map, city);
    const int item = form.integer("itemid");
    const int count = form.integer("itemcount");
    const bool all = form.boolean("allcount");
    // The item must be in range even when the whole city is redeemed and it goes unused; itemcount
    // is ignored in that case.
    if (item < 0 || item >= kItemsPerPlace || (!all && count != 0 && count != 1)) {
        throw Refusal(400, "an item is won one card at a time");
    }
    Transaction t(db_);
    Account a = requirePlayer(form.integer("userid"));
    Collections held = store_.collections(a.id, world_);
    CityHolding& h = held[map][city];
    bool done = true;
    if (!all) {
        // The results count a won card as 1, the slots and the chest as 0: one card either way.
        h.counts[item] += 1;
        // Unlocking is kept apart from the count, and completeness is judged by it alone.
        h.unlocked[item] = true;
    } else if (std::all_of(h.unlocked.begin(), h.unlocked.end(), [](bool u) { return u; })) {
        // A day-map or slot city keeps its items and gives one card of each; the other maps
        // start again from nothing.
        const bool keeps = map == static_cast<int>(MapId::Vizir) || map == static_cast<int>(MapId::Slots);
        // On a map that keeps its items, counts of 3 and 1 become 2 and 0 and stay unlocked; on
        // the others both become 0 and are locked.
        for (int i = 0; i < kItemsPerPlace; ++i) {
            h.counts[i] = keeps ? std::max(0, h.counts[i] - 1) : 0;
            h.unlocked[i] = keeps;
        }
        // These two belong to this city, while a.completions adds up all cities for the profile.
        // That is why only this branch saves the account as well.
        h.completionCount += 1;
        h.completionReward += 1;
        a.completions += 1;
        store_.save(a);
    } else {
        done = false;
    }
    // The city and, after a redemption, the account are committed together, so the total cannot
    // move without the cards.
    if (done) {
        store_.saveCity(a.id, map, city, h);
        t.commit();
    }
    return Response::json(JsonOut().beginObject().field("status", done).endObject().text());
}

}  // namespace server
