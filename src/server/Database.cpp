/*
 * Wraps one SQLite connection for the server's queries and keeps a second one on a background
 * thread that moves the write-ahead log into the file. open reports failure as text, while later
 * calls throw std::runtime_error with SQLite's message. Statements are bound, stepped and reset,
 * and a Transaction rolls back unless commit succeeded. Only closing_ is shared between the two
 * threads, under checkpointMutex_.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

namespace server {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Database::~Database() {
    if (checkpointer_.joinable()) {
        {
            // Set under the mutex so that the thread cannot test closing_, miss the change and
            // then sleep through the wake-up.
            std::lock_guard lock(checkpointMutex_);
            closing_ = true;
        }
        checkpointWake_.notify_all();
        checkpointer_.join();
    }
    if (db_) {
        sqlite3_close_v2(db_);
    }
}

std::string Database::open(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so db_ must not be used by two
    // threads at once.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still leave a handle that has to be closed; closing a null one does
        // nothing.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return "cannot open the database " + path + ": " + why;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Reading the schema first tells a damaged or foreign file apart before anything is written.
    char* message = nullptr;
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return "cannot read the database " + path + ": " + why;
    }
    try {
        execute("PRAGMA journal_mode=WAL");
        // In write-ahead mode NORMAL leaves the disk sync to checkpoints, so a commit does not
        // wait for one.
        execute("PRAGMA synchronous=NORMAL");
        execute("PRAGMA foreign_keys=ON");
        // Switches off checkpoints inside commits on this connection; the thread started below
        // does them instead.
        execute("PRAGMA wal_autocheckpoint=0");
    } catch (const std::exception& e) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return "cannot use the database " + path + ": " + e.what();
    }
    // Started last, so the failure returns above leave no thread to join. The path is copied
    // because the caller's string may be gone before the thread ends.
    checkpointer_ = std::thread([this, path] { checkpoints(path); });
    return {};
}

void Database::checkpoints(std::string path) {
    sqlite3* own = nullptr;
    if (sqlite3_open_v2(path.c_str(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(own);
        return;
    }
    sqlite3_busy_timeout(own, 1000);
    std::unique_lock lock(checkpointMutex_);
    while (!closing_) {
        checkpointWake_.wait_for(lock, std::chrono::seconds(2));
        // The mutex is free during the checkpoint, so the destructor can set closing_ meanwhile.
        // After its wake-up one more checkpoint runs before the loop ends.
        lock.unlock();
        // PASSIVE copies what it can without waiting for readers or writers; the rest is left for
        // a later turn.
        sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(own);
}

void Database::execute(std::string_view sql) {
    char* message = nullptr;
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("database: " + why);
    }
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

Database::Statement Database::prepare(std::string_view sql) {
    return Statement(db_, sql);
}

Database::Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        fail(db, "prepare");
    }
}

Database::Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Database::Statement::Statement(Statement&& other) noexcept : db_(other.db_), statement_(other.statement_) {
    // Leaves the source with a null statement, which sqlite3_finalize ignores, so the statement is
    // finalized once.
    other.statement_ = nullptr;
}

Database::Statement& Database::Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        fail(db_, "bind");
    }
    return *this;
}

Database::Statement& Database::Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before step.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        fail(db_, "bind");
    }
    return *this;
}

Database::Statement& Database::Statement::bindNull(int index) {
    sqlite3_bind_null(statement_, index);
    return *this;
}

bool Database::Statement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    fail(db_, "step");
}

void Database::Statement::run() {
    while (step()) {
    }
    reset();
}

// Clears the bindings too, since sqlite3_reset alone keeps them; a parameter not bound again is
// NULL on the next run.
void Database::Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t Database::Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Database::Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    // Asked for after the text, so that the size is that of the UTF-8 form just fetched. A NULL
    // column gives an empty string; isNull tells the two apart.
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

bool Database::Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock at the start, waiting up to the 2 second busy timeout, rather
    // than failing halfway at the first write. SQLite refuses a BEGIN inside another, so
    // transactions do not nest.
    db_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            // An exception leaving a destructor would end the process, so a failed rollback is
            // swallowed.
            db_.execute("ROLLBACK");
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    db_.execute("COMMIT");
    // Set only after COMMIT succeeded: if it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace server
