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
    lastProfileDelta = change;
    lastProfileDelta.userid = profile->getPlayerUserID();
    FormBody body;
    body.number("userid", profile->getPlayerUserID())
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
    submit(Outgoing{.tag = "UPDATE_USER_PROFILE_DATA",
                    .url = serverUrl("/Api/Update/PostUpdate/"),
                    .body = body.str(),
                    .coins = change.coins,
                    .chips = change.chips});
}

void VizirClient::onCallUpdateUserProfileUpdateToServer(const JsonValue& answer) {
    if (!answer.isObject() || !answer["Status"].isTrue()) {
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
