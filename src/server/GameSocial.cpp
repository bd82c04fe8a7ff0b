// Friends, gifts, room chat, leaderboards and the marketing list.
#include "server/Game.h"
#include "server/JsonOut.h"

#include <algorithm>
#include <sstream>

namespace server {

namespace {

constexpr std::int64_t kHourMillis = 3'600'000;
// A message with exactly this text is not stored; chat() then only reads.
constexpr const char* kChatPoll = "9a9a9a9a9a";
constexpr int kLeaderboardRows = 20;

// Counts UTF-8 characters, not bytes: bytes of the form 10xxxxxx continue a character and are
// passed over, so a two-byte "é" counts as one.
int letters(const std::string& text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Empty parts in the middle are kept, a trailing comma adds none, and an empty text gives an empty
// list: "a,,b" has three parts, "a," has one. Callers must deal with the empty parts themselves.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        out.push_back(part);
    }
    return out;
}

Response giftAnswer(bool ok) {
    return Response::json(JsonOut().beginObject().field("Status", ok).endObject().text());
}

}  // namespace

// Lists the others who have played, along with the house players. A house player counts as online
// while sitting in a room; for people, isOnline decides.
Response Game::onlineFriends(const Request&, const FormFields& form) {
    const Account me = requireSocial(form, "accesstoken");
    JsonOut out;
    out.beginArray();
    for (const Account& a : store_.socialAccounts()) {
        if (a.id == me.id || (!a.played && !a.house)) {
            continue;
        }
        remember(a);
        out.beginObject()
            .field("Id", a.id)
            .field("FacebookId", a.socialId)
            .field("Name", a.name)
            .field("ExperienceLevel", levelOf(a))
            .field("Status", a.house ? hall_.roomOf(a.id) != nullptr : isOnline(a.id))
            .endObject();
    }
    out.endArray();
    return Response::json(out.text());
}

// Sends chips or power-ups (FreeReward) to several friends, or one item card (GIFT, SHARE) to one.
// Malformed requests are refused with a 400, while a gift the rules do not allow gets Status
// false. The gifts, the sender's new wait and a shared card's removal are written only after the
// last check has passed.
Response Game::sendGift(const Request&, const FormFields& form) {
    const std::string type = form.text("type", 16);
    const auto receivers = splitIds(form.text("recieverId", 4096));
    const int map = form.integer("mapId");
    const int city = form.integer("cityId");
    const int item = form.integer("itemId");
    const int quantity = form.integer("qty");
    const int chips = form.integer("coins");
    const std::string powerText = form.text("powerup", 64);
    if (type != "FreeReward" && type != "GIFT" && type != "SHARE") {
        throw Refusal(400, "unknown gift type");
    }
    if (receivers.empty() || static_cast<int>(receivers.size()) > world_.gifts.maxReceivers) {
        throw Refusal(400, "a gift goes to one friend or more, within the limit");
    }

    Transaction t(db_);
    Account sender = requirePlayer(form.integer("senderId"));
    if (sender.socialId.empty()) {
        return giftAnswer(false);
    }
    std::vector<int> to;
    for (const std::string& id : receivers) {
        // One bad id turns down the whole gift: an empty or unknown one, the sender's own, or one
        // named twice. Nobody receives a part of it.
        auto r = id.empty() ? std::nullopt : store_.accountBySocialId(id);
        if (!r || r->id == sender.id || std::find(to.begin(), to.end(), r->id) != to.end()) {
            return giftAnswer(false);
        }
        to.push_back(r->id);
    }

    Gift gift;
    gift.sender = sender.id;
    if (type == "FreeReward") {
        gift.freeReward = true;
        gift.chips = chips;
        int total = 0;
        if (!powerText.empty()) {
            const auto parts = splitIds(powerText);
            if (parts.size() > static_cast<std::size_t>(kPowerKinds)) {
                throw Refusal(400, "too many power-up counts");
            }
            for (std::size_t k = 0; k < parts.size(); ++k) {
                int n = 0;
                // Negative counts must go, or they would cancel out in the total: with three per
                // gift, "4,-1" would pass. The last kind cannot be given, so its count, if sent,
                // has to be 0.
                if (!FormFields::parseInteger(parts[k], n) || n < 0 || (k == kPowerKinds - 1 && n != 0)) {
                    throw Refusal(400, "bad power-up counts");
                }
                gift.powers[k] = n;
                total += n;
            }
        }
        // One free gift is one chip, two chips, or the power-ups, each with its own wait.
        const auto& limits = world_.gifts;
        // Points at the sender's own time for the chosen kind of gift, so that the check and the
        // update below serve all three kinds. The new time is kept by the store_.save(sender) at
        // the end.
        std::int64_t* last = nullptr;
        std::int64_t wait = 0;
        if (chips == 1 && total == 0) {
            last = &sender.oneChipGiftAt;
            wait = limits.oneChipHours * kHourMillis;
        } else if (chips == 2 && total == 0) {
            last = &sender.twoChipsGiftAt;
            wait = limits.twoChipsHours * kHourMillis;
        } else if (chips == 0 && total == limits.powerUpsPerGift) {
            last = &sender.powerGiftAt;
            wait = limits.powerUpsHours * kHourMillis;
        } else {
            throw Refusal(400, "a free gift is one chip, two chips or a handful of power-ups");
        }
        // A time of 0 means this kind was never sent. With a wait of 3 hours, 10,800,000 ms must
        // have passed, and a gift at exactly that moment is allowed. The wait is per kind and not
        // per friend, so one send to many friends starts it once.
        if (*last != 0 && now() < *last + wait) {
            return giftAnswer(false);
        }
        *last = now();
    } else {
        // The range check on the item must come first, because it is used as an index into counts
        // below.
        const Place* place = world_.place(map, city);
        if (!place || item < 0 || item >= kItemsPerPlace || quantity != 1 || to.size() != 1) {
            throw Refusal(400, "an item gift is one card of a real item to one friend");
        }
        gift.map = map;
        gift.city = city;
        gift.item = item;
        gift.quantity = 1;
        if (type == "GIFT") {
            // The first two items of a day-map city may be given freely.
            if (map != static_cast<int>(MapId::Vizir) || item > 1) {
                return giftAnswer(false);
            }
        } else {
            // A SHARE gives away a card the sender holds, so the count drops by one and at least
            // one must be there; the unlocked mark is left as it is. A GIFT takes nothing from the
            // sender.
            Collections held = store_.collections(sender.id, world_);
            CityHolding& h = held[map][city];
            if (h.counts[item] < 1) {
                return giftAnswer(false);
            }
            h.counts[item] -= 1;
            store_.saveCity(sender.id, map, city, h);
        }
    }
    // The same gift is stored once for each receiver, so every friend gets the full amount and not
    // a share of it.
    for (const int r : to) {
        gift.receiver = r;
        store_.addGift(gift, now());
    }
    store_.save(sender);
    t.commit();
    return giftAnswer(true);
}

// Takes the gifts waiting from one sender and credits them to the receiver. Both are named by
// their social ids, not by account numbers. An unknown sender is no error: it gives an empty list
// and status false.
Response Game::acceptGifts(const Request&, const FormFields& form) {
    const std::string mine = form.text("userid", 64);
    const std::string from = form.text("senderid", 64);
    Transaction t(db_);
    auto me = mine.empty() ? std::nullopt : store_.accountBySocialId(mine);
    auto sender = from.empty() ? std::nullopt : store_.accountBySocialId(from);
    if (!me || me->house) {
        throw Refusal(404, "unknown user");
    }
    if (me->blocked) {
        throw Refusal(403, "this account is blocked");
    }
    seen(me->id);
    const auto gifts = sender ? store_.takeGifts(me->id, sender->id) : std::vector<Gift>{};
    if (!gifts.empty()) {
        Collections held = store_.collections(me->id, world_);
        std::vector<std::pair<int, int>> touched;
        for (const Gift& g : gifts) {
            if (g.freeReward) {
                // Any free credit counts as what it says: one chip or two.
                me->chips += g.chips == 2 ? 2 : (g.chips != 0 ? 1 : 0);
                for (int k = 0; k < kPowerKinds; ++k) {
                    me->powers[k] += g.powers[k];
                }
            } else if (world_.place(g.map, g.city)) {
                // A received card also unlocks its item, even if the receiver never held one
                // before.
                CityHolding& h = held[g.map][g.city];
                h.counts[g.item] += g.quantity;
                h.unlocked[g.item] = true;
                touched.emplace_back(g.map, g.city);
            }
        }
        // A city may be listed twice when two gifts went to it. That does no harm, as all counts
        // were added before this loop and the second save writes the same holding again.
        for (const auto& [map, city] : touched) {
            store_.saveCity(me->id, map, city, held[map][city]);
        }
        store_.save(*me);
        // Taking the gifts and crediting them are committed together, so a failure in between
        // cannot keep one without the other.
        t.commit();
    }
    // The answer names the gifts it took, so that the device credits those and no others.
    JsonOut out;
    out.beginObject().field("status", !gifts.empty()).field("senderid", from).key("giftids").beginArray();
    for (const Gift& g : gifts) {
        out.value(g.id);
    }
    out.endArray().endObject();
    return Response::json(out.text());
}

// Posts a message and reads the room's chat in one request. The post comes first, so the answer
// can already include it; msgid tells from where the device wants to read on.
Response Game::chat(const Request&, const FormFields& form) {
    Room& room = requireRoom(form);
    const Account a = requireAccount(form.integer("senderid"));
    const int after = form.integer("msgid");
    const std::string text = form.text("msg", 512);
    if (after < 0) {
        throw Refusal(400, "msgid counts from 0");
    }
    if (text != kChatPoll) {
        // This stands inside the posting branch, so a blocked account can still read the chat.
        if (a.blocked || a.house) {
            throw Refusal(403, "this account may not chat");
        }
        // Finding nothing but spaces covers the empty text too. The length is measured in
        // characters, so accented text is not cut short by its extra bytes.
        if (text.find_first_not_of(' ') == std::string::npos || letters(text) > world_.chat.maxLetters) {
            throw Refusal(400, "a message holds one to 100 letters");
        }
        Transaction t(db_);
        store_.addChat(room.id(), a.id, a.name, text, now());
        t.commit();
    }
    JsonOut out;
    out.beginArray();
    for (const ChatLine& line : store_.chatSince(room.id(), after, world_.chat.history)) {
        out.beginObject().field("id", line.id).field("senderId", std::to_string(line.sender));
        // A line without a sender name is sent with null, not with an empty text.
        if (line.senderName.empty()) {
            out.key("senderName").null();
        } else {
            out.field("senderName", line.senderName);
        }
        out.field("msg", line.text).endObject();
    }
    out.endArray();
    return Response::json(out.text());
}

// Builds three boards with two periods each, so six lists of up to kLeaderboardRows rows, each
// beside the time left in its period.
Response Game::leaderboard(const Request& request, const FormFields&) {
    JsonOut out;
    out.beginObject();
    for (const auto& [key, board] :
         {std::pair{"vizir", Board::Bingos}, std::pair{"coinsSpend", Board::CoinsSpent},
          std::pair{"experienceAccumulated", Board::Experience}}) {
        out.key(key).beginObject();
        for (const auto& [period, time, list] :
             {std::tuple{Period::Week, "weeklyRemainingTime", "listWeeklyTopScorer"},
              std::tuple{Period::Month, "monthlyRemainingTime", "listMonthlyTopScorer"}}) {
            out.key(period == Period::Week ? "weekly" : "monthly").beginObject();
            // Whole seconds, rounded down and sent as text: 90,500 ms left gives "90".
            out.field(time, std::to_string((periodEnd(period, now()) - now()) / 1000));
            out.key(list).beginArray();
            for (const Store::Ranked& r : store_.top(board, period, now(), kLeaderboardRows)) {
                out.beginObject()
                    .field("userId", r.account)
                    .field("imageUrl", playerPicture(request, r.account))
                    .field("amount", r.amount)
                    .endObject();
            }
            out.endArray().endObject();
        }
        out.endObject();
    }
    out.endObject();
    return Response::json(out.text());
}

// The user id is only checked; the list does not depend on it. Entries not to be shown are sent as
// well, with a false status for the device to act on.
Response Game::marketing(const Request&, const FormFields& form) {
    requireAccount(form.integer("userid"));
    JsonOut out;
    out.beginArray();
    for (const MarketingEntry& e : world_.marketing) {
        out.beginObject()
            .field("id", e.id)
            .field("addName", e.name)
            .field("imageurl", e.image)
            .field("imageDescription", e.description)
            .field("status", e.show)
            .endObject();
    }
    out.endArray();
    return Response::json(out.text());
}

}  // namespace server
