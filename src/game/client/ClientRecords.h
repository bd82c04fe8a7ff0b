#pragma once
// The records that the game server's answers fill in the client and that screens read: winners,
// chat messages, gifts, friends, marketing pictures, leaderboards and a player's game profile,
// and the profile change that screens send.

#include "engine/render/Texture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ClientRecords {

/// The three status words; a profile change is sent with one of them.
struct STATUSUPDATETYPE {
    std::string gamePlay = "GAMEPLAY";
    std::string slotsGamePlay = "SLOTS_GAMEPLAY";
    std::string popups = "POPUPS";
};

/// One profile change, sent as deltas. The defaults are the ones every builder starts from.
struct PLAYER_SERVER_PROFILE_DATA {
    int userid = 0;
    int coins = 0;
    int chips = 0;
    int daily = 0;
    int experienceLevel = 0;
    int levelPoints = -1;
    std::array<int, 9> powers{};  ///< change of each power-up count, by kind
    int daubActive = -1;          ///< not sent: the form takes the profile's dauber
    int colorActive = -1;         ///< not sent: the form takes the profile's colour
    int daubId = -1;              ///< a dauber bought
    int slotslevel = 0;
    int slotslevelpercent = 1;
    bool doubleXpforSixHour = false;
    STATUSUPDATETYPE statusTypes;
};

enum POWERALLOTEDTYPE : int { POWER_ALLOTTED = 0, POWER_USED = 1 };

/// One winner of the current round; the pictures arrive later.
struct WINNERLIST {
    std::string id;
    std::string name;
    std::string imageUrl;
    std::string flagUrl;
    engine::TexturePtr picture;
    bool pictureLoaded = false;
    engine::TexturePtr flagTexture;
    bool flagLoaded = false;
};

/// One chat message.
struct ChatDataObject {
    std::string reserved1;
    std::string reserved2;
    std::string id;
    std::string senderId;
    std::string msg;
    std::string reserved3;
    std::string senderName;  ///< may be empty: the chat then shows "Guest_" and the sender id
    bool shown = false;
};

/// One gift or free reward waiting for the player.
struct GIFT_DATA_TYPE {
    int id = 0;
    std::string senderId;
    int mapId = 0;
    int cityId = 0;
    int itemId = 0;
    int qty = 0;
    bool isFreeReward = false;
    int coins1 = 0;
    int coins2 = 0;
    std::vector<int> powerUps;  ///< by power-up kind
};

/// One answer to accepting a sender's gifts, kept until a screen has taken it.
struct GIFT_ACCEPT_ANSWER {
    std::string senderId;
    bool accepted = false;
    bool listed = false;       ///< the answer names the gifts it took
    std::vector<int> giftIds;  ///< those gifts, when listed
};

/// One friend who plays.
struct ONLINE_FB_FRIENDS_INFO {
    std::string userId;
    std::string facebookId;
    std::string name;
    std::string experienceLevel;
    bool online = false;
};

/// The outcome of asking to join a friend's room.
struct FRIEND_ROOM_JOIN_INFO {
    std::string userid;
    std::string roomid;
    std::string cityid;
    std::string mapid;
    bool joined = false;
    bool answered = false;
    std::string message;
    std::string messageHeader;
};

/// One marketing picture.
struct addDetails {
    int id = 0;
    std::string addName;
    std::string imageUrl;
    std::string imageDescription;
    engine::TexturePtr image;
    bool status = false;
    bool downloaded = false;
};

enum LEADERBOARD_EVENT_TYPE : int {
    VIZIR_WEEKLY = 0,
    VIZIR_MONTHLY = 1,
    COINS_SPEND_WEEKLY = 2,
    COINS_SPEND_MONTHLY = 3,
    EXPERIENCE_WEEKLY = 4,
    EXPERIENCE_MONTHLY = 5,
};

/// One row of a top-scorer list.
struct LB_WINNER_DATA {
    std::string userId;
    int rank = 0;
    std::string imageUrl;
};

/// One leaderboard event.
struct LB_Event_Winner_Data {
    std::string remainingTime;
    std::vector<LB_WINNER_DATA> winners;
};

/// A player's game profile as the album shows it.
struct USER_INVENTORY_PROFILE_ON_SERVER {
    std::string userId;
    std::string totalVizir;
    std::string dailyChips;
    std::string completionCount;
    std::string achievement;
    engine::TexturePtr photo;
    std::string name;
    int experienceLevel = 0;
};

}  // namespace ClientRecords
