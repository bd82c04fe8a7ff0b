// The periodic sync (daily bonus, gifts, free rewards, daily spin, account state) and the
// requests that accept gifts, send them, claim a post's reward and confirm a daily reward.

#include "engine/platform/MessageBox.h"
#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"
#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/VizirNativeUtils.h"
#include "game/social/FacebookManager.h"

#include <algorithm>

namespace {

/// Gifts waiting for a player are counted in dozens; an answer's list is read this far.
constexpr std::size_t kMostGiftsRead = 1000;

}  // namespace

// Three identities go out together: the Facebook id, the device id and the player's own user id.
// Without a Facebook login the first is sent as an empty field, so the form has the same fields
// either way.
void VizirClient::callGiftDailyNotificationAPI() {
    FormBody body;
    body.text("facebookid", FacebookManager::isLoggedIntoFacebook() ? FacebookManager::pluginUserId() : "")
        .text("deviceid", VizirNativeUtils::getInstance()->getDeviceIdentifier())
        .number("userid", profile->getPlayerUserID());
    submit(Outgoing{.tag = "SYNC_GIFT_DAILY_NOTIFICATION_API",
                    .url = serverUrl("/Api/Sync/PostSync1/"),
                    .body = body.str()});
}

// Takes the answer apart block by block. A field that is absent leaves its setting as it was,
// while the gift list is rebuilt from nothing, gifts first and free rewards after them.
void VizirClient::syncGiftDailyNotificationAPI(const JsonValue& answer) {
    // Emptied before the answer is looked at, so an answer that is not an object leaves no gifts.
    // waitingGifts also counts on this when it works out how much room is left.
    receivedGifts.clear();
    if (!answer.isObject()) {
        return;
    }
    const JsonValue daily = answer["Daily"];
    if (daily.isObject()) {
        if (daily.has("Status")) {
            setIsDailyAvailable(daily["Status"].isTrue());
        }
        // Asks the stored flag, not the answer, so a Daily block without a Status goes by the
        // earlier value. The amounts are taken only while the bonus is available.
        if (getIsDailyAvailable()) {
            profile->setIsDailyCollected(false);
            if (auto coins = daily["Coins"].integer()) {
                profile->setDailyVizirCoinCount(*coins);
            }
            if (auto chips = daily["Chips"].integer()) {
                profile->setDailyCreditCount(*chips);
            }
        }
    }
    for (const JsonValue& entry : waitingGifts(answer["Gift"], "GiftList")) {
        GIFT_DATA_TYPE record;
        record.id = entry["Id"].integer().value_or(0);
        record.senderId = entry["SenderId"].text().value_or(std::string());
        record.mapId = entry["Mapid"].integer().value_or(0);
        record.cityId = entry["Cityid"].integer().value_or(0);
        record.itemId = entry["Itemid"].integer().value_or(0);
        record.qty = entry["Qty"].integer().value_or(0);
        receivedGifts.push_back(std::move(record));
    }
    for (const JsonValue& entry : waitingGifts(answer["FreeReward"], "RewardList")) {
        GIFT_DATA_TYPE record;
        if (auto id = entry["Id"].integer()) {
            record.id = *id;
            record.isFreeReward = true;
        }
        record.senderId = entry["SenderId"].text().value_or(std::string());
        record.coins1 = entry["Coins1"].integer().value_or(0);
        record.coins2 = entry["Coins2"].integer().value_or(0);
        for (const JsonValue& count : entry["PowerUp"].elements()) {
            if (record.powerUps.size() == kMostGiftsRead) {
                break;
            }
            if (auto n = count.integer()) {
                record.powerUps.push_back(*n);
            }
        }
        receivedGifts.push_back(std::move(record));
    }
    const JsonValue show = answer["FreeRewardShowStatus"];
    if (show.isObject()) {
        if (show.has("Coin1ShowStatus")) {
            setCoin1AvailableToGift(show["Coin1ShowStatus"].isTrue());
        }
        if (show.has("Coin2ShowStatus")) {
            setCoin2AvailableToGift(show["Coin2ShowStatus"].isTrue());
        }
        if (show.has("PowerupShowStatus")) {
            setPowersAvailableToGift(show["PowerupShowStatus"].isTrue());
        }
    }
    if (answer.has("DailySpinAvailable")) {
        setIsDailySpinAvailable(answer["DailySpinAvailable"].isTrue());
    }
    if (answer.has("doubleXpforSixHour")) {
        setDoubleXpforSixHour(answer["doubleXpforSixHour"].isTrue());
    }
    if (answer.has("status")) {
        // A status that is not text compares unequal and so counts as not blocked. "B" blocks, and
        // a later answer with another status lifts the block.
        setUserAccessBlocked(answer["status"].text() == std::optional<std::string>("B"));
    }
    if (auto spins = answer["userDailySpinCount"].integer()) {
        setDailySpinAvailableCount(*spins);
    }
}

// Applies the block's Status before handing out its entries, so the call changes the gift flag as
// well as reading it. The sync calls it for Gift and then for FreeReward: each list goes by the
// flag at its own turn, and when both blocks have a Status the second decides the flag's final
// value.
std::vector<JsonValue> VizirClient::waitingGifts(const JsonValue& block, std::string_view listKey) {
    if (!block.isObject()) {
        return {};
    }
    if (block.has("Status")) {
        setIsGiftAvailable(block["Status"].isTrue());
    }
    if (!getIsGiftAvailable()) {
        return {};
    }
    std::vector<JsonValue> entries = block[listKey].elements();
    // The limit covers both lists together: after 990 gifts, at most 10 free rewards are read. The
    // subtraction is unsigned and would wrap if receivedGifts held more than kMostGiftsRead, so
    // the sync clears the list first and adds one record per entry.
    entries.resize(std::min(entries.size(), kMostGiftsRead - receivedGifts.size()));
    return entries;
}

void VizirClient::callUserAcceptGiftAPI(const std::string& senderId) {
    FormBody body;
    body.text("userid", FacebookManager::getInstance()->socialUserId).text("senderid", senderId);
    submit(Outgoing{.tag = "USER_ACCEPTED_GIFT_API",
                    .url = serverUrl("/Api/Gift/PostGiftRejectAccept/"),
                    .body = body.str()});
}

void VizirClient::syncGiftAcceptResponse(const JsonValue& answer) {
    if (!answer.isObject()) {
        return;
    }
    if (answer.has("status")) {
        setIsCardAccepted(answer["status"].isTrue());
    }
    if (auto sender = answer["senderid"].text()) {
        setGiftAcceptedForSenderID(*sender);
        // A screen that is gone leaves its answers behind; the newest few are enough.
        constexpr std::size_t kKeptAnswers = 32;
        // Dropping the oldest before the push keeps the list at 32 answers at most.
        if (giftAcceptAnswers.size() == kKeptAnswers) {
            giftAcceptAnswers.erase(giftAcceptAnswers.begin());
        }
        ClientRecords::GIFT_ACCEPT_ANSWER taken{*sender, answer["status"].isTrue()};
        if (answer["giftids"].isArray()) {
            // Tells an answer whose giftids is an empty array from one that has no such array.
            taken.listed = true;
            for (const JsonValue& id : answer["giftids"].elements()) {
                // An id of 0 is dropped; it is the number the sync gives a gift that came without
                // an Id.
                if (auto n = id.integer(); n && *n != 0) {
                    taken.giftIds.push_back(*n);
                }
            }
        }
        giftAcceptAnswers.push_back(std::move(taken));
    }
}

void VizirClient::callUserSendGiftToFriends(const std::string& /*unused*/, const std::string& receiverId,
                                            int mapId, int cityId, int itemId, int qty,
                                            const std::string& giftType, int coins,
                                            const std::string& powerUps) {
    FormBody body;
    body.number("senderId", profile->getPlayerUserID()).text("recieverId", receiverId);
    // Both branches send the same fields, and the type decides which arguments count. With
    // "FreeReward", coins 50 and qty 3, the form carries qty 0 and coins 50; with another type it
    // carries qty 3 and coins 0.
    if (giftType == "FreeReward") {
        body.number("mapId", 0)
            .number("cityId", 0)
            .number("itemId", 0)
            .number("qty", 0)
            .text("type", "FreeReward")
            .number("coins", coins)
            .text("powerup", powerUps);
    } else {
        body.number("mapId", mapId)
            .number("cityId", cityId)
            .number("itemId", itemId)
            .number("qty", qty)
            .text("type", giftType)
            .number("coins", 0)
            .text("powerup", "");
    }
    submit(Outgoing{.tag = "USER_SEND_GIFT_TO_FB_FRIENDS",
                    .url = serverUrl("/Api/Gift/PostSendGift"),
                    .body = body.str()});
}

void VizirClient::onSendGiftToFriendComplete(const JsonValue& answer) {
    if (!answer.has("Status")) {
        return;
    }
    // Each outcome has its own flag, so sending to many friends does not bring up a box for every
    // answer once that flag is set. A Status that is neither true nor false shows nothing.
    if (answer["Status"].isTrue() && !giftSentNoticeShown) {
        giftSentNoticeShown = true;
        engine::MessageBox::show("Gift Sent", "Gift Sent to Friends");
    } else if (answer["Status"].isFalse() && !giftFailedNoticeShown) {
        giftFailedNoticeShown = true;
        engine::MessageBox::show("Please try again later", "Can't send Gift");
    }
}

void VizirClient::callFBWallFreeGiftPostDataFecth(const std::string& giftType) {
    popupCheckPending = true;
    FormBody body;
    body.text("facebookid", FacebookManager::pluginUserId()).text("gifttype", giftType);
    submit(Outgoing{.tag = "FB_GAME_WALL_FREE_COINS_CHIPS",
                    .url = serverUrl("/Api/AppAwardToUser/PostAwardToUser/"),
                    .body = body.str()});
}

void VizirClient::onFBWallFreeGiftPostDataFecth(const JsonValue& answer) {
    if (!answer.has("status")) {
        return;
    }
    // Set for a refusal as well, so wallGiftGranted has to be read along with it. The amounts
    // change only on a grant, and one the answer leaves out keeps its old value.
    wallGiftAnswered = true;
    wallGiftGranted = answer["status"].isTrue();
    if (wallGiftGranted) {
        if (auto chips = answer["chips"].integer()) {
            wallGiftChips = *chips;
        }
        if (auto coins = answer["coins"].integer()) {
            wallGiftCoins = *coins;
        }
    }
}

void VizirClient::callAcceptedDaily_SpinByUser(const std::string& kind) {
    popupCheckPending = true;
    FormBody body;
    body.number("userid", profile->getPlayerUserID()).text("dailyspin", kind);
    submit(Outgoing{.tag = "DAILY_SPIN_ACCEPT_API_REQUESTS",
                    .url = serverUrl("/Api/Sync/PostDaily_SpinAccept/"),
                    .body = body.str()});
}

// The type in the answer decides which flag goes down; a type other than these two changes
// nothing.
void VizirClient::onCallAcceptedDaily_SpinByUser(const JsonValue& answer) {
    if (!answer["Status"].isTrue() || !answer.has("type")) {
        return;
    }
    const std::string type = answer["type"].text().value_or(std::string());
    if (type == "DAILY_COINS") {
        setIsGiftAvailable(false);
    } else if (type == "DAILY_SPIN") {
        setIsDailySpinAvailable(false);
    }
}
