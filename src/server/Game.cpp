/*
 * Routes each request to its handler and holds the lookups the handlers share. handle first brings
 * the hall up to the present, then answers pictures, pages and shares, and sends the other known
 * paths through a table of member functions with a parsed form. The require functions either
 * return what was asked for or throw a Refusal, which handle turns into the response. Sessions,
 * last-heard times and known names are kept in memory beside the stored accounts, so they start
 * empty; prepare must run before requests are served.
 */
#include "server/Game.h"
#include "server/Pages.h"

#include <spdlog/spdlog.h>

namespace server {

namespace {

constexpr std::size_t kMostBodyBytes = 64 * 1024;
/// An account counts as playing on its device while it was heard from this recently.
constexpr std::int64_t kActiveMillis = 30'000;

}  // namespace

Game::Game(const World& world, Database& db, const Clock& clock, RandomSource& random,
           std::filesystem::path dataDir, std::string fallbackHost)
    : world_(world),
      db_(db),
      store_(db),
      clock_(clock),
      random_(random),
      dataDir_(std::move(dataDir)),
      fallbackHost_(std::move(fallbackHost)),
      curve_(world.experience.base, world.experience.perLevel, world.experience.perLevelSquared,
             world.experience.maxLevel),
      hall_(world, store_, random) {}

void Game::prepare() {
    // The schema comes first because the house players are looked up and inserted right after it.
    store_.createSchema();
    ensureHousePlayers();
}

// Paths match exactly, capitals and final slash included: "/Api/Win/PostWin" without its last
// slash finds nothing. The table is built on the first call and then shared.
const std::map<std::string, Game::Handler>& Game::routes() {
    static const std::map<std::string, Handler> table = {
        {"/Api/Facebook/PostfbloginNew", &Game::signIn},
        {"/Api/Instance/PostGameStart/", &Game::startGame},
        {"/Api/Instance/PostPendingBalls/", &Game::pendingBalls},
        {"/Api/Room/PostStatus/", &Game::roomStatus},
        {"/Api/Win/PostWin/", &Game::win},
        {"/Api/City/PostGetCity/", &Game::lobbyCount},
        {"/Api/Room/PostGetRoom/", &Game::playClicked},
        {"/Api/Chat/PostChat/", &Game::chat},
        {"/Api/Exit/PostInstanceExist/", &Game::exitRound},
        {"/Api/Exit/PostRoomExist/", &Game::exitRoom},
        {"/Api/CityData/PostCityData/", &Game::cityData},
        {"/Api/CityData/PostInventoryDataList/", &Game::collectionsData},
        {"/Api/CityData/PostUpdateInventory/", &Game::updateCollection},
        {"/Api/Sync/PostSync1/", &Game::periodicSync},
        {"/Api/Gift/PostGiftRejectAccept/", &Game::acceptGifts},
        {"/Api/Gift/PostSendGift", &Game::sendGift},
        {"/Api/Facebook/FbOnlineFriendList/", &Game::onlineFriends},
        {"/Api/Facebook/PostFBFriendJoin/", &Game::joinFriend},
        {"/Api/AppAwardToUser/PostAwardToUser/", &Game::rewardLink},
        {"/Api/AppAdvertisement/PostAdvertisementList/", &Game::marketing},
        {"/Api/Sync/PostDaily_SpinAccept/", &Game::dailyAccept},
        {"/Api/AppAwardToUser/PostUserGameProfile", &Game::gameProfile},
        {"/api/AppLeaderBoard/PostLeaderBoardList/", &Game::leaderboard},
        {"/Api/Update/PostUpdate/", &Game::profileChange},
        {"/Social/Login", &Game::socialLogin},
        {"/Social/Me", &Game::socialMe},
        {"/Social/Friends", &Game::socialFriends},
        {"/Social/InvitableFriends", &Game::socialInvitable},
        {"/Social/Invite", &Game::socialInvite},
    };
    return table;
}

Response Game::handle(const Request& request) {
    // The query is cut off before matching; with no "?" find gives npos and the whole path stays.
    // Declared outside the try so that the error log can name it.
    const std::string path = request.path.substr(0, request.path.find('?'));
    try {
        // Timed play is brought up to date before any handler looks at a room. Inside the try, so
        // a failure here is answered with a 500 as well.
        hall_.advance(now());
        if (path.rfind("/Pictures/", 0) == 0) {
            if (request.method != "GET" && request.method != "HEAD") {
                return Response::error(405, "pictures are fetched with GET");
            }
            return picture(request);
        }
        if (path.rfind("/Pages/", 0) == 0) {
            if (request.method != "GET" && request.method != "HEAD") {
                return Response::error(405, "pages are fetched with GET");
            }
            // Seven is the length of "/Pages/", which leaves the bare page name.
            if (auto text = pages::page(std::string_view(path).substr(7))) {
                return Response::bytes(std::string(*text), "text/html; charset=utf-8");
            }
            return Response::error(404, "no such page");
        }
        // Kept out of the table because its handler takes the whole request instead of a parsed
        // form.
        if (path == "/Social/Share") {
            if (request.method != "POST") {
                return Response::error(405, "a share is posted");
            }
            return socialShare(request);
        }
        const auto route = routes().find(path);
        if (route == routes().end()) {
            return Response::error(404, "no such path");
        }
        if (request.method != "POST") {
            return Response::error(405, "this path takes POST");
        }
        // Checked before parsing; a body of exactly 65,536 bytes still passes.
        if (request.body.size() > kMostBodyBytes) {
            return Response::error(413, "the body is too large");
        }
        const FormFields form = FormFields::parse(request.body);
        return (this->*route->second)(request, form);
    } catch (const Refusal& refusal) {
        return Response::error(refusal.status(), refusal.what());
    } catch (const std::exception& e) {
        spdlog::error("request to {} failed: {}", path, e.what());
        return Response::error(500, "the server could not answer");
    }
}

void Game::setBlocked(int account, bool blocked) {
    // Reading and saving share one transaction, so no other write to the file comes between them.
    // An unknown id changes nothing.
    Transaction t(db_);
    auto a = store_.account(account);
    if (a) {
        a->blocked = blocked;
        store_.save(*a);
    }
    t.commit();
}

Account Game::requireAccount(int id) {
    auto account = store_.account(id);
    if (!account) {
        throw Refusal(404, "unknown user");
    }
    // Each request by an account refreshes its cached name, flag and social id, and marks it as
    // heard from.
    remember(*account);
    seen(id);
    return *account;
}

Account Game::requirePlayer(int id) {
    // The account is already marked as heard from when one of the refusals below is thrown.
    Account a = requireAccount(id);
    if (a.blocked) {
        throw Refusal(403, "this account is blocked");
    }
    if (a.house) {
        throw Refusal(403, "house players play by themselves");
    }
    return a;
}

Account Game::requireSocial(const FormFields& form, const char* key) {
    const std::string token = form.text(key, 128);
    // An empty token is turned down without a lookup, so it cannot match an account stored without
    // one.
    auto account = token.empty() ? std::nullopt : store_.accountByToken(token);
    if (!account) {
        throw Refusal(401, "unknown access token");
    }
    remember(*account);
    seen(account->id);
    return *account;
}

const Place& Game::requirePlace(int map, int city) {
    const Place* p = world_.place(map, city);
    if (!p) {
        throw Refusal(404, "unknown map or city");
    }
    return *p;
}

Room& Game::requireRoom(const FormFields& form) {
    const int map = form.integer("mapid");
    const int city = form.integer("cityid");
    requirePlace(map, city);
    Room* room = hall_.room(form.integer("roomid"));
    // The room must lie in the map and city the form names; a real room id sent with another city
    // gets the same 404 as an unknown one.
    if (!room || room->map() != map || room->city() != city) {
        throw Refusal(404, "unknown room");
    }
    return *room;
}

void Game::seen(int account) {
    lastSeen_[account] = now();
    hall_.touch(account, now());
    // Updates a session only if there is one; it does not create it.
    if (auto s = sessions_.find(account); s != sessions_.end()) {
        s->second.lastSeen = now();
    }
}

bool Game::isOnline(int account) const {
    const auto it = lastSeen_.find(account);
    // Heard from 29,999 ms ago is online, 30,000 ms ago is not. An account not heard from since
    // the start is offline.
    return it != lastSeen_.end() && now() - it->second < kActiveMillis;
}

void Game::checkSession(const Request& request, const Account& account, const std::string& device) {
    if (!request.hasHeader("DevHeader")) {
        return;
    }
    const std::string hash = request.header("DevHeader");
    auto active = sessions_.find(account.id);
    if (active == sessions_.end()) {
        if (hash.empty() || device.empty()) {
            return;
        }
        // After a restart the first device heard with its own hash plays on.
        if (store_.sessionHash(account.id, device, random_.hex(16)) != hash) {
            throw Refusal(419, "this account is signed in on another device");
        }
        sessions_[account.id] = ActiveSession{device, hash, now()};
        return;
    }
    if (!hash.empty() && hash != active->second.hash) {
        throw Refusal(419, "this account is signed in on another device");
    }
    if (!device.empty() && device != active->second.device) {
        throw Refusal(419, "this account is signed in on another device");
    }
}

int Game::levelOf(const Account& account) const {
    // The level is worked out from the points at each call, so changing the curve can change the
    // level of existing accounts.
    return curve_.standing(account.points).level;
}

std::string Game::baseUrl(const Request& request) const {
    std::string host = request.header("Host");
    // The client's Host header ends up in the links sent back, so it is used only when it has 1 to
    // 255 characters from this set, enough for names, ports and bracketed IPv6. A slash or a
    // space, for instance, brings in the fallback host.
    const bool plain =
        !host.empty() && host.size() < 256 &&
        host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
            std::string::npos;
    return "http://" + (plain ? host : fallbackHost_);
}

std::string Game::playerPicture(const Request& request, int account) const {
    // The link leads back to the "/Pictures/" branch of handle.
    return baseUrl(request) + "/Pictures/Player/" + std::to_string(account) + ".png";
}

std::string Game::socialPicture(const Request& request, const std::string& socialId) const {
    return baseUrl(request) + "/Pictures/Social/" + socialId + ".png";
}

std::string Game::flagPicture(const Request& request, const std::string& code) const {
    return baseUrl(request) + "/Pictures/Flag/" + code + ".png";
}

void Game::remember(const Account& account) {
    people_[account.id] = Person{account.name, account.flag, account.socialId};
}

std::string Game::nameOf(int account) {
    auto it = people_.find(account);
    if (it == people_.end()) {
        if (auto a = store_.account(account)) {
            remember(*a);
            // Looked up again because the iterator from before the insertion is still end().
            it = people_.find(account);
        } else {
            // An unknown account is not cached, so the next call asks the store again.
            return {};
        }
    }
    return it->second.name;
}

std::string Game::socialIdOf(int account) {
    // Called for its side effect: it loads the person into people_ if the store knows the account.
    nameOf(account);
    const auto it = people_.find(account);
    return it == people_.end() ? std::string() : it->second.socialId;
}

Account Game::newAccount() {
    const auto& np = world_.newPlayer;
    Account a;
    a.flag = np.flag;
    a.coins = np.coins;
    a.chips = np.chips;
    // The configured list must have at least as many entries as a.powers, which sets the loop's
    // length.
    for (std::size_t i = 0; i < a.powers.size(); ++i) {
        a.powers[i] = np.powers[i];
    }
    // With no daubers configured, dauber 0 is given, so front() below has an element to read.
    a.daubers = np.daubers.empty() ? std::vector<int>{0} : np.daubers;
    a.dauber = a.daubers.front();
    a.color = np.daubColour;
    // A starting level is reached by adding up the climbs below it: level 3 adds those of levels 1
    // and 2, level 1 adds nothing.
    for (int level = 1; level < np.level; ++level) {
        a.points += curve_.pointsToClimb(level);
    }
    return a;
}

void Game::ensureHousePlayers() {
    // Missing house players are created together or not at all.
    Transaction t(db_);
    std::vector<int> ids;
    for (std::size_t i = 0; i < world_.housePlayers.size(); ++i) {
        // House players have social ids of their own range, so they can be friends.
        const std::string socialId = "9000000" + std::to_string(100 + i);
        auto a = store_.accountBySocialId(socialId);
        if (!a) {
            Account fresh = newAccount();
            fresh.house = true;
            fresh.socialId = socialId;
            fresh.name = world_.housePlayers[i].name;
            fresh.flag = world_.housePlayers[i].flag;
            store_.insert(fresh);
            // Copied after the insert, because the account's id is read from it below.
            a = fresh;
        }
        remember(*a);
        ids.push_back(a->id);
    }
    t.commit();
    // Seated only after the commit, so a failed commit leaves nobody in the hall without a stored
    // account.
    hall_.seatHousePlayers(std::move(ids));
}

}  // namespace server
