// Accounts, sessions and the master profile.
#include "server/Game.h"
#include "server/JsonOut.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

// Both time spans are in milliseconds, the unit of now(), so they can be added to and compared
// with stored times directly.
constexpr std::int64_t kHourMillis = 3'600'000;
// An account heard from less than this long ago is still held by its device, and signIn turns
// another device away.
constexpr std::int64_t kActiveMillis = 30'000;
constexpr std::size_t kMostTokenBytes = 128;
constexpr std::size_t kMostDeviceBytes = 128;

// The order is part of the data: entry k names the form field whose change goes to
// Account::powers[k], and signIn sends the powers as a bare array in that same order. Moving a
// name would credit a different power.
constexpr const char* kPowerFields[kPowerKinds] = {"powerDoubleXp",     "powerDoubleWin",  "powerPresentBox",
                                                   "powerSingleDaub",   "powerDoubleDaub", "powerMoneySquare",
                                                   "powerSuperCharger", "powerInstantWin", "powerJoker"};

// Takes 64 bits so that a sum can be formed first and judged afterwards. Zero is the lower bound,
// so a balance of 5 with a change of -6 gives -1 and does not fit.
bool fitsInt(std::int64_t v) {
    return v >= 0 && v <= std::numeric_limits<int>::max();
}

/// The daily bonus pays for a round of cards in the dearest day-map city the player has open.
int dailyChipsAt(const World& world, int level) {
    // Starting at 0 lets a player with no open city fall back to the minimum below. With 4 round
    // cards and open cities priced 2 and 3, the bonus is 12 chips, or minChips if that is more.
    int dearest = 0;
    for (const Place& p : world.maps[static_cast<int>(MapId::Vizir)]) {
        if (p.unlockLevel <= level) {
            dearest = std::max(dearest, p.rules.cardPrice);
        }
    }
    return std::max(world.daily.minChips, world.daily.roundCards * dearest);
}

}  // namespace

// Signs a device out, or signs it in as a guest or as a social account. A token equal to the
// device id means a guest; any other token must belong to a known account that is not a house
// player.
Response Game::signIn(const Request& request, const FormFields& form) {
    const std::string token = form.text("accesstoken", kMostTokenBytes);
    const std::string device = form.text("deviceid", kMostDeviceBytes);
    const int status = form.integer("loginstatus");
    if (device.empty() || (status != 0 && status != 1)) {
        throw Refusal(400, "a sign-in names its device and a login status of 0 or 1");
    }
    // Signing out goes by device alone: the token is not looked at, and every session held by that
    // device ends, whichever account it belongs to.
    if (status == 0) {
        // Signing out frees the account for another device at once.
        for (auto it = sessions_.begin(); it != sessions_.end();) {
            // erase() hands back the next iterator; advancing the erased one would be undefined.
            it = it->second.device == device ? sessions_.erase(it) : std::next(it);
        }
        return Response::json(JsonOut().beginObject().field("Status", true).endObject().text());
    }

    // Opened before the lookups so that creating, folding and saving an account are committed
    // together. The refusals below throw before commit() is reached.
    Transaction t(db_);
    Account account;
    // The device id was checked to be non-empty, so an empty token cannot pass as a guest; it
    // falls to the other branch and gets the 401.
    if (token == device) {
        if (auto guest = store_.accountByDevice(device)) {
            account = *guest;
        } else {
            account = newAccount();
            account.device = device;
            store_.insert(account);
        }
    } else {
        auto social = token.empty() ? std::nullopt : store_.accountByToken(token);
        if (!social || social->house) {
            throw Refusal(401, "unknown access token");
        }
        account = *social;
        auto guest = store_.accountByDevice(device);
        // Folding needs a social account that has never signed in and a guest on this device with
        // no social id yet. Otherwise the social account is used as it stands and the guest is
        // left alone.
        if (!account.played && guest && guest->socialId.empty()) {
            // A first connection keeps what the guest of this device has played so far.
            store_.remove(account.id);
            // The guest's record survives, with its id, coins and chips, and takes over the
            // network's identity. The reply therefore carries the guest's id, not that of the
            // removed account.
            guest->socialId = account.socialId;
            guest->token = account.token;
            guest->name = account.name;
            account = *guest;
        }
    }
    // Set for guests and social accounts alike. It closes the one chance to fold: a social account
    // that has signed in once is not merged with a guest later.
    account.played = true;
    store_.save(account);

    // The same device may sign in again at any time. Another device is refused while the last sign
    // of life is under 30 seconds old: 29,999 ms refuses, 30,000 ms lets it through and its
    // session replaces the old one.
    const auto active = sessions_.find(account.id);
    if (active != sessions_.end() && active->second.device != device &&
        now() - active->second.lastSeen < kActiveMillis) {
        throw Refusal(419, "this account is signed in on another device");
    }
    // The hash to remember and send is the one the store returns, not the random text passed in.
    const std::string hash = store_.sessionHash(account.id, device, random_.hex(16));
    t.commit();
    // The session in memory changes only after the commit, so a failed commit leaves the earlier
    // session in place.
    sessions_[account.id] = ActiveSession{device, hash, now()};
    remember(account);
    seen(account.id);

    const LevelStanding standing = curve_.standing(account.points);
    JsonOut out;
    // Points are kept in 64 bits and capped at the largest int for the reply only; level and
    // percent come from the uncapped value. A blocked account still gets a full answer, with
    // status "B".
    out.beginObject()
        .field("id", account.id)
        .field("coins", account.coins)
        .field("chips", account.chips)
        .field("experienceLevel", standing.level)
        .field("levelPoints", std::min<std::int64_t>(account.points, std::numeric_limits<int>::max()))
        .field("daub", account.dauber)
        .field("color", account.color)
        .field("status", account.blocked ? "B" : "A");
    out.key("purchasedDaubs").beginArray();
    for (const int d : account.daubers) {
        out.value(d);
    }
    out.endArray();
    out.key("power").beginArray();
    for (const auto p : account.powers) {
        out.value(p);
    }
    out.endArray();
    out.field("slotslevel", 0)
        .field("slotslevelpercent", 0)
        .field("HashCode", hash)
        .field("AndroidUrl", "")
        .field("IosUrl", "")
        .field("GamePromoImage", "")
        .field("LevelPercent", standing.percent)
        .endObject();
    (void)request;
    return Response::json(out.text());
}

// Applies one batch of changes from the client. Coins, chips and powers arrive as differences,
// while daubId, daubActive and colorActive are choices. The batch is taken whole or not at all: if
// one balance would not fit, the answer is Status false and nothing is saved.
Response Game::profileChange(const Request&, const FormFields& form) {
    const std::string status = form.text("status", 32);
    if (status != "GAMEPLAY" && status != "SLOTS_GAMEPLAY" && status != "GAMEPLAY_DATA") {
        throw Refusal(400, "unknown status word");
    }
    const int levelPoints = form.integer("levelPoints");
    const int daubId = form.integer("daubId");
    const int daubActive = form.integer("daubActive");
    const int colorActive = form.integer("colorActive");
    // In these fields -1 stands for "no change", which is why it is accepted while anything lower
    // is refused. For levelPoints, 0 has the same effect as -1.
    if (levelPoints < -1 || daubId < -1 || daubId > 9 || daubActive < -1 || daubActive > 9 ||
        colorActive < -1 || colorActive > 10) {
        throw Refusal(400, "a field is out of its range");
    }
    std::array<int, kPowerKinds> powerDeltas{};
    for (int k = 0; k < kPowerKinds; ++k) {
        powerDeltas[k] = form.integer(kPowerFields[k]);
    }
    // Read for their form; levels follow from experience and slot levels are not kept.
    form.integer("daily");
    form.integer("experienceLevel");
    form.integer("slotslevel");
    form.integer("slotslevelpercent");
    const bool doubleXp = form.boolean("doubleXpforSixHour");
    const int coinDelta = form.integer("coins");
    const int chipDelta = form.integer("chips");

    Transaction t(db_);
    Account a = requirePlayer(form.integer("userid"));
    // The chips applied are what the hall returns for this player, status and requested change, so
    // the new balance must be built from chips and not from chipDelta.
    const std::int64_t chips = hall_.cardCharge(a.id, status, chipDelta, now());
    const std::int64_t coins = a.coins + coinDelta;
    const std::int64_t newChips = a.chips + chips;
    bool fits = fitsInt(coins) && fitsInt(newChips);
    // Every sum is tested before the first one is written, so a single power below zero also stops
    // the coins and chips.
    for (int k = 0; k < kPowerKinds; ++k) {
        fits = fits && fitsInt(a.powers[k] + powerDeltas[k]);
    }
    if (!fits) {
        return Response::json(JsonOut().beginObject().field("Status", false).endObject().text());
    }
    a.coins = coins;
    a.chips = newChips;
    for (int k = 0; k < kPowerKinds; ++k) {
        a.powers[k] += powerDeltas[k];
    }
    // Slot play earns no experience. While double experience runs, 40 points count as 80, and the
    // leaderboard tally gets the doubled figure too. The widening comes before the multiplication
    // so that a large int cannot overflow.
    if (levelPoints > 0 && status != "SLOTS_GAMEPLAY") {
        const std::int64_t gained =
            static_cast<std::int64_t>(levelPoints) * (now() < a.doubleXpUntil ? 2 : 1);
        a.points += gained;
        store_.tally(a.id, Board::Experience, gained, now());
    }
    // Only spending is tallied, as a positive amount: a change of -25 adds 25. Widening first
    // matters because the lowest int has no positive counterpart.
    if (coinDelta < 0) {
        store_.tally(a.id, Board::CoinsSpent, -static_cast<std::int64_t>(coinDelta), now());
    }
    // The list holds each dauber once, so a repeated request adds nothing.
    if (daubId >= 0 && std::find(a.daubers.begin(), a.daubers.end(), daubId) == a.daubers.end()) {
        a.daubers.push_back(daubId);
    }
    if (daubActive >= 0) {
        a.dauber = daubActive;
    }
    if (colorActive >= 0) {
        a.color = colorActive;
    }
    if (doubleXp) {
        // Time still left is extended, not replaced: with 2 hours to go the bonus then lasts 8,
        // and an expired one restarts from now. This comes after the points are added, so a batch
        // that starts the bonus does not double its own points.
        a.doubleXpUntil = std::max(a.doubleXpUntil, now()) + 6 * kHourMillis;
    }
    store_.save(a);
    t.commit();

    const LevelStanding standing = curve_.standing(a.points);
    return Response::json(
        JsonOut()
            .beginObject()
            .field("Status", true)
            .field("LevelPercent", standing.percent)
            .field("ExperienceLevel", standing.level)
            .field("LevelPoint", std::min<std::int64_t>(a.points, std::numeric_limits<int>::max()))
            .field("coins", a.coins)
            .field("chips", a.chips)
            .endObject()
            .text());
}

// Tells the client what is waiting: daily bonus, gifts, free rewards and spins. It only announces
// them; dailyAccept does the paying and counts the spins.
Response Game::periodicSync(const Request& request, const FormFields& form) {
    form.text("facebookid", kMostTokenBytes);
    const std::string device = form.text("deviceid", kMostDeviceBytes);
    Account a = requireAccount(form.integer("userid"));
    checkSession(request, a, device);
    const int today = dayNumber(now());
    const int level = levelOf(a);

    const int dailyChips = dailyChipsAt(world_, level);
    // dailyAccept computes the same sum when it pays, so the two must change together or the offer
    // will differ from the payment. With 100 coins and 10 per level, level 5 is offered 150.
    const int dailyCoins = world_.daily.coins + world_.daily.coinsPerLevel * level;
    // spinsLeft counts only for the day in spinDay. On a later day the full allowance is shown
    // here, and the stored count is reset by the first spin.
    const int spins = a.spinDay == today ? a.spinsLeft : world_.daily.spinsPerDay;

    JsonOut out;
    out.beginObject();
    out.key("Daily")
        .beginObject()
        .field("Status", a.dailyDay != today)
        .field("Coins", dailyCoins)
        .field("Chips", dailyChips)
        .endObject();

    // An account without a social id is shown no gifts, and the store is not asked.
    const auto gifts = a.socialId.empty() ? std::vector<Gift>{} : store_.waitingGifts(a.id);
    const bool anyGift = !gifts.empty();
    out.key("Gift").beginObject().field("Status", anyGift).key("GiftList").beginArray();
    // The one list is split in two by freeReward; each gift lands in exactly one of the replies.
    for (const Gift& g : gifts) {
        if (!g.freeReward) {
            out.beginObject()
                .field("Id", g.id)
                .field("SenderId", socialIdOf(g.sender))
                .field("Mapid", g.map)
                .field("Cityid", g.city)
                .field("Itemid", g.item)
                .field("Qty", g.quantity)
                .endObject();
        }
    }
    out.endArray().endObject();
    // Both lists are read only while the second status is true, so it stands for any gift.
    out.key("FreeReward").beginObject().field("Status", anyGift).key("RewardList").beginArray();
    for (const Gift& g : gifts) {
        if (g.freeReward) {
            // The chip amount picks the field: 1 gives Coins1 = 1 and Coins2 = 0, 2 gives 0 and 2,
            // and other amounts leave both at 0.
            out.beginObject()
                .field("Id", g.id)
                .field("SenderId", socialIdOf(g.sender))
                .field("Coins1", g.chips == 1 ? 1 : 0)
                .field("Coins2", g.chips == 2 ? 2 : 0);
            out.key("PowerUp").beginArray();
            for (const int p : g.powers) {
                out.value(p);
            }
            out.endArray().endObject();
        }
    }
    out.endArray().endObject();
    const auto& limits = world_.gifts;
    // Each kind of free reward has its own waiting time since it was last given. With a limit of 4
    // hours, one given at time 0 may be given again from 14,400,000 ms on, that instant included.
    out.key("FreeRewardShowStatus")
        .beginObject()
        .field("Coin1ShowStatus", now() >= a.oneChipGiftAt + limits.oneChipHours * kHourMillis)
        .field("Coin2ShowStatus", now() >= a.twoChipsGiftAt + limits.twoChipsHours * kHourMillis)
        .field("PowerupShowStatus", now() >= a.powerGiftAt + limits.powerUpsHours * kHourMillis)
        .endObject();
    out.field("DailySpinAvailable", spins > 0)
        .field("doubleXpforSixHour", now() < a.doubleXpUntil)
        .field("status", a.blocked ? "B" : "A")
        .field("userDailySpinCount", spins)
        .endObject();
    return Response::json(out.text());
}

// Grants the daily bonus once per day number, or uses up one of the day's spins. A request with
// nothing left to grant gets Status false and is not an error.
Response Game::dailyAccept(const Request&, const FormFields& form) {
    const std::string kind = form.text("dailyspin", 32);
    if (kind != "DAILY_COINS" && kind != "DAILY_SPIN") {
        throw Refusal(400, "unknown daily reward");
    }
    Transaction t(db_);
    Account a = requirePlayer(form.integer("userid"));
    const int today = dayNumber(now());
    bool granted = false;
    if (kind == "DAILY_COINS" && a.dailyDay != today) {
        // Level and chips are worked out afresh, so a player who has levelled up since the last
        // sync is paid at the new level.
        const int level = levelOf(a);
        const int chips = dailyChipsAt(world_, level);
        a.coins += world_.daily.coins + world_.daily.coinsPerLevel * level;
        a.chips += chips;
        // A running total of chips from daily bonuses, which gameProfile reports; it is not a
        // balance.
        a.dailyChips += chips;
        a.dailyDay = today;
        granted = true;
    } else if (kind == "DAILY_SPIN") {
        // The allowance is reset, not added to, so unused spins lapse. With 3 a day and 1 left
        // from yesterday, the first spin today leaves 2. Only the count changes here; no coins or
        // chips are paid.
        if (a.spinDay != today) {
            a.spinDay = today;
            a.spinsLeft = world_.daily.spinsPerDay;
        }
        if (a.spinsLeft > 0) {
            --a.spinsLeft;
            granted = true;
        }
    }
    if (granted) {
        store_.save(a);
        t.commit();
    }
    return Response::json(
        JsonOut().beginObject().field("Status", granted).field("type", kind).endObject().text());
}

// Pays a free-chips or free-coins link to the account behind a social id. The two kinds keep
// separate days, so both can be claimed on the same day, each once.
Response Game::rewardLink(const Request&, const FormFields& form) {
    const std::string kind = form.text("gifttype", 32);
    if (kind != "FreeChips" && kind != "FreeCoins") {
        throw Refusal(400, "unknown reward");
    }
    const std::string socialId = form.text("facebookid", kMostTokenBytes);
    Transaction t(db_);
    auto a = socialId.empty() ? std::nullopt : store_.accountBySocialId(socialId);
    if (!a || a->house) {
        throw Refusal(404, "unknown user");
    }
    const int today = dayNumber(now());
    // A reference into the account, so that setting lastDay below changes the field that save()
    // then stores.
    int& lastDay = kind == "FreeChips" ? a->freeChipsDay : a->freeCoinsDay;
    JsonOut out;
    out.beginObject();
    // A blocked account gets the same plain false as a reward already taken today, and neither day
    // nor balance changes.
    if (lastDay == today || a->blocked) {
        out.field("status", false);
    } else {
        lastDay = today;
        const bool chips = kind == "FreeChips";
        (chips ? a->chips : a->coins) += chips ? world_.rewardLinks.freeChips : world_.rewardLinks.freeCoins;
        store_.save(*a);
        t.commit();
        out.field("status", true)
            .field("chips", chips ? world_.rewardLinks.freeChips : 0)
            .field("coins", chips ? 0 : world_.rewardLinks.freeCoins);
    }
    return Response::json(out.endObject().text());
}

// Achievement is counted from the collections on each call, not stored. It can fall, because
// redeeming a city outside the Vizir and Slots maps locks its items again.
Response Game::gameProfile(const Request& request, const FormFields& form) {
    Account a = requireAccount(form.integer("userid"));
    const Collections all = store_.collections(a.id, world_);
    int unlocked = 0;
    for (const auto& map : all) {
        for (const CityHolding& c : map) {
            unlocked += static_cast<int>(std::count(c.unlocked.begin(), c.unlocked.end(), true));
        }
    }
    return Response::json(JsonOut()
                              .beginObject()
                              .field("UserId", a.id)
                              .field("TotalVizir", a.bingos)
                              .field("DailyChips", a.dailyChips)
                              .field("CompletionCount", a.completions)
                              .field("Achievement", unlocked)
                              .field("Name", a.name)
                              .field("ExperienceLevel", levelOf(a))
                              .field("PhotoUrl", playerPicture(request, a.id))
                              .endObject()
                              .text());
}

}  // namespace server
