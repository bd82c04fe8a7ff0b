// Sign-in and profile changes: the sign-in answer fills the profile, the power-up pool and the
// client state; a change goes up as deltas and its answer brings the server's absolute values.

#include "engine/platform/MessageBox.h"
#include "engine/storage/KeyValueStore.h"
#include "game/client/FormBody.h"
#include "game/client/JsonReader.h"
#include "game/client/VizirClient.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/PowerKind.h"
#include "game/core/PowerManager.h"
#include "game/core/VizirNativeUtils.h"
#include "game/social/FacebookManager.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::array<std::string_view, 9> kPowerFields{
    "powerDoubleXp",    "powerDoubleWin",    "powerPresentBox", "powerSingleDaub", "powerDoubleDaub",
    "powerMoneySquare", "powerSuperCharger", "powerInstantWin", "powerJoker",
};

/// A text key of the sign-in answer: null and other types give an empty text.
std::string textOrEmpty(const JsonValue& answer, std::string_view key) {
    return answer[key].text().value_or(std::string());
}

/// Whether two profile changes can go as one without the server reading them differently: they
/// belong to the same player and status, their chips go the same way (a charge and a payout are
/// told apart by their sign), each buys at most one dauber and only one doubles experience.
bool canJoin(const ClientRecords::PLAYER_SERVER_PROFILE_DATA& earlier, const std::string& earlierStatus,
             const ClientRecords::PLAYER_SERVER_PROFILE_DATA& later, const std::string& laterStatus) {
    const bool chipsAgree =
        (earlier.chips <= 0 && later.chips <= 0) || (earlier.chips >= 0 && later.chips >= 0);
    const bool daubersAgree = earlier.daubId < 0 || later.daubId < 0 || earlier.daubId == later.daubId;
    return earlier.userid == later.userid && earlierStatus == laterStatus && chipsAgree && daubersAgree &&
           !(earlier.doubleXpforSixHour && later.doubleXpforSixHour);
}

}  // namespace

void VizirClient::makeLogin_SignUpCall(bool loginStatus) {
    const std::string deviceId = VizirNativeUtils::getInstance()->getDeviceIdentifier();
    std::string token = deviceId;
    if (FacebookManager::isLoggedIntoFacebook()) {
        FacebookManager::onGetMyInfo();
        FacebookManager::getInstance()->fetchInstalledFriends();
        token = FacebookManager::accessToken();
    }
    FormBody body;
    body.text("accesstoken", token).text("deviceid", deviceId).number("loginstatus", loginStatus ? 1 : 0);
    submit(Outgoing{
        .tag = "USER_LOGIN_SIGNUP", .url = serverUrl("/Api/Facebook/PostfbloginNew"), .body = body.str()});
}

void VizirClient::updatePlayerProfileData(const JsonValue& answer) {
    if (!answer.isObject()) {
        return;
    }
    if (auto v = answer["id"].integer()) {
        profile->setPlayerUserID(*v);
    }
    applyAbsoluteCurrencies(answer, "coins", "chips", answering_);
    if (auto v = answer["experienceLevel"].integer()) {
        profile->setUserLevel(*v);
    }
    if (auto v = answer["levelPoints"].integer()) {
        profile->setUserLevelPoints(*v);
    }
    if (auto v = answer["daub"].integer()) {
        profile->setActiveDaubTag(*v);
    }
    if (auto v = answer["color"].integer()) {
        profile->setActiveDaubColorIndex(*v);
    }
    if (answer.has("status")) {
        setUserAccessBlocked(answer["status"].text() == std::optional<std::string>("B"));
    }
    for (const JsonValue& dauber : answer["purchasedDaubs"].elements()) {
        if (auto v = dauber.integer(); v && *v >= 0 && *v < PlayerProfileManager::kDauberCount) {
            profile->setDaubIndexUnlocked(*v);
        }
    }
    std::vector<PowerEntry> pool;
    int kind = 0;
    for (const JsonValue& owned : answer["power"].elements()) {
        if (kind == kPowerKindCount) {
            break;  // there are nine kinds; more elements name nothing
        }
        pool.push_back(
            std::make_shared<InGamePowerUps>(0.0f, kind++, std::max(0, owned.integer().value_or(0))));
    }
    powers->setPowerInstance(std::move(pool));
    if (auto v = answer["slotslevel"].integer()) {
        profile->setSlotsLevel(*v);
    }
    if (auto v = answer["slotslevelpercent"].integer()) {
        profile->setSlotsLevelPercentage(*v);
    }
    if (auto hash = answer["HashCode"].text()) {
        engine::KeyValueStore::shared().setString("SER_DEF_KEY_SALT", *hash);
        receivedSessionHash = *hash;
    }
    if (answer.has("AndroidUrl")) {
        setAndroidMarketURL(textOrEmpty(answer, "AndroidUrl"));
    }
    if (answer.has("IosUrl")) {
        setIOSMarketURL(textOrEmpty(answer, "IosUrl"));
    }
    if (answer.has("GamePromoImage")) {
        setGameMarketingImageURL(textOrEmpty(answer, "GamePromoImage"));
    }
    if (auto v = answer["LevelPercent"].integer()) {
        profile->setLevelCompletePercentage(*v);
    }
    if (!getUserAccessBlocked()) {
        fetchCitiesGamePlayDataFromServer();
        fetchCitiesInventoryPlayDataFromServer("");
        fetchGameMarkeketingUrls();
    }
}

void VizirClient::updatePlayerProfileDataToServer(PLAYER_SERVER_PROFILE_DATA change,
                                                  const std::string& status) {
    change.userid = profile->getPlayerUserID();
    lastProfileDelta = change;
    if (joinWaitingProfileChange(change, status)) {
        return;
    }
    submit(Outgoing{.tag = "UPDATE_USER_PROFILE_DATA",
                    .url = serverUrl("/Api/Update/PostUpdate/"),
                    .body = profileForm(change, status),
                    .coins = change.coins,
                    .chips = change.chips,
                    .profileChange = change,
                    .status = status});
}

std::string VizirClient::profileForm(const PLAYER_SERVER_PROFILE_DATA& change,
                                     const std::string& status) const {
    FormBody body;
    body.number("userid", change.userid)
        .number("coins", change.coins)
        .number("chips", change.chips)
        .number("daily", change.daily)
        .number("experienceLevel", change.experienceLevel)
        .number("levelPoints", change.levelPoints);
    for (std::size_t k = 0; k < kPowerFields.size(); ++k) {
        body.number(kPowerFields[k], change.powers[k]);
    }
    body.number("daubId", change.daubId)
        .number("daubActive", profile->getActiveDaubTag())
        .number("colorActive", profile->getActiveDaubColorIndex())
        .number("slotslevel", change.slotslevel)
        .number("slotslevelpercent", change.slotslevelpercent)
        .flag("doubleXpforSixHour", change.doubleXpforSixHour)
        .text("status", status);
    return body.str();
}

bool VizirClient::joinWaitingProfileChange(const PLAYER_SERVER_PROFILE_DATA& change,
                                           const std::string& status) {
    // Changes queue behind the one on its way; without joining them, a burst of small changes
    // (a round's power-ups, a shop spree) would take one round trip each and could still be
    // waiting when the game closes. Only the last waiting change may take the new one, so the
    // order of the changes stays as it was.
    auto last = std::find_if(waiting_.rbegin(), waiting_.rend(),
                             [](const Outgoing& o) { return o.tag == "UPDATE_USER_PROFILE_DATA"; });
    if (last == waiting_.rend() || !last->profileChange ||
        !canJoin(*last->profileChange, last->status, change, status)) {
        return false;
    }
    PLAYER_SERVER_PROFILE_DATA& joined = *last->profileChange;
    joined.coins += change.coins;
    joined.chips += change.chips;
    joined.daily += change.daily;
    joined.experienceLevel += change.experienceLevel;
    if (change.levelPoints > 0) {
        joined.levelPoints = std::max(joined.levelPoints, 0) + change.levelPoints;
    }
    for (std::size_t k = 0; k < joined.powers.size(); ++k) {
        joined.powers[k] += change.powers[k];
    }
    joined.daubId = std::max(joined.daubId, change.daubId);
    joined.slotslevel = change.slotslevel;
    joined.slotslevelpercent = change.slotslevelpercent;
    joined.doubleXpforSixHour = joined.doubleXpforSixHour || change.doubleXpforSixHour;
    last->coins = joined.coins;
    last->chips = joined.chips;
    last->body = profileForm(joined, status);
    return true;
}

void VizirClient::onCallUpdateUserProfileUpdateToServer(const JsonValue& answer) {
    if (!answer.isObject() || !answer["Status"].isTrue()) {
        return;
    }
    if (answeringKnown_ && answeringProfileUser_ && *answeringProfileUser_ != profile->getPlayerUserID()) {
        // A change sent before a switch of account is still the server's; its values are not
        // the new player's.
        return;
    }
    if (auto v = answer["LevelPercent"].integer()) {
        profile->setLevelCompletePercentage(*v);
    }
    if (auto level = answer["ExperienceLevel"].integer()) {
        if (*level > profile->getUserLevel()) {
            profile->setIsUserLevelUp(true);
            profile->setLevelUpCount(*level - profile->getUserLevel());
        }
        profile->setUserLevel(*level);
    }
    if (auto v = answer["LevelPoint"].integer()) {
        profile->setUserLevelPoints(*v);
    }
    applyAbsoluteCurrencies(answer, "coins", "chips", answering_);
}

void VizirClient::shortPowerUpTag(int kind, PLAYER_SERVER_PROFILE_DATA& change, POWERALLOTEDTYPE type) {
    if (isPowerKind(kind)) {
        change.powers[static_cast<std::size_t>(kind)] += type == ClientRecords::POWER_USED ? -1 : 1;
    }
}

void VizirClient::updatePowersToDataBase(POWERALLOTEDTYPE type, bool joker) {
    const auto pool = powers->getAvailablePowerUps();
    profile->setPowerUpCount(std::accumulate(pool.begin(), pool.end(), 0, [](int sum, const PowerEntry& e) {
        return sum + e->getTotalAvailableCount();
    }));
    PLAYER_SERVER_PROFILE_DATA change;
    if (joker) {
        shortPowerUpTag(JOKER_CARD, change, type);
    } else if (PowerEntry released = powers->getPowerToReturn()) {
        shortPowerUpTag(released->getPowerName(), change, type);
    }
    updatePlayerProfileDataToServer(change, lastProfileDelta.statusTypes.gamePlay);
}
