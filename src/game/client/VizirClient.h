#pragma once
// The game's one gateway to the game server, and the store of everything the server says.
//
// Every request is a form-encoded POST to the server's base address and a path, carrying a tag;
// the answer comes back on the main thread and goes to the handler of its tag. Handlers store what
// they read here and in the profile, power-up and city-data managers; screens poll those values.
//
// While a request of a tag is waiting for its answer, a poll of the same tag is dropped (screens
// ask again on their next tick), whereas a change (profile, inventory, chat message, gift
// acceptance, daily confirmation, a claim for another card) waits and goes after it, in order.
// Nothing is retried.

#include "engine/net/HttpClient.h"
#include "game/client/ClientRecords.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CityDataManager;
class FormBody;
class JsonValue;
class JsonDocument;
class PlayerProfileManager;
class PowerManager;
namespace SceneManager {
class GameSceneManager;
}
template <class T>
class Singleton;

// One server-driven value with its virtual getter and setter.
#define VIZIR_CLIENT_VALUE(Type, Name) \
  public:                              \
    virtual Type get##Name() const {   \
        return Name##_;                \
    }                                  \
    virtual void set##Name(Type v) {   \
        Name##_ = std::move(v);        \
    }                                  \
                                       \
  private:                             \
    Type Name##_{};

class VizirClient {
  public:
    using STATUSUPDATETYPE = ClientRecords::STATUSUPDATETYPE;
    using PLAYER_SERVER_PROFILE_DATA = ClientRecords::PLAYER_SERVER_PROFILE_DATA;
    using POWERALLOTEDTYPE = ClientRecords::POWERALLOTEDTYPE;
    using WINNERLIST = ClientRecords::WINNERLIST;
    using ChatDataObject = ClientRecords::ChatDataObject;
    using GIFT_DATA_TYPE = ClientRecords::GIFT_DATA_TYPE;
    using GIFT_ACCEPT_ANSWER = ClientRecords::GIFT_ACCEPT_ANSWER;
    using ONLINE_FB_FRIENDS_INFO = ClientRecords::ONLINE_FB_FRIENDS_INFO;
    using FRIEND_ROOM_JOIN_INFO = ClientRecords::FRIEND_ROOM_JOIN_INFO;
    using addDetails = ClientRecords::addDetails;
    using LEADERBOARD_EVENT_TYPE = ClientRecords::LEADERBOARD_EVENT_TYPE;
    using LB_WINNER_DATA = ClientRecords::LB_WINNER_DATA;
    using LB_Event_Winner_Data = ClientRecords::LB_Event_Winner_Data;
    using USER_INVENTORY_PROFILE_ON_SERVER = ClientRecords::USER_INVENTORY_PROFILE_ON_SERVER;

    static VizirClient* getInstance();
    /// Forgets the client (between tests); requests still in flight are answered to no one.
    static void destroyInstance();

    // ---- The request frame -------------------------------------------------------------------

    /// Sends one request to a url (the base address and a path) under a tag of the table.
    void makeRequestToServer(const std::string& body, std::string url, const std::string& tag);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    /// Hands one answer body to the handler of its tag.
    void ShortResponseData(const std::string& tag, const std::string& body);
    /// Parses an answer's body (no comments, no trailing commas) into `document`; false when the
    /// text is not JSON, and `document` is then left empty.
    static bool parseJsonData(const std::string& text, std::optional<JsonDocument>& document);
    /// Starts a connectivity probe; answers what the previous one found.
    bool isInternetAvailable();
    /// Clears what belongs to one bingo room.
    void resetClientInstance();
    /// At shutdown: lets the changes that still wait go out, one after another, within `seconds`.
    void sendWaitingRequests(double seconds = 2.0);

    /// The tags of the requests sent and not yet answered, in sending order.
    std::vector<std::string> pendingRequestTags() const;
    /// How many changes wait behind an earlier one of their tag.
    std::size_t waitingRequestCount() const { return waiting_.size(); }
    /// A profile change was sent (or waits its turn) and its answer has not come.
    bool awaitsProfileAnswer() const;
    /// The game server's base address followed by a path.
    static std::string serverUrl(std::string_view path);

    // ---- Sign-in and profile ------------------------------------------------------------------

    void makeLogin_SignUpCall(bool loginStatus);
    void updatePlayerProfileDataToServer(PLAYER_SERVER_PROFILE_DATA change, const std::string& status);
    static void shortPowerUpTag(int kind, PLAYER_SERVER_PROFILE_DATA& change, POWERALLOTEDTYPE type);
    void updatePowersToDataBase(POWERALLOTEDTYPE type, bool joker);

    // ---- Room and round -----------------------------------------------------------------------

    void callUserPlayClicked();
    void startGame(int, int);
    void requestRemainingBalls();
    void requestGameLobbySyncData();
    void callGameOverForUser(int cardId);
    void requestLobbyPlayerCount();
    void callUserExitGameInstance();
    void callUserExitsRoomInstance();

    // ---- Chat, friends, marketing, leaderboard ------------------------------------------------

    void callSyncChatMessages();
    void callSendChatMessages(const std::string& message);
    void setChatHistoryInstances(const std::string& value);
    std::string getChatHistoryInstances() const { return chatHistoryInstances; }
    void getMyOnlineFriendsInfo();
    void facebookFriendJoinRequest(const std::string& friendUserId);
    void fetchGameMarkeketingUrls();
    void callLeaderBoardWinnerListStatusAPI();

    // ---- City and collection data -------------------------------------------------------------

    void fetchCitiesGamePlayDataFromServer();
    void fetchCitiesInventoryPlayDataFromServer(const std::string& userId);
    void syncCitiesInventoryPlayDataToServer(int itemIndex, int itemCount, int mapId, int cityId,
                                             bool allCount);
    void callUserInventoryProfileOnServer(bool friendProfile);

    // ---- Daily bonus, gifts, rewards ----------------------------------------------------------

    void callGiftDailyNotificationAPI();
    void callUserAcceptGiftAPI(const std::string& senderId);
    void callUserSendGiftToFriends(const std::string& unused, const std::string& receiverId, int mapId,
                                   int cityId, int itemId, int qty, const std::string& giftType, int coins,
                                   const std::string& powerUps);
    void callFBWallFreeGiftPostDataFecth(const std::string& giftType);
    void callAcceptedDaily_SpinByUser(const std::string& kind);

    // ---- Answer handlers (the dispatch calls them) --------------------------------------------

    void updatePlayerProfileData(const JsonValue& answer);
    void onCallUpdateUserProfileUpdateToServer(const JsonValue& answer);
    void initStartGame(const JsonValue& answer);
    void useRemainingBalls(const JsonValue& answer);
    void syncCityLobbyData(const JsonValue& answer);
    void syncGameOverCardWon(const JsonValue& answer);
    void syncLobbyPlayerCount(const JsonValue& answer);
    void syncUserPlayClicked(const JsonValue& answer);
    void syncChatMessages(const JsonValue& answer);
    void syncUserExitGame(const JsonValue& answer);
    void syncUserExitsRoomInstance(const JsonValue& answer);
    void saveCitiesGamePlayDataPlist(const std::string& text);
    void saveCitiesInventoryDataPlist(const std::string& text);
    void syncCitiesInventoryDataResponse(const JsonValue& answer);
    void syncGiftDailyNotificationAPI(const JsonValue& answer);
    void syncGiftAcceptResponse(const JsonValue& answer);
    void onSendGiftToFriendComplete(const JsonValue& answer);
    void onGetMyOnlineFriendsInfo(const JsonValue& answer);
    void onFacebookFriendJoinRequest(const JsonValue& answer);
    void onFBWallFreeGiftPostDataFecth(const JsonValue& answer);
    void onGameMarketingUrlResponse(const JsonValue& answer);
    void onCallAcceptedDaily_SpinByUser(const JsonValue& answer);
    void onCallUserGameProfile(const JsonValue& answer);
    void onCallLeaderBoardWinnerListFeched(const JsonValue& answer);
    void parseWeeklyEventInfo(const JsonValue& period, LB_Event_Winner_Data& event);
    void parseMonthlyEventInfo(const JsonValue& period, LB_Event_Winner_Data& event);

    // ---- Server-driven state ------------------------------------------------------------------

    VIZIR_CLIENT_VALUE(bool, NetworkAvailable)
    VIZIR_CLIENT_VALUE(int, RoomInstanceID)
    VIZIR_CLIENT_VALUE(bool, ChatSynced)
    VIZIR_CLIENT_VALUE(int, CurrentRoomID)
    VIZIR_CLIENT_VALUE(int, TotalLobbyPlayersCount)
    VIZIR_CLIENT_VALUE(bool, AquiredNewRoomInstance)
    VIZIR_CLIENT_VALUE(int, CurrentPlayersPlaying)
    VIZIR_CLIENT_VALUE(int, TotalAvailableBingos)
    VIZIR_CLIENT_VALUE(int, GameElapsedInSeconds)
    VIZIR_CLIENT_VALUE(int, VizirClaimed)
    VIZIR_CLIENT_VALUE(bool, IsGameInstanceRunning)
    VIZIR_CLIENT_VALUE(int, CurrentGameInstanceID)
    VIZIR_CLIENT_VALUE(bool, UserExitsCurrentGameInstance)
    VIZIR_CLIENT_VALUE(bool, UserExitsCurrentRoomInstance)
    VIZIR_CLIENT_VALUE(bool, WinnerListReset)
    VIZIR_CLIENT_VALUE(bool, GotUpdateFromServer)
    VIZIR_CLIENT_VALUE(bool, GameStartedOnServer)
    VIZIR_CLIENT_VALUE(std::string, GamePlayServerMessage)
    VIZIR_CLIENT_VALUE(bool, InventorySyncComplete)
    VIZIR_CLIENT_VALUE(bool, IsDailyAvailable)
    VIZIR_CLIENT_VALUE(bool, IsGiftAvailable)
    VIZIR_CLIENT_VALUE(bool, IsCardAccepted)
    VIZIR_CLIENT_VALUE(std::string, GiftAcceptedForSenderID)
    VIZIR_CLIENT_VALUE(bool, FriendInventoryFetchedSucess)
    VIZIR_CLIENT_VALUE(bool, IsDailySpinAvailable)
    VIZIR_CLIENT_VALUE(int, DailySpinAvailableCount)
    VIZIR_CLIENT_VALUE(bool, DoubleXpforSixHour)
    VIZIR_CLIENT_VALUE(bool, LogginDenied)
    VIZIR_CLIENT_VALUE(bool, UserAccessBlocked)
    VIZIR_CLIENT_VALUE(bool, Coin1AvailableToGift)
    VIZIR_CLIENT_VALUE(bool, Coin2AvailableToGift)
    VIZIR_CLIENT_VALUE(bool, PowersAvailableToGift)
    VIZIR_CLIENT_VALUE(std::string, AndroidMarketURL)
    VIZIR_CLIENT_VALUE(std::string, IOSMarketURL)
    VIZIR_CLIENT_VALUE(std::string, GameMarketingImageURL)

  public:
    // ---- Records that screens read directly ---------------------------------------------------

    SceneManager::GameSceneManager* sceneManager = nullptr;
    PlayerProfileManager* profile = nullptr;
    CityDataManager* cityData = nullptr;
    PowerManager* powers = nullptr;

    STATUSUPDATETYPE statusTypes;
    PLAYER_SERVER_PROFILE_DATA lastProfileDelta;
    bool gameOverConfirmed = false;
    int wonCardId = 0;
    std::vector<WINNERLIST> winnerList;
    std::vector<ChatDataObject> chatMessages;
    std::string chatHistoryInstances;
    std::vector<GIFT_DATA_TYPE> receivedGifts;
    /// Every answer to an acceptance in arrival order, until the gift centre takes it: unlike the
    /// accepted flag and sender, an answer is read once.
    std::vector<GIFT_ACCEPT_ANSWER> giftAcceptAnswers;
    bool giftSentNoticeShown = false;
    bool giftFailedNoticeShown = false;
    int wallGiftCoins = 0;
    int wallGiftChips = 0;
    bool wallGiftAnswered = false;
    bool wallGiftGranted = false;
    bool popupCheckPending = false;
    std::vector<ONLINE_FB_FRIENDS_INFO> onlineFriends;
    FRIEND_ROOM_JOIN_INFO friendRoomJoinInfo;
    std::vector<addDetails> marketingAds;
    bool marketingAdsReceived = false;
    USER_INVENTORY_PROFILE_ON_SERVER userInventoryProfile;
    std::string friendInventoryUserId;
    bool friendInventoryMode = false;
    std::vector<std::pair<LEADERBOARD_EVENT_TYPE, LB_Event_Winner_Data>> leaderboardEvents;
    std::map<std::string, engine::TexturePtr> leaderboardPictureRequested;
    bool leaderboardAnswered = false;
    bool leaderboardRequested = false;

    std::string sessionHash;
    std::string receivedSessionHash;
    bool connectivityProbeDone = false;

    /// Never sent as a tag: the bingo room's status word for its card charge.
    static constexpr const char* GAMEPLAY_DATA = "GAMEPLAY_DATA";

  private:
    friend class Singleton<VizirClient>;
    VizirClient();

    /// Whose collections a collections request asked for.
    enum class Owner { Self, Friend };

    /// One request on its way out: sent, or waiting behind an earlier one of its tag.
    struct Outgoing {
        std::uint64_t serial = 0;
        std::string tag;
        std::string url;
        std::string body;
        Owner owner = Owner::Self;
        int coins = 0;  ///< a profile change's deltas, counted in until its answer arrives
        int chips = 0;
        /// A profile change keeps its record while it waits, so that later changes can join it.
        std::optional<PLAYER_SERVER_PROFILE_DATA> profileChange;
        std::string status;
    };

    void submit(Outgoing request);
    /// A form that opens with the selected map and the current city, as every room request does.
    FormBody placeForm() const;
    /// Sends `message` to the room's chat, or asks only for the messages after the last one held.
    void postChat(const char* tag, const std::string& message);
    /// The entries of a gift list block (`listKey` in `block`), read only while gifts are waiting:
    /// the block's "Status", where it has one, says whether they are. No more entries than the
    /// gifts held leave room for.
    std::vector<JsonValue> waitingGifts(const JsonValue& block, std::string_view listKey);
    void transmit(Outgoing request);
    void completed(std::uint64_t serial, const engine::HttpResponse& response);
    void dispatch(const std::string& tag, const std::string& body, const Outgoing& request);
    /// The coins and chips of the profile changes that an answer to `answered` cannot hold yet.
    std::pair<int, int> unansweredProfileDeltas(std::uint64_t answered) const;
    void applyAbsoluteCurrencies(const JsonValue& answer, const char* coinsKey, const char* chipsKey,
                                 std::uint64_t answered);
    std::string profileForm(const PLAYER_SERVER_PROFILE_DATA& change, const std::string& status) const;
    /// Adds `change` to a profile change that still waits, when the two can go as one.
    bool joinWaitingProfileChange(const PLAYER_SERVER_PROFILE_DATA& change, const std::string& status);
    void storeCollections(const std::string& text, Owner owner);
    void requestLeaderboardPicture(const LB_WINNER_DATA& row);
    void emptyRoomState();

    std::vector<Outgoing> inFlight_;
    std::deque<Outgoing> waiting_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t answering_ = 0;  ///< the serial of the answer being handled
    Owner answeringOwner_ = Owner::Self;
    bool answeringKnown_ = false;              ///< the answer came through the frame, so its owner is known
    std::optional<int> answeringProfileUser_;  ///< the player whose profile change is answered
};

#undef VIZIR_CLIENT_VALUE
