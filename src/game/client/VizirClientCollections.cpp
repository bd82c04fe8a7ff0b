// The city rules and the collections coming down as property-list text, collection changes going
// up, and a player's game profile for the album.

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"
#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"
#include "game/client/VizirClient.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/social/FacebookManager.h"

#include <charconv>

namespace {

// Counts bytes, not characters, and leaves out the three dots: a cut name can take up to 11 bytes.
constexpr std::size_t kShownNameBytes = 8;

/// The first `bytes` bytes of a name, cut back to the start of a UTF-8 character.
std::string shortenedName(const std::string& name) {
    if (name.size() <= kShownNameBytes) {
        return name;
    }
    std::size_t cut = kShownNameBytes;
    // name[cut] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx), the
    // cut would split a character, so it moves back. Seven ASCII letters and a two-byte character
    // make 9 bytes: byte 8 is a continuation, the cut goes to 7, and the seven letters stay whole.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return name.substr(0, cut) + "...";
}

}  // namespace

void VizirClient::fetchCitiesGamePlayDataFromServer() {
    submit(Outgoing{
        .tag = "FETCH_CITIES_DATA_PLIST", .url = serverUrl("/Api/CityData/PostCityData/"), .body = ""});
}

// An empty userId asks for the player's own collections, as the sign-in answer does; any other id
// asks for a friend's.
void VizirClient::fetchCitiesInventoryPlayDataFromServer(const std::string& userId) {
    // Lowered for an own fetch too, so a friend's earlier arrival is not taken for the answer to
    // this request.
    setFriendInventoryFetchedSucess(false);
    friendInventoryMode = false;
    FormBody body;
    Owner owner = Owner::Self;
    if (!userId.empty()) {
        body.text("userid", userId);
        // Kept after the answer, because callUserInventoryProfileOnServer(true) sends this id; an
        // own fetch leaves it as it was.
        friendInventoryUserId = userId;
        friendInventoryMode = true;
        owner = Owner::Friend;
    } else {
        body.number("userid", profile->getPlayerUserID());
    }
    // The answer goes to the owner this request was made for, whatever is asked for meanwhile.
    submit(Outgoing{.tag = "FETCH_CITIES_GAME_PLAY_DATA_PLIST",
                    .url = serverUrl("/Api/CityData/PostInventoryDataList/"),
                    .body = body.str(),
                    .owner = owner});
}

void VizirClient::saveCitiesGamePlayDataPlist(const std::string& text) {
    std::optional<engine::ValueMap> rules = engine::PropertyList::parseDictionary(text);
    if (!rules) {
        engine::log::warn("the city rules could not be read; the rules held are kept");
        return;
    }
    cityData->cityGamePlayData = std::move(*rules);
    // Must follow the assignment, so that the refresh works on the new rules.
    cityData->refreshData();
}

void VizirClient::saveCitiesInventoryDataPlist(const std::string& text) {
    // The owner noted at sending wins; friendInventoryMode decides only when the answer did not
    // come through the frame. If a friend's collections are requested and an own fetch then resets
    // the mode to false, the friend's answer is still stored as the friend's.
    const Owner owner = answeringKnown_ ? answeringOwner_ : friendInventoryMode ? Owner::Friend : Owner::Self;
    storeCollections(text, owner);
}

void VizirClient::storeCollections(const std::string& text, Owner owner) {
    std::optional<engine::ValueMap> collections = engine::PropertyList::parseDictionary(text);
    if (!collections) {
        // Unreadable text changes nothing and does not count as arrived.
        engine::log::warn("the collections could not be read; the collections held are kept");
        return;
    }
    // This branch returns early, so a friend's answer never replaces the player's own collections
    // or raises the general update flag.
    if (owner == Owner::Friend) {
        cityData->parseFriendInventoryData(std::move(*collections));
        setFriendInventoryFetchedSucess(true);
        return;
    }
    setGotUpdateFromServer(true);
    cityData->ownCollectionsData = std::move(*collections);
    cityData->refreshData();
}

void VizirClient::syncCitiesInventoryPlayDataToServer(int itemIndex, int itemCount, int mapId, int cityId,
                                                      bool allCount) {
    FormBody body;
    // -1 stands for the selected map and, in the next field, the current city; each is replaced on
    // its own, so a caller may name one and leave the other.
    body.number("mapid", mapId == -1 ? cityData->getSelectedMapTag() : mapId)
        .number("cityid", cityId == -1 ? profile->getCurrentCityTag() : cityId)
        .number("itemid", itemIndex)
        .number("itemcount", itemCount)
        .number("userid", profile->getPlayerUserID())
        .flag("allcount", allCount);
    submit(Outgoing{.tag = "SYNC_INVENTORY_DATA_CHANGES",
                    .url = serverUrl("/Api/CityData/PostUpdateInventory/"),
                    .body = body.str()});
}

void VizirClient::syncCitiesInventoryDataResponse(const JsonValue& answer) {
    // An answer without a status leaves the flag as it was.
    if (answer.has("status")) {
        setInventorySyncComplete(answer["status"].isTrue());
    }
}

// For a friend, fetchCitiesInventoryPlayDataFromServer must have been called with that friend's id
// first, since the id is taken from there.
void VizirClient::callUserInventoryProfileOnServer(bool friendProfile) {
    FormBody body;
    if (friendProfile) {
        body.text("userid", friendInventoryUserId);
    } else {
        body.number("userid", profile->getPlayerUserID());
    }
    // Dropped at sending, so the previous player's picture does not stay beside the next profile.
    userInventoryProfile.photo = nullptr;
    submit(Outgoing{.tag = "UserInventoryGameProfile",
                    .url = serverUrl("/Api/AppAwardToUser/PostUserGameProfile"),
                    .body = body.str()});
}

void VizirClient::onCallUserGameProfile(const JsonValue& answer) {
    auto& p = userInventoryProfile;
    // The record is emptied before the answer is checked, so an unusable answer or a missing field
    // leaves a blank and not the previous player's value.
    p.userId.clear();
    p.totalVizir.clear();
    p.dailyChips.clear();
    p.completionCount.clear();
    p.achievement.clear();
    p.name.clear();
    p.experienceLevel = 0;
    if (!answer.isObject()) {
        return;
    }
    answer.integersAsText({{"UserId", &p.userId},
                           {"TotalVizir", &p.totalVizir},
                           {"DailyChips", &p.dailyChips},
                           {"CompletionCount", &p.completionCount},
                           {"Achievement", &p.achievement}});
    if (auto name = answer["Name"].text()) {
        p.name = shortenedName(*name);
    }
    if (auto level = answer["ExperienceLevel"].integer()) {
        p.experienceLevel = *level;
    }
    if (auto url = answer["PhotoUrl"].text()) {
        // Stays 0 when userId is empty or not a number, as from_chars then leaves it untouched;
        // the picture is still requested unless the player's own id is 0. The ids must already
        // have been read into the record above.
        int shownId = 0;
        std::from_chars(p.userId.data(), p.userId.data() + p.userId.size(), shownId);
        // The album shows the player's own picture from the social network.
        if (shownId != profile->getPlayerUserID()) {
            FacebookManager::getInstance()->requestDataFromServer(*url, "INVENTORY_FRIEND");
        }
    }
}
