// Chat, friends, joining a friend's room, the marketing pictures and the leaderboards.

#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/social/FacebookManager.h"

#include <algorithm>
#include <array>

namespace {

/// The leaderboard lists a few dozen players a period; rows past this are not read.
constexpr std::size_t kMostLeaderboardRows = 200;

// An absent number becomes an empty string rather than "0", so a missing id can still be told from
// a real one.
std::string decimal(const std::optional<int>& v) {
    return v ? std::to_string(*v) : std::string();
}

}  // namespace

void VizirClient::callSyncChatMessages() {
    postChat("CHAT_ROOM_SYNC_MSGS", "9a9a9a9a9a");
}

void VizirClient::callSendChatMessages(const std::string& message) {
    postChat("CHAT_SEND_RECEV", message);
}

void VizirClient::postChat(const char* tag, const std::string& message) {
    FormBody body = placeForm();
    body.number("roomid", getCurrentRoomID())
        .number("senderid", profile->getPlayerUserID())
        .text("msg", message)
        .text("msgid", chatMessages.empty() ? std::string("0") : chatMessages.back().id);
    submit(Outgoing{.tag = tag, .url = serverUrl("/Api/Chat/PostChat/"), .body = body.str()});
}

void VizirClient::syncChatMessages(const JsonValue& answer) {
    setChatSynced(true);
    for (const JsonValue& message : answer.elements()) {
        if (!message.isObject()) {
            continue;
        }
        ChatDataObject record;
        // A message without an integer id gets an empty one here and passes the duplicate test
        // below, since there is nothing to match it by. Each kept record joins the list at once,
        // so a repeat inside one answer is caught too.
        record.id = decimal(message["id"].integer());
        // The poll and a send can both bring the same message.
        if (!record.id.empty() &&
            std::any_of(chatMessages.begin(), chatMessages.end(),
                        [&](const ChatDataObject& held) { return held.id == record.id; })) {
            continue;
        }
        record.senderName = message["senderName"].text().value_or(std::string());
        record.senderId = message["senderId"].text().value_or(std::string());
        record.msg = message["msg"].text().value_or(std::string());
        chatMessages.push_back(std::move(record));
    }
}

// Adds to a comma-separated list rather than setting it. While the list is empty the argument is
// not stored; the call puts in the room instance id instead, if that is not 0. With instance 7,
// calls with "12", "12" and "-1" give "7", then "7,12", then an empty list.
void VizirClient::setChatHistoryInstances(const std::string& value) {
    if (!chatHistoryInstances.empty()) {
        if (value == "-1") {
            chatHistoryInstances.clear();
        } else {
            chatHistoryInstances += "," + value;
        }
    } else if (getRoomInstanceID() != 0) {
        chatHistoryInstances = std::to_string(getRoomInstanceID());
    }
}

void VizirClient::getMyOnlineFriendsInfo() {
    FormBody body;
    body.text("accesstoken", FacebookManager::accessToken());
    submit(Outgoing{
        .tag = "ONLINE_FRIENDS", .url = serverUrl("/Api/Facebook/FbOnlineFriendList/"), .body = body.str()});
}

void VizirClient::onGetMyOnlineFriendsInfo(const JsonValue& answer) {
    onlineFriends.clear();
    for (const JsonValue& friendEntry : answer.elements()) {
        if (!friendEntry.isObject()) {
            continue;
        }
        onlineFriends.push_back({.userId = decimal(friendEntry["Id"].integer()),
                                 .facebookId = friendEntry["FacebookId"].text().value_or(std::string()),
                                 .name = friendEntry["Name"].text().value_or(std::string()),
                                 .experienceLevel = decimal(friendEntry["ExperienceLevel"].integer()),
                                 .online = friendEntry["Status"].isTrue()});
    }
}

void VizirClient::facebookFriendJoinRequest(const std::string& friendUserId) {
    // Lowered before the request goes out, so that an earlier join's answer is not taken for this
    // one's.
    friendRoomJoinInfo.answered = false;
    FormBody body;
    body.number("userid", profile->getPlayerUserID()).text("frienduserid", friendUserId);
    submit(Outgoing{.tag = "JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER",
                    .url = serverUrl("/Api/Facebook/PostFBFriendJoin/"),
                    .body = body.str()});
}

void VizirClient::onFacebookFriendJoinRequest(const JsonValue& answer) {
    // Starting from a fresh record keeps the room and the messages of an earlier answer from
    // showing through. The request counts as answered even without a status, and then the other
    // fields keep their defaults.
    friendRoomJoinInfo = FRIEND_ROOM_JOIN_INFO{};
    friendRoomJoinInfo.answered = true;
    if (!answer.has("status")) {
        return;
    }
    if (answer["status"].isTrue()) {
        friendRoomJoinInfo.joined = true;
        answer.integersAsText({{"userid", &friendRoomJoinInfo.userid},
                               {"mapid", &friendRoomJoinInfo.mapid},
                               {"cityid", &friendRoomJoinInfo.cityid},
                               {"roomid", &friendRoomJoinInfo.roomid}});
        // The record keeps the ids as text, so the room is read once more as a number for the
        // client's own state. As in syncUserPlayClicked, it is set before the flag.
        if (auto room = answer["roomid"].integer()) {
            setCurrentRoomID(*room);
            setAquiredNewRoomInstance(true);
        }
    }
    if (auto text = answer["message"].text()) {
        friendRoomJoinInfo.message = *text;
    }
    if (auto text = answer["messageHeader"].text()) {
        friendRoomJoinInfo.messageHeader = *text;
    }
}

void VizirClient::fetchGameMarkeketingUrls() {
    popupCheckPending = true;
    FormBody body;
    body.number("userid", profile->getPlayerUserID());
    submit(Outgoing{.tag = "GAME_ADD_MARKETING_URLS",
                    .url = serverUrl("/Api/AppAdvertisement/PostAdvertisementList/"),
                    .body = body.str()});
}

void VizirClient::onGameMarketingUrlResponse(const JsonValue& answer) {
    if (!answer.isArray()) {
        return;
    }
    // Collected aside and moved in at the end; an answer that is not an array leaves the earlier
    // ads and the received flag alone.
    std::vector<addDetails> ads;
    for (const JsonValue& entry : answer.elements()) {
        addDetails ad;
        // An entry that is not an object still adds a default ad, so positions in the list match
        // those in the answer.
        if (entry.isObject()) {
            ad.id = entry["id"].integer().value_or(0);
            ad.addName = entry["addName"].text().value_or(std::string());
            ad.imageUrl = entry["imageurl"].text().value_or(std::string());
            ad.imageDescription = entry["imageDescription"].text().value_or(std::string());
            ad.status = entry["status"].isTrue();
        }
        ads.push_back(std::move(ad));
    }
    marketingAds = std::move(ads);
    marketingAdsReceived = true;
}

void VizirClient::callLeaderBoardWinnerListStatusAPI() {
    leaderboardRequested = true;
    submit(Outgoing{.tag = "LEADERBOARD_WINNERLIST_STATUS_API",
                    .url = serverUrl("/api/AppLeaderBoard/PostLeaderBoardList/"),
                    .body = ""});
}

void VizirClient::onCallLeaderBoardWinnerListFeched(const JsonValue& answer) {
    // Raised before the shape is checked, so an answer that is not an object also counts as one.
    leaderboardAnswered = true;
    if (!answer.isObject()) {
        return;
    }
    // The order here must follow LEADERBOARD_EVENT_TYPE, as the index becomes the event type:
    // weekly is 2 * kind and monthly 2 * kind + 1, so "coinsSpend", kind 1, gives types 2 and 3.
    constexpr std::array<const char*, 3> kKinds{"vizir", "coinsSpend", "experienceAccumulated"};
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
        const JsonValue lists = answer[kKinds[kind]];
        // A kind the answer leaves out adds no events, while one that is present but not an object
        // adds two empty ones.
        if (!lists.present()) {
            continue;
        }
        LB_Event_Winner_Data weekly;
        LB_Event_Winner_Data monthly;
        if (lists.isObject()) {
            if (lists.has("weekly")) {
                parseWeeklyEventInfo(lists["weekly"], weekly);
            }
            if (lists.has("monthly")) {
                parseMonthlyEventInfo(lists["monthly"], monthly);
            }
        }
        leaderboardEvents.emplace_back(static_cast<LEADERBOARD_EVENT_TYPE>(2 * kind), std::move(weekly));
        leaderboardEvents.emplace_back(static_cast<LEADERBOARD_EVENT_TYPE>(2 * kind + 1), std::move(monthly));
    }
}

namespace {

// Fills one period's event for both the weekly and the monthly lists, which differ only in their
// keys. The picture request comes in as a callable, so this free function needs no client of its
// own.
template <class RequestPicture>
void fillEvent(const JsonValue& period, const char* timeKey, const char* listKey,
               ClientRecords::LB_Event_Winner_Data& event, RequestPicture requestPicture) {
    if (!period.isObject()) {
        return;
    }
    // The time may come as text, kept as it is, or as an integer, kept as its digits: 3600 becomes
    // "3600".
    if (auto time = period[timeKey].text()) {
        event.remainingTime = *time;
    } else if (auto seconds = period[timeKey].integer()) {
        event.remainingTime = std::to_string(*seconds);
    }
    int rank = 0;
    for (const JsonValue& row : period[listKey].elements()) {
        if (event.winners.size() == kMostLeaderboardRows) {
            break;
        }
        ClientRecords::LB_WINNER_DATA winner;
        // Ranks start at 0 and follow the position in the answer. A row that is not an object
        // still takes one, so if the second of three rows is null, the third keeps rank 2.
        winner.rank = rank++;
        if (row.isObject()) {
            winner.userId = decimal(row["userId"].integer());
            winner.imageUrl = row["imageUrl"].text().value_or(std::string());
            // Has to run before the row is moved into the list, as it reads the row's id and image
            // url.
            requestPicture(winner);
        }
        event.winners.push_back(std::move(winner));
    }
}

}  // namespace

void VizirClient::requestLeaderboardPicture(const LB_WINNER_DATA& row) {
    // Each player's picture is fetched once a run, however many lists name the player.
    if (!row.imageUrl.empty() && !leaderboardPictureRequested.contains(row.userId)) {
        FacebookManager::getInstance()->requestDataFromServer(row.imageUrl, "LB_Winner_Images_" + row.userId);
        // The key alone marks the player as asked for; the test above finds it even though its
        // value is null.
        leaderboardPictureRequested.emplace(row.userId, nullptr);
    }
}

void VizirClient::parseWeeklyEventInfo(const JsonValue& period, LB_Event_Winner_Data& event) {
    fillEvent(period, "weeklyRemainingTime", "listWeeklyTopScorer", event,
              [this](const LB_WINNER_DATA& row) { requestLeaderboardPicture(row); });
}

void VizirClient::parseMonthlyEventInfo(const JsonValue& period, LB_Event_Winner_Data& event) {
    fillEvent(period, "monthlyRemainingTime", "listMonthlyTopScorer", event,
              [this](const LB_WINNER_DATA& row) { requestLeaderboardPicture(row); });
}
