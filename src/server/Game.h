#pragma once

#include "server/Clock.h"
#include "server/FormFields.h"
#include "server/HttpMessage.h"
#include "server/LevelCurve.h"
#include "server/RandomSource.h"
#include "server/RoomHall.h"
#include "server/Store.h"
#include "server/World.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace server {

/// The game server's answers: every path of the game's protocol, the social network's desktop
/// side and the pictures the answers point to. One request at a time: the caller serialises.
///
/// The class does several jobs, one file each: accounts and the master profile
/// (GameAccounts.cpp), rooms and rounds (GameRooms.cpp), collections (GameCollections.cpp),
/// friends, gifts, chat and leaderboards (GameSocial.cpp), the social network's desktop side
/// (GameSocialNetwork.cpp) and pictures (GamePictures.cpp).
class Game {
  public:
    Game(const World& world, Database& db, const Clock& clock, RandomSource& random,
         std::filesystem::path dataDir, std::string fallbackHost);

    /// Makes the schema and the house players' accounts.
    void prepare();
    Response handle(const Request& request);

    /// Blocks or unblocks an account; the game then turns the player away.
    void setBlocked(int account, bool blocked);
    void setFallbackHost(std::string host) { fallbackHost_ = std::move(host); }

  private:
    using Handler = Response (Game::*)(const Request&, const FormFields&);
    static const std::map<std::string, Handler>& routes();

    // Accounts and the master profile.
    Response signIn(const Request&, const FormFields&);
    Response profileChange(const Request&, const FormFields&);
    Response periodicSync(const Request&, const FormFields&);
    Response dailyAccept(const Request&, const FormFields&);
    Response rewardLink(const Request&, const FormFields&);
    Response gameProfile(const Request&, const FormFields&);

    // Rooms and rounds.
    Response playClicked(const Request&, const FormFields&);
    Response startGame(const Request&, const FormFields&);
    Response pendingBalls(const Request&, const FormFields&);
    Response roomStatus(const Request&, const FormFields&);
    Response win(const Request&, const FormFields&);
    Response lobbyCount(const Request&, const FormFields&);
    Response exitRound(const Request&, const FormFields&);
    Response exitRoom(const Request&, const FormFields&);
    Response joinFriend(const Request&, const FormFields&);

    // Collections.
    Response cityData(const Request&, const FormFields&);
    Response collectionsData(const Request&, const FormFields&);
    Response updateCollection(const Request&, const FormFields&);

    // Friends, gifts, chat, leaderboards, marketing.
    Response onlineFriends(const Request&, const FormFields&);
    Response sendGift(const Request&, const FormFields&);
    Response acceptGifts(const Request&, const FormFields&);
    Response chat(const Request&, const FormFields&);
    Response leaderboard(const Request&, const FormFields&);
    Response marketing(const Request&, const FormFields&);

    // The social network's desktop side.
    Response socialLogin(const Request&, const FormFields&);
    Response socialMe(const Request&, const FormFields&);
    Response socialFriends(const Request&, const FormFields&);
    Response socialInvitable(const Request&, const FormFields&);
    Response socialInvite(const Request&, const FormFields&);
    Response socialShare(const Request&);

    // Pictures.
    Response picture(const Request&);

    // Shared steps.
    Account requireAccount(int id);
    Account requirePlayer(int id);
    Account requireSocial(const FormFields& form, const char* key);
    Room& requireRoom(const FormFields& form);
    const Place& requirePlace(int map, int city);
    Account newAccount();
    /// Checks the session header of a request that carries one.
    void checkSession(const Request& request, const Account& account, const std::string& device);
    void seen(int account);
    bool isOnline(int account) const;
    int levelOf(const Account& account) const;
    std::string baseUrl(const Request& request) const;
    std::string playerPicture(const Request& request, int account) const;
    /// A social person's portrait, by social id: it stays valid when a first connection folds the
    /// network's account into the device's guest.
    std::string socialPicture(const Request& request, const std::string& socialId) const;
    std::string flagPicture(const Request& request, const std::string& code) const;
    std::string nameOf(int account);
    std::string socialIdOf(int account);
    void ensureHousePlayers();

    const World& world_;
    Database& db_;
    Store store_;
    const Clock& clock_;
    RandomSource& random_;
    std::filesystem::path dataDir_;
    std::string fallbackHost_;
    LevelCurve curve_;
    RoomHall hall_;

    /// The device an account is playing on, with its session hash and when it was last heard.
    struct ActiveSession {
        std::string device;
        std::string hash;
        std::int64_t lastSeen = 0;
    };
    std::map<int, ActiveSession> sessions_;
    std::map<int, std::int64_t> lastSeen_;
    /// Names and social ids, so that a poll answers without reading the database.
    struct Person {
        std::string name;
        std::string flag;
        std::string socialId;
    };
    std::map<int, Person> people_;
    void remember(const Account& account);
    std::int64_t now() const { return clock_.nowMillis(); }
};

}  // namespace server
