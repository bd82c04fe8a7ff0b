// The client's life, its request frame and the dispatch of answers by tag.

#include "game/client/VizirClient.h"

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/JsonReader.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerManager.h"
#include "game/core/Singleton.h"
#include "game/social/FacebookManager.h"

#include <algorithm>
#include <array>
#include <variant>

namespace {

constexpr std::string_view kSessionHashKey = "SER_DEF_KEY_SALT";
constexpr std::size_t kLoggedAnswerBytes = 600;

/// How a request meets an earlier one of its tag that has not been answered yet.
enum class Policy {
    Poll,        ///< dropped: the caller asks again on its next tick
    Change,      ///< waits, then goes, in order
    ChangeOnce,  ///< waits like a change, but an exact repeat is dropped
    Unlimited,   ///< goes at once
};

using JsonHandler = void (VizirClient::*)(const JsonValue&);
using TextHandler = void (VizirClient::*)(const std::string&);

// One row ties a tag to its handling. sessionHeader has two effects: the request carries the
// session hash while the player is signed in to Facebook, and a 200 answer then clears the
// login-denied flag. The handler's type decides whether the body is parsed first: a JsonHandler
// gets the document's root, a TextHandler the raw body.
struct Route {
    std::string_view tag;
    std::string_view path;
    bool sessionHeader;
    Policy policy;
    std::variant<JsonHandler, TextHandler> handler;
};

// In the order in which answers are matched to their handlers.
const std::array<Route, 25> kRoutes{{
    {"USER_LOGIN_SIGNUP", "/Api/Facebook/PostfbloginNew", true, Policy::Poll,
     &VizirClient::updatePlayerProfileData},
    {"START_GAME_FIRST_API", "/Api/Instance/PostGameStart/", false, Policy::Poll,
     &VizirClient::initStartGame},
    {"REMAINING_BALLS", "/Api/Instance/PostPendingBalls/", false, Policy::Poll,
     &VizirClient::useRemainingBalls},
    {"GAME_LOBBY_DATA_SYNC", "/Api/Room/PostStatus/", true, Policy::Poll, &VizirClient::syncCityLobbyData},
    {"GAME_OVER_API_CARD_VIZIR", "/Api/Win/PostWin/", false, Policy::ChangeOnce,
     &VizirClient::syncGameOverCardWon},
    {"LOBBY_SPECTATE_PLAYER_COUNT", "/Api/City/PostGetCity/", false, Policy::Poll,
     &VizirClient::syncLobbyPlayerCount},
    {"USER_PLAY_CLICKED", "/Api/Room/PostGetRoom/", false, Policy::Poll, &VizirClient::syncUserPlayClicked},
    {"CHAT_ROOM_SYNC_MSGS", "/Api/Chat/PostChat/", false, Policy::Poll, &VizirClient::syncChatMessages},
    {"CHAT_SEND_RECEV", "/Api/Chat/PostChat/", false, Policy::Change, &VizirClient::syncChatMessages},
    {"USER_EXITS_GAME_INSTANCE", "/Api/Exit/PostInstanceExist/", false, Policy::Poll,
     &VizirClient::syncUserExitGame},
    {"USER_EXITS_ROOM_INSTANCE", "/Api/Exit/PostRoomExist/", false, Policy::Poll,
     &VizirClient::syncUserExitsRoomInstance},
    {"FETCH_CITIES_DATA_PLIST", "/Api/CityData/PostCityData/", false, Policy::Poll,
     &VizirClient::saveCitiesGamePlayDataPlist},
    {"FETCH_CITIES_GAME_PLAY_DATA_PLIST", "/Api/CityData/PostInventoryDataList/", false, Policy::ChangeOnce,
     &VizirClient::saveCitiesInventoryDataPlist},
    {"SYNC_INVENTORY_DATA_CHANGES", "/Api/CityData/PostUpdateInventory/", false, Policy::Change,
     &VizirClient::syncCitiesInventoryDataResponse},
    {"SYNC_GIFT_DAILY_NOTIFICATION_API", "/Api/Sync/PostSync1/", true, Policy::Poll,
     &VizirClient::syncGiftDailyNotificationAPI},
    {"USER_ACCEPTED_GIFT_API", "/Api/Gift/PostGiftRejectAccept/", false, Policy::Change,
     &VizirClient::syncGiftAcceptResponse},
    {"USER_SEND_GIFT_TO_FB_FRIENDS", "/Api/Gift/PostSendGift", false, Policy::Unlimited,
     &VizirClient::onSendGiftToFriendComplete},
    {"ONLINE_FRIENDS", "/Api/Facebook/FbOnlineFriendList/", false, Policy::Poll,
     &VizirClient::onGetMyOnlineFriendsInfo},
    {"JOIN_FB_FRIENDS_GAME_ROOM_ONSERVER", "/Api/Facebook/PostFBFriendJoin/", false, Policy::Poll,
     &VizirClient::onFacebookFriendJoinRequest},
    {"FB_GAME_WALL_FREE_COINS_CHIPS", "/Api/AppAwardToUser/PostAwardToUser/", false, Policy::Poll,
     &VizirClient::onFBWallFreeGiftPostDataFecth},
    {"GAME_ADD_MARKETING_URLS", "/Api/AppAdvertisement/PostAdvertisementList/", false, Policy::Poll,
     &VizirClient::onGameMarketingUrlResponse},
    {"DAILY_SPIN_ACCEPT_API_REQUESTS", "/Api/Sync/PostDaily_SpinAccept/", false, Policy::Change,
     &VizirClient::onCallAcceptedDaily_SpinByUser},
    {"UserInventoryGameProfile", "/Api/AppAwardToUser/PostUserGameProfile", false, Policy::Poll,
     &VizirClient::onCallUserGameProfile},
    {"LEADERBOARD_WINNERLIST_STATUS_API", "/api/AppLeaderBoard/PostLeaderBoardList/", false, Policy::Poll,
     &VizirClient::onCallLeaderBoardWinnerListFeched},
    {"UPDATE_USER_PROFILE_DATA", "/Api/Update/PostUpdate/", false, Policy::Change,
     &VizirClient::onCallUpdateUserProfileUpdateToServer},
}};

// Gives null for an unknown tag; submit then treats the request as a Poll, and its answer reaches
// no handler. The pointer goes into the constant table, so it stays valid for the whole run.
const Route* routeFor(std::string_view tag) {
    auto it = std::find_if(kRoutes.begin(), kRoutes.end(), [tag](const Route& r) { return r.tag == tag; });
    return it == kRoutes.end() ? nullptr : &*it;
}

// The result is a view into the body and must not outlive it; the limit counts bytes, not
// characters.
std::string_view shortened(const std::string& body) {
    return std::string_view(body).substr(0, kLoggedAnswerBytes);
}

}  // namespace

VizirClient* VizirClient::getInstance() {
    return Singleton<VizirClient>::get();
}

void VizirClient::destroyInstance() {
    Singleton<VizirClient>::destroy();
}

// The paths in the table begin with a slash and nothing is put between the two parts, so the
// setting should have no slash at its end.
std::string VizirClient::serverUrl(std::string_view path) {
    return engine::Settings::shared().get("server") + std::string(path);
}

VizirClient::VizirClient() {
    sessionHash = engine::KeyValueStore::shared().getString(kSessionHashKey);
    profile = PlayerProfileManager::getInstance();
    cityData = CityDataManager::getInstance();
    powers = PowerManager::getInstance();
    sceneManager = SceneManager::GameSceneManager::getInstance();
    engine::HttpClient::shared();

    setUserAccessBlocked(false);
    setCurrentRoomID(0);
    // The call returns the value held before the probe, so this line writes the old state back;
    // the probe's own result comes through its callback.
    setNetworkAvailable(isInternetAvailable());
    emptyRoomState();
}

// Clears what belongs to one room or round. Requests in flight or waiting are left alone, so an
// answer to a request of the earlier room can still arrive after this and fill the emptied fields
// again.
void VizirClient::emptyRoomState() {
    setCurrentGameInstanceID(0);
    setCurrentPlayersPlaying(0);
    setGotUpdateFromServer(false);
    setIsGameInstanceRunning(false);
    setAquiredNewRoomInstance(false);
    setVizirClaimed(0);
    setTotalAvailableBingos(0);
    setGameElapsedInSeconds(0);
    setTotalLobbyPlayersCount(0);
    setRoomInstanceID(0);
    winnerList.clear();
    setUserExitsCurrentGameInstance(false);
    setGameStartedOnServer(false);
    chatMessages.clear();
    setInventorySyncComplete(false);
    setLogginDenied(false);
}

// Unlike the constructor, this keeps the session hash, the access block and the current room id.
void VizirClient::resetClientInstance() {
    setNetworkAvailable(isInternetAvailable());
    emptyRoomState();
}

// Looks at both lists, since a change that still waits is just as unknown to the server as one on
// its way. While an answer is being handled its own request has already left inFlight_, so it no
// longer counts here.
bool VizirClient::awaitsProfileAnswer() const {
    auto profileChange = [](const Outgoing& o) { return o.tag == "UPDATE_USER_PROFILE_DATA"; };
    return std::any_of(inFlight_.begin(), inFlight_.end(), profileChange) ||
           std::any_of(waiting_.begin(), waiting_.end(), profileChange);
}

// Lists only what has been sent, oldest first; changes in the waiting queue are left out, and a
// tag with several requests on their way appears several times.
std::vector<std::string> VizirClient::pendingRequestTags() const {
    std::vector<std::string> tags;
    for (const auto& r : inFlight_) {
        tags.push_back(r.tag);
    }
    return tags;
}

void VizirClient::makeRequestToServer(const std::string& body, std::string url, const std::string& tag) {
    submit(Outgoing{.tag = tag, .url = std::move(url), .body = body});
}

// Decides by the tag's policy whether a request goes now, waits or is dropped. For example, three
// ChangeOnce requests with bodies A, B and A: the first goes, B waits behind it, and the second A
// is dropped as a repeat. Under Change all three would go, one after the other's answer.
void VizirClient::submit(Outgoing request) {
    engine::log::debug("Make request to Server : type : {}", request.tag);
    const Route* route = routeFor(request.tag);
    const Policy policy = route ? route->policy : Policy::Poll;
    auto sameTag = [&](const Outgoing& o) { return o.tag == request.tag; };
    // The owner is part of the comparison, so the same body sent for another owner is no repeat.
    auto repeat = [&](const Outgoing& o) {
        return o.tag == request.tag && o.body == request.body && o.owner == request.owner;
    };
    // The waiting queue counts as busy too. While a handler runs, its request has already left
    // inFlight_, and a change sent from there must still line up behind those that wait.
    const bool tagBusy = std::any_of(inFlight_.begin(), inFlight_.end(), sameTag) ||
                         std::any_of(waiting_.begin(), waiting_.end(), sameTag);
    switch (policy) {
        case Policy::Unlimited:
            break;
        case Policy::Poll:
            if (tagBusy) {
                engine::log::debug("Same Request Return {}", request.tag);
                return;
            }
            break;
        case Policy::ChangeOnce:
            if (std::any_of(inFlight_.begin(), inFlight_.end(), repeat) ||
                std::any_of(waiting_.begin(), waiting_.end(), repeat)) {
                engine::log::debug("Same Request Return {}", request.tag);
                return;
            }
            [[fallthrough]];
        case Policy::Change:
            if (tagBusy) {
                engine::log::debug("Request waits for the earlier {}", request.tag);
                // Numbered when it joins the queue, not when it is sent, so serials keep the order
                // in which the changes were made; unansweredProfileDeltas relies on that order.
                request.serial = nextSerial_++;
                waiting_.push_back(std::move(request));
                return;
            }
            break;
    }
    transmit(std::move(request));
}

void VizirClient::transmit(Outgoing request) {
    // Zero means not numbered yet; a request from the waiting queue keeps the serial it got there.
    if (request.serial == 0) {
        request.serial = nextSerial_++;
    }
    engine::HttpRequest http;
    http.method = engine::HttpRequest::Method::Post;
    http.url = request.url;
    http.tag = request.tag;
    http.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    const Route* route = routeFor(request.tag);
    if (route && route->sessionHeader && FacebookManager::isLoggedIntoFacebook()) {
        // The hash in memory is used as it is once set. Only when it is empty is the stored one
        // read, and a hash received from the server that differs from it takes its place and is
        // stored for later runs.
        if (sessionHash.empty()) {
            auto& store = engine::KeyValueStore::shared();
            sessionHash = store.getString(kSessionHashKey);
            if (!receivedSessionHash.empty() && receivedSessionHash != sessionHash) {
                store.setString(kSessionHashKey, receivedSessionHash);
                sessionHash = receivedSessionHash;
            }
        }
        http.headers.emplace_back("DevHeader", sessionHash);
    }
    http.body = request.body;
    http.connectTimeout = 30;
    // Copied out because the next step moves the request away; the serial is what leads the answer
    // back to its entry, as several requests can share a tag.
    const std::uint64_t serial = request.serial;
    // Listed before it is sent, so that the callback finds its entry however soon it runs.
    inFlight_.push_back(std::move(request));
    engine::HttpClient::shared().send(std::move(http), [serial](const engine::HttpResponse& response) {
        // The callback holds a serial and no pointer to the client, so an answer that arrives
        // after destroyInstance is simply dropped.
        if (Singleton<VizirClient>::exists()) {
            getInstance()->completed(serial, response);
        }
    });
}

// Takes an answer known only by its tag and assigns it to the oldest request of that tag in
// flight. With none in flight it passes serial 0, and the answer is still handled, by its tag
// alone.
void VizirClient::onHttpRequestCompleted(const engine::HttpResponse& response) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                           [&](const Outgoing& o) { return o.tag == response.tag; });
    completed(it == inFlight_.end() ? 0 : it->serial, response);
}

// Ends one request: takes it off the list, updates the login state, hands a 200 answer with a body
// to its handler, then sends the next waiting change of the tag.
void VizirClient::completed(std::uint64_t serial, const engine::HttpResponse& response) {
    Outgoing request{.serial = serial, .tag = response.tag};
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                           [&](const Outgoing& o) { return o.serial == serial; });
    if (it != inFlight_.end()) {
        // Taken out before the handler runs, because a handler may send requests itself: that can
        // move the elements of inFlight_, and a Poll of the same tag would be dropped if this one
        // were still listed.
        request = std::move(*it);
        inFlight_.erase(it);
    }
    const Route* route = routeFor(request.tag);
    if (response.status != 200) {
        engine::log::debug("{} answered {} {}", request.tag, response.status, response.error);
        // Status 419 marks the login as denied only when it comes with a body; other failures
        // leave the flag as it was.
        if (response.status == 419 && !response.body.empty()) {
            setLogginDenied(true);
        }
    } else {
        // Only routes with the session header can lift the denial; a 200 answer on another route
        // says nothing about the session.
        if (route && route->sessionHeader && FacebookManager::isLoggedIntoFacebook()) {
            setLogginDenied(false);
        }
        // An empty body with status 200 calls no handler, but the request still counts as
        // answered.
        if (!response.body.empty()) {
            // The sign-in answer carries the session hash, which never reaches the log.
            const bool secret = request.tag == "USER_LOGIN_SIGNUP";
            engine::log::debug("Response for API: API {}  ",
                               secret ? std::string_view(request.tag) : shortened(response.body));
            dispatch(request.tag, response.body, request);
        }
    }
    // The next change of the same tag goes now that this one has been answered.
    auto next = std::find_if(waiting_.begin(), waiting_.end(),
                             [&](const Outgoing& o) { return o.tag == request.tag; });
    // Reached after failures as well, so a failed change does not hold up those behind it; the
    // failed one is not sent again here.
    if (next != waiting_.end()) {
        Outgoing go = std::move(*next);
        waiting_.erase(next);
        transmit(std::move(go));
    }
}

// Publishes which request is being answered, so that the handler, which gets only the answer, can
// find out the serial, the owner and the player it was sent for.
void VizirClient::dispatch(const std::string& tag, const std::string& body, const Outgoing& request) {
    answering_ = request.serial;
    answeringOwner_ = request.owner;
    answeringProfileUser_ =
        request.profileChange ? std::optional(request.profileChange->userid) : std::nullopt;
    answeringKnown_ = true;
    ShortResponseData(tag, body);
    // The owner and the profile user keep their last values after this, so they mean something
    // only while answeringKnown_ is true.
    answeringKnown_ = false;
    answering_ = 0;
}

// Finds the handler by tag and parses the body only for JSON handlers. When called directly and
// not through dispatch, the handler runs without a known request behind it.
void VizirClient::ShortResponseData(const std::string& tag, const std::string& body) {
    const Route* route = routeFor(tag);
    if (!route) {
        return;
    }
    if (auto* text = std::get_if<TextHandler>(&route->handler)) {
        (this->*(*text))(body);
        return;
    }
    if (tag == "SYNC_GIFT_DAILY_NOTIFICATION_API") {
        engine::log::debug("Daily Gift Data :: {}", shortened(body));
    }
    std::optional<JsonDocument> document;
    // A body that is not valid JSON reaches no handler; only for the card win does the player get
    // a message.
    if (!parseJsonData(body, document)) {
        if (tag == "GAME_OVER_API_CARD_VIZIR") {
            engine::MessageBox::show("Data Parse Error", "Check Connectivity");
        }
        return;
    }
    (this->*std::get<JsonHandler>(route->handler))(document->root());
}

bool VizirClient::parseJsonData(const std::string& text, std::optional<JsonDocument>& document) {
    document = JsonDocument::parse(text);
    return document.has_value();
}

// Starts a probe and returns the state known before it, not the probe's result. Callers that need
// the fresh state wait until connectivityProbeDone is true and then read getNetworkAvailable.
bool VizirClient::isInternetAvailable() {
    connectivityProbeDone = false;
    const bool previous = getNetworkAvailable();
    const std::string probe = engine::Settings::shared().get("probe");
    if (probe.empty()) {
        // Without a probe address there is nothing to wait for, so the check counts as done and
        // the earlier state stands.
        connectivityProbeDone = true;
        return previous;
    }
    engine::HttpRequest http;
    http.method = engine::HttpRequest::Method::Get;
    http.url = probe;
    engine::HttpClient::shared().sendImmediate(std::move(http), [](const engine::HttpResponse& response) {
        if (Singleton<VizirClient>::exists()) {
            getInstance()->setNetworkAvailable(response.succeeded());
            getInstance()->connectivityProbeDone = true;
        }
    });
    return previous;
}

void VizirClient::sendWaitingRequests(double seconds) {
    // Nobody reads the answers once the game closes, so what still waits goes at once, beside
    // the change of its tag that is on its way; the server adds up deltas in any order.
    while (!waiting_.empty()) {
        // Taken from the front, so the changes leave in the order in which they were queued, each
        // with the serial it already has.
        Outgoing go = std::move(waiting_.front());
        waiting_.pop_front();
        transmit(std::move(go));
    }
    if (!inFlight_.empty()) {
        engine::HttpClient::shared().flush(seconds);
    }
    // Checked again because answers that arrive during the flush go through completed and leave
    // the list; what remains has had no answer.
    if (!inFlight_.empty()) {
        engine::log::warn("{} requests were not answered before the game closed", inFlight_.size());
    }
}

// Sums the coin and chip changes the server's answer cannot include yet: those with a serial above
// the answered one, sent or waiting. With changes of -50 coins at serial 5 and +20 at serial 7, an
// answer to serial 5 leaves +20, and an answer to serial 4 leaves -30.
std::pair<int, int> VizirClient::unansweredProfileDeltas(std::uint64_t answered) const {
    int coins = 0;
    int chips = 0;
    auto count = [&](const Outgoing& o) {
        // After a change of player, deltas made for the earlier one must not alter the new
        // balance; a request without a profile change attached counts for the current player.
        const bool samePlayer = !o.profileChange || o.profileChange->userid == profile->getPlayerUserID();
        if (o.tag == "UPDATE_USER_PROFILE_DATA" && o.serial > answered && samePlayer) {
            coins += o.coins;
            chips += o.chips;
        }
    };
    std::for_each(inFlight_.begin(), inFlight_.end(), count);
    std::for_each(waiting_.begin(), waiting_.end(), count);
    return {coins, chips};
}

void VizirClient::applyAbsoluteCurrencies(const JsonValue& answer, const char* coinsKey, const char* chipsKey,
                                          std::uint64_t answered) {
    // The local profile already holds the changes that the server has not seen yet; the server's
    // absolute values must not take them away again.
    const auto [coins, chips] = unansweredProfileDeltas(answered);
    // A missing or non-integer member leaves that currency untouched, and the two are handled
    // independently. If the server says 1000 and a change of -50 is still unanswered, the profile
    // gets 950.
    if (auto v = answer[coinsKey].integer()) {
        // Added in 64 bits and then limited, so that the sum cannot overflow: 2147483600 plus 100
        // gives 2147483647.
        profile->setVizirCoins(static_cast<int>(
            std::clamp<long long>(static_cast<long long>(*v) + coins, INT32_MIN, INT32_MAX)));
    }
    if (auto v = answer[chipsKey].integer()) {
        profile->setVizirCredits(static_cast<int>(
            std::clamp<long long>(static_cast<long long>(*v) + chips, INT32_MIN, INT32_MAX)));
    }
}
