/*
 * Keeps accounts, sessions, city collections, gifts, chat and leaderboard tallies in SQLite, and
 * turns rows into structs and back. Number lists are stored as comma-separated text through
 * joinNumbers() and splitNumbers(). Account rows depend on one column order shared by
 * kAccountColumns, read() and bindAccount(), while tally() and top() meet on the same row because
 * both derive its start from periodStart(). Days, weeks and months are reckoned in UTC from
 * milliseconds since 1970. Several methods run two statements in a row without opening a
 * transaction themselves, so a caller that needs them to stand or fall together opens one, as
 * RoomHall does for its deeds.
 */
#include "server/Store.h"

#include <sstream>

namespace server {

namespace {

constexpr std::int64_t kDayMillis = 86'400'000;

// The values 3, 0 and 12 become "3,0,12". An empty list becomes an empty text, which
// splitNumbers() turns back into an empty list.
std::string joinNumbers(const auto& values) {
    std::string out;
    for (const auto v : values) {
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(v);
    }
    return out;
}

// Empty parts are dropped, so "4,,7" gives two numbers and the 7 moves to index 1. A part that
// does not start with a number makes std::stoll throw.
std::vector<std::int64_t> splitNumbers(const std::string& text) {
    std::vector<std::int64_t> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (!part.empty()) {
            out.push_back(std::stoll(part));
        }
    }
    return out;
}

// The order is a contract: read() fetches these by position from 0 to 27, and bindAccount() binds
// each one at its position plus one. A new column has to be added here, in both of those, in the
// texts of insert() and save(), and in the schema.
constexpr const char* kAccountColumns =
    "id, device, social_id, token, name, flag, house, blocked, coins, chips, points, powers, daubers, "
    "dauber, "
    "color, double_xp_until, daily_day, spin_day, spins_left, one_chip_gift_at, two_chips_gift_at, "
    "power_gift_at, free_chips_day, free_coins_day, bingos, daily_chips, completions, played";

/// Civil date from days since 1970 (proleptic Gregorian), for month boundaries.
void civilFromDays(std::int64_t z, int& year, int& month) {
    // Moves day 0 to 1 March of year 0, so that the leap day falls at the end of a counted year.
    // The calendar then repeats in eras of 400 years, or 146,097 days. For 1970-01-01, z becomes
    // 719,468, which is era 4 and day 135,080 within it.
    z += 719468;
    // Integer division rounds toward zero, so negative days are shifted first to land in the era
    // before.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March as 0, which makes January 10 and February 11. Day 306 of such
    // a year gives 1532 / 153 = 10, so January, and the year is raised by one because January
    // belongs to the next civil year.
    const unsigned mp = (5 * doy + 2) / 153;
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

// The inverse of civilFromDays() for the first day of a month. January 1970 is handled as month 10
// of 1969: era 4, year 369 of the era and day 306 add up to 719,468, and taking off the shift
// leaves 0.
std::int64_t daysFromCivil(int year, int month) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(month > 2 ? month - 3 : month + 9) + 2) / 5;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

// Rounds down for times before 1970 as well: -1 ms belongs to day -1, whereas plain division would
// put it in day 0.
int dayNumber(std::int64_t now) {
    return static_cast<int>(now >= 0 ? now / kDayMillis : (now - kDayMillis + 1) / kDayMillis);
}

std::int64_t periodStart(Period period, std::int64_t now) {
    const std::int64_t day = dayNumber(now);
    if (period == Period::Week) {
        // 1970-01-01 was a Thursday; Monday is three days later in the cycle.
        const std::int64_t weekday = ((day % 7) + 7 + 3) % 7;
        // Day 4 was a Monday: (4 + 7 + 3) % 7 is 0, so it starts its own week. Day 0 gives 3, and
        // its week starts on day -3. The added 7 keeps the remainder of a negative day from going
        // below zero.
        return (day - weekday) * kDayMillis;
    }
    int year = 0;
    int month = 0;
    civilFromDays(day, year, month);
    return daysFromCivil(year, month) * kDayMillis;
}

// The end is the first millisecond of the next period, so it no longer belongs to this one. Any
// moment in December gives 1 January of the following year.
std::int64_t periodEnd(Period period, std::int64_t now) {
    if (period == Period::Week) {
        return periodStart(period, now) + 7 * kDayMillis;
    }
    int year = 0;
    int month = 0;
    civilFromDays(dayNumber(now), year, month);
    return month == 12 ? daysFromCivil(year + 1, 1) * kDayMillis
                       : daysFromCivil(year, month + 1) * kDayMillis;
}

Store::Store(Database& db) : db_(db) {}

// Can run at each start, since existing tables and indexes are left as they are. For the same
// reason, a column added to this text does not reach a table that already exists.
void Store::createSchema() {
    db_.execute(R"(
CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY,
    device TEXT UNIQUE,
    social_id TEXT UNIQUE,
    token TEXT UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    flag TEXT NOT NULL DEFAULT '',
    house INTEGER NOT NULL DEFAULT 0,
    blocked INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL, chips INTEGER NOT NULL, points INTEGER NOT NULL,
    powers TEXT NOT NULL, daubers TEXT NOT NULL, dauber INTEGER NOT NULL, color INTEGER NOT NULL,
    double_xp_until INTEGER NOT NULL, daily_day INTEGER NOT NULL, spin_day INTEGER NOT NULL,
    spins_left INTEGER NOT NULL, one_chip_gift_at INTEGER NOT NULL, two_chips_gift_at INTEGER NOT NULL,
    power_gift_at INTEGER NOT NULL, free_chips_day INTEGER NOT NULL, free_coins_day INTEGER NOT NULL,
    bingos INTEGER NOT NULL, daily_chips INTEGER NOT NULL, completions INTEGER NOT NULL,
    played INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(
    account INTEGER NOT NULL REFERENCES accounts(id), device TEXT NOT NULL, hash TEXT NOT NULL,
    PRIMARY KEY(account, device));
CREATE TABLE IF NOT EXISTS cities(
    account INTEGER NOT NULL REFERENCES accounts(id), map INTEGER NOT NULL, city INTEGER NOT NULL,
    completion_count INTEGER NOT NULL, completion_reward INTEGER NOT NULL,
    counts TEXT NOT NULL, unlocked TEXT NOT NULL,
    PRIMARY KEY(account, map, city));
CREATE TABLE IF NOT EXISTS gifts(
    id INTEGER PRIMARY KEY, sender INTEGER NOT NULL, receiver INTEGER NOT NULL,
    free_reward INTEGER NOT NULL, map INTEGER NOT NULL, city INTEGER NOT NULL, item INTEGER NOT NULL,
    quantity INTEGER NOT NULL, chips INTEGER NOT NULL, powers TEXT NOT NULL,
    sent_at INTEGER NOT NULL, taken INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS gifts_waiting ON gifts(receiver, taken);
CREATE TABLE IF NOT EXISTS chat(
    id INTEGER PRIMARY KEY, room INTEGER NOT NULL, sender INTEGER NOT NULL, sender_name TEXT NOT NULL,
    text TEXT NOT NULL, sent_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS chat_room ON chat(room, id);
CREATE TABLE IF NOT EXISTS tallies(
    account INTEGER NOT NULL, board INTEGER NOT NULL, period INTEGER NOT NULL, start INTEGER NOT NULL,
    amount INTEGER NOT NULL, PRIMARY KEY(account, board, period, start));
CREATE INDEX IF NOT EXISTS tallies_top ON tallies(board, period, start, amount);
)");
}

// Each name has its own counter, kept in the database so that numbers are not reused after a
// restart. The first call for a name returns 1, the next 2.
std::int64_t Store::nextNumber(const std::string& name) {
    db_.prepare(
           "INSERT INTO counters(name, value) VALUES(?1, 1) ON CONFLICT(name) DO UPDATE SET value = value + "
           "1")
        .bind(1, name)
        .run();
    auto s = db_.prepare("SELECT value FROM counters WHERE name = ?1");
    s.bind(1, name);
    s.step();
    return s.integer(0);
}

Account Store::read(Database::Statement& s) {
    Account a;
    a.id = static_cast<int>(s.integer(0));
    a.device = s.text(1);
    a.socialId = s.text(2);
    a.token = s.text(3);
    a.name = s.text(4);
    a.flag = s.text(5);
    a.house = s.integer(6) != 0;
    a.blocked = s.integer(7) != 0;
    a.coins = s.integer(8);
    a.chips = s.integer(9);
    a.points = s.integer(10);
    const auto powers = splitNumbers(s.text(11));
    // A stored list shorter than the array leaves the remaining powers at their initial values,
    // and surplus numbers are ignored.
    for (std::size_t i = 0; i < a.powers.size() && i < powers.size(); ++i) {
        a.powers[i] = powers[i];
    }
    for (const auto d : splitNumbers(s.text(12))) {
        a.daubers.push_back(static_cast<int>(d));
    }
    a.dauber = static_cast<int>(s.integer(13));
    a.color = static_cast<int>(s.integer(14));
    a.doubleXpUntil = s.integer(15);
    a.dailyDay = static_cast<int>(s.integer(16));
    a.spinDay = static_cast<int>(s.integer(17));
    a.spinsLeft = static_cast<int>(s.integer(18));
    a.oneChipGiftAt = s.integer(19);
    a.twoChipsGiftAt = s.integer(20);
    a.powerGiftAt = s.integer(21);
    a.freeChipsDay = static_cast<int>(s.integer(22));
    a.freeCoinsDay = static_cast<int>(s.integer(23));
    a.bingos = static_cast<int>(s.integer(24));
    a.dailyChips = s.integer(25);
    a.completions = static_cast<int>(s.integer(26));
    a.played = s.integer(27) != 0;
    return a;
}

// Looks at the first row only, which is enough because its callers search by the primary key or by
// a UNIQUE column.
std::optional<Account> Store::one(Database::Statement s) {
    if (!s.step()) {
        return std::nullopt;
    }
    return read(s);
}

std::optional<Account> Store::account(int id) {
    // bind() hands back the statement for chaining, and std::move passes that temporary on into
    // one(), which owns it while the row is read.
    return one(std::move(
        db_.prepare(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE id = ?1").bind(1, id)));
}

std::optional<Account> Store::accountByDevice(const std::string& device) {
    return one(
        std::move(db_.prepare(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE device = ?1")
                      .bind(1, device)));
}

std::optional<Account> Store::accountBySocialId(const std::string& socialId) {
    return one(std::move(
        db_.prepare(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE social_id = ?1")
            .bind(1, socialId)));
}

std::optional<Account> Store::accountByToken(const std::string& token) {
    return one(
        std::move(db_.prepare(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE token = ?1")
                      .bind(1, token)));
}

// The NULL test works because bindAccount() stores an empty social id as NULL.
std::vector<Account> Store::socialAccounts() {
    auto s = db_.prepare(std::string("SELECT ") + kAccountColumns +
                         " FROM accounts WHERE social_id IS NOT NULL ORDER BY id");
    std::vector<Account> out;
    while (s.step()) {
        out.push_back(read(s));
    }
    return out;
}

std::vector<Account> Store::houseAccounts() {
    auto s =
        db_.prepare(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE house = 1 ORDER BY id");
    std::vector<Account> out;
    while (s.step()) {
        out.push_back(read(s));
    }
    return out;
}

namespace {

// Fills parameters 2 to 28 and leaves 1, the id, to the caller. insert() and save() number their
// parameters alike so that both can use it.
void bindAccount(Database::Statement& s, const Account& a) {
    // The three columns bound this way are UNIQUE. A second account with an empty text would be
    // refused, while SQLite accepts any number of NULLs.
    auto optionalText = [&](int index, const std::string& value) {
        if (value.empty()) {
            s.bindNull(index);
        } else {
            s.bind(index, value);
        }
    };
    optionalText(2, a.device);
    optionalText(3, a.socialId);
    optionalText(4, a.token);
    s.bind(5, a.name).bind(6, a.flag).bind(7, a.house ? 1 : 0).bind(8, a.blocked ? 1 : 0);
    s.bind(9, a.coins).bind(10, a.chips).bind(11, a.points);
    s.bind(12, joinNumbers(a.powers)).bind(13, joinNumbers(a.daubers));
    s.bind(14, a.dauber).bind(15, a.color).bind(16, a.doubleXpUntil).bind(17, a.dailyDay).bind(18, a.spinDay);
    s.bind(19, a.spinsLeft).bind(20, a.oneChipGiftAt).bind(21, a.twoChipsGiftAt).bind(22, a.powerGiftAt);
    s.bind(23, a.freeChipsDay).bind(24, a.freeCoinsDay).bind(25, a.bingos).bind(26, a.dailyChips);
    s.bind(27, a.completions).bind(28, a.played ? 1 : 0);
}

}  // namespace

// The NULL id makes SQLite assign one, which is written back into the account. An id set
// beforehand is ignored.
void Store::insert(Account& account) {
    auto s =
        db_.prepare(std::string("INSERT INTO accounts(") + kAccountColumns +
                    ") VALUES(NULL, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, "
                    "?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28)");
    bindAccount(s, account);
    s.run();
    account.id = static_cast<int>(db_.lastInsertId());
}

// Writes the whole row, so an account read earlier overwrites whatever was saved in between. Read
// it shortly before changing it, as RoomHall::advance() does for each deed. An id without a row
// changes nothing.
void Store::save(const Account& account) {
    auto s = db_.prepare(
        "UPDATE accounts SET device = ?2, social_id = ?3, token = ?4, name = ?5, flag = ?6, house = ?7, "
        "blocked = ?8, coins = ?9, chips = ?10, points = ?11, powers = ?12, daubers = ?13, dauber = ?14, "
        "color = ?15, double_xp_until = ?16, daily_day = ?17, spin_day = ?18, spins_left = ?19, "
        "one_chip_gift_at = ?20, two_chips_gift_at = ?21, power_gift_at = ?22, free_chips_day = ?23, "
        "free_coins_day = ?24, bingos = ?25, daily_chips = ?26, completions = ?27, played = ?28 WHERE id = "
        "?1");
    s.bind(1, account.id);
    bindAccount(s, account);
    s.run();
}

// The first hash stored for an account and device wins. If a first call brings "A" and a later one
// "B", the insert is ignored the second time and both calls return "A".
std::string Store::sessionHash(int account, const std::string& device, const std::string& freshHash) {
    db_.prepare("INSERT OR IGNORE INTO sessions(account, device, hash) VALUES(?1, ?2, ?3)")
        .bind(1, account)
        .bind(2, device)
        .bind(3, freshHash)
        .run();
    auto s = db_.prepare("SELECT hash FROM sessions WHERE account = ?1 AND device = ?2");
    s.bind(1, account).bind(2, device);
    s.step();
    return s.text(0);
}

// The result has the shape of the world: each city gets an entry, and one without a row keeps its
// initial CityHolding. Callers can therefore index by map and city without looking at the
// database.
Collections Store::collections(int account, const World& world) {
    Collections all;
    for (int m = 0; m < kMapCount; ++m) {
        all[m].resize(world.maps[m].size());
    }
    auto s = db_.prepare(
        "SELECT map, city, completion_count, completion_reward, counts, unlocked FROM cities WHERE account = "
        "?1");
    s.bind(1, account);
    while (s.step()) {
        const auto map = static_cast<int>(s.integer(0));
        const auto city = static_cast<int>(s.integer(1));
        // Rows may name a city that the world does not have; they are skipped, since they would
        // index outside the vectors sized above.
        if (map < 0 || map >= kMapCount || city < 0 || city >= static_cast<int>(all[map].size())) {
            continue;
        }
        CityHolding& h = all[map][city];
        h.completionCount = static_cast<int>(s.integer(2));
        h.completionReward = static_cast<int>(s.integer(3));
        const auto counts = splitNumbers(s.text(4));
        const auto unlocked = splitNumbers(s.text(5));
        for (std::size_t i = 0; i < kItemsPerPlace; ++i) {
            // Lists shorter than kItemsPerPlace are filled up with zero counts and locked items.
            h.counts[i] = i < counts.size() ? static_cast<int>(counts[i]) : 0;
            h.unlocked[i] = i < unlocked.size() && unlocked[i] != 0;
        }
    }
    return all;
}

void Store::saveCity(int account, int map, int city, const CityHolding& holding) {
    // The flags are copied to numbers so that the list is stored as "1,0,1", which collections()
    // reads back as zero or not zero.
    std::array<int, kItemsPerPlace> unlocked{};
    for (std::size_t i = 0; i < kItemsPerPlace; ++i) {
        unlocked[i] = holding.unlocked[i] ? 1 : 0;
    }
    db_.prepare(
           "INSERT INTO cities(account, map, city, completion_count, completion_reward, counts, unlocked) "
           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(account, map, city) DO UPDATE SET "
           "completion_count = ?4, completion_reward = ?5, counts = ?6, unlocked = ?7")
        .bind(1, account)
        .bind(2, map)
        .bind(3, city)
        .bind(4, holding.completionCount)
        .bind(5, holding.completionReward)
        .bind(6, joinNumbers(holding.counts))
        .bind(7, joinNumbers(unlocked))
        .run();
}

// The gift's own id is not used; the row gets a new one, which is returned. The taken column is
// left to its default of 0, which makes the gift show up in waitingGifts().
std::int64_t Store::addGift(const Gift& gift, std::int64_t now) {
    db_.prepare(
           "INSERT INTO gifts(sender, receiver, free_reward, map, city, item, quantity, chips, powers, "
           "sent_at) "
           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .bind(1, gift.sender)
        .bind(2, gift.receiver)
        .bind(3, gift.freeReward ? 1 : 0)
        .bind(4, gift.map)
        .bind(5, gift.city)
        .bind(6, gift.item)
        .bind(7, gift.quantity)
        .bind(8, gift.chips)
        .bind(9, joinNumbers(gift.powers))
        .bind(10, now)
        .run();
    return db_.lastInsertId();
}

namespace {

// Reads by position, so the SELECT lists in waitingGifts() and takeGifts() must both keep this
// column order.
std::vector<Gift> readGifts(Database::Statement& s) {
    std::vector<Gift> out;
    while (s.step()) {
        Gift g;
        g.id = s.integer(0);
        g.sender = static_cast<int>(s.integer(1));
        g.receiver = static_cast<int>(s.integer(2));
        g.freeReward = s.integer(3) != 0;
        g.map = static_cast<int>(s.integer(4));
        g.city = static_cast<int>(s.integer(5));
        g.item = static_cast<int>(s.integer(6));
        g.quantity = static_cast<int>(s.integer(7));
        g.chips = static_cast<int>(s.integer(8));
        const auto powers = splitNumbers(s.text(9));
        for (std::size_t i = 0; i < g.powers.size() && i < powers.size(); ++i) {
            g.powers[i] = static_cast<int>(powers[i]);
        }
        out.push_back(g);
    }
    return out;
}

}  // namespace

void Store::remove(int account) {
    db_.prepare("DELETE FROM accounts WHERE id = ?1").bind(1, account).run();
}

// Only looks: the gifts stay waiting and come back on the next call until takeGifts() marks them.
// With more than 200 waiting, the oldest 200 are returned.
std::vector<Gift> Store::waitingGifts(int receiver) {
    auto s = db_.prepare(
        "SELECT id, sender, receiver, free_reward, map, city, item, quantity, chips, powers FROM gifts "
        "WHERE receiver = ?1 AND taken = 0 ORDER BY id LIMIT 200");
    s.bind(1, receiver);
    return readGifts(s);
}

// The rows must be read before the update, because afterwards the condition taken = 0 would no
// longer find them. A second call for the same pair returns an empty list unless new gifts have
// arrived.
std::vector<Gift> Store::takeGifts(int receiver, int sender) {
    auto s = db_.prepare(
        "SELECT id, sender, receiver, free_reward, map, city, item, quantity, chips, powers FROM gifts "
        "WHERE receiver = ?1 AND sender = ?2 AND taken = 0 ORDER BY id");
    s.bind(1, receiver).bind(2, sender);
    auto gifts = readGifts(s);
    db_.prepare("UPDATE gifts SET taken = 1 WHERE receiver = ?1 AND sender = ?2 AND taken = 0")
        .bind(1, receiver)
        .bind(2, sender)
        .run();
    return gifts;
}

// The sender's name is copied into the line, so it keeps the name used at that time. The returned
// id can serve as afterId in chatSince().
std::int64_t Store::addChat(std::int64_t room, int sender, const std::string& name, const std::string& text,
                            std::int64_t now) {
    db_.prepare("INSERT INTO chat(room, sender, sender_name, text, sent_at) VALUES(?1, ?2, ?3, ?4, ?5)")
        .bind(1, room)
        .bind(2, sender)
        .bind(3, name)
        .bind(4, text)
        .bind(5, now)
        .run();
    return db_.lastInsertId();
}

std::vector<ChatLine> Store::chatSince(std::int64_t room, std::int64_t afterId, int limit) {
    // The newest lines first, so that a newcomer gets the recent ones, then turned back in order.
    auto s = db_.prepare(
        "SELECT id, sender, sender_name, text FROM chat WHERE room = ?1 AND id > ?2 ORDER BY id DESC LIMIT "
        "?3");
    s.bind(1, room).bind(2, afterId).bind(3, limit);
    std::vector<ChatLine> out;
    while (s.step()) {
        out.push_back({s.integer(0), static_cast<int>(s.integer(1)), s.text(2), s.text(3)});
    }
    return {out.rbegin(), out.rend()};
}

// Adds the amount to two rows, one for the week and one for the month. A point scored on Wednesday
// 31 January 2024 goes to the week starting on the 29th and to the month starting on the 1st. A
// new period needs no reset, as its different start makes a new row. Zero and negative amounts are
// ignored, so a tally does not shrink.
void Store::tally(int account, Board board, std::int64_t amount, std::int64_t now) {
    if (amount <= 0) {
        return;
    }
    for (const Period period : {Period::Week, Period::Month}) {
        db_.prepare(
               "INSERT INTO tallies(account, board, period, start, amount) VALUES(?1, ?2, ?3, ?4, ?5) "
               "ON CONFLICT(account, board, period, start) DO UPDATE SET amount = amount + ?5")
            .bind(1, account)
            .bind(2, static_cast<int>(board))
            .bind(3, static_cast<int>(period))
            .bind(4, periodStart(period, now))
            .bind(5, amount)
            .run();
    }
}

// Equal amounts are ordered by the lower account id, which keeps the ranking stable between calls.
// An account without a tally in the period is absent, and an earlier moment as now gives the
// ranking of that past period.
std::vector<Store::Ranked> Store::top(Board board, Period period, std::int64_t now, int limit) {
    auto s = db_.prepare(
        "SELECT account, amount FROM tallies WHERE board = ?1 AND period = ?2 AND start = ?3 "
        "ORDER BY amount DESC, account LIMIT ?4");
    s.bind(1, static_cast<int>(board))
        .bind(2, static_cast<int>(period))
        .bind(3, periodStart(period, now))
        .bind(4, limit);
    std::vector<Ranked> out;
    while (s.step()) {
        out.push_back({static_cast<int>(s.integer(0)), s.integer(1)});
    }
    return out;
}

}  // namespace server
