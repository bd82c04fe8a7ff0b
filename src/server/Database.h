#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The server's SQLite file, in write-ahead mode: a change is on disk when its transaction has
/// committed, so an answer sent after the commit survives the process being killed. Every
/// statement is prepared with parameters; no value is ever pasted into SQL text.
class Database {
  public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens or creates the file. Returns an empty text on success, else one line saying why.
    /// A file that is not a database is left as it is.
    std::string open(const std::string& path);
    void execute(std::string_view sql);
    std::int64_t lastInsertId() const;

    class Statement;
    Statement prepare(std::string_view sql);

    sqlite3* handle() const { return db_; }

  private:
    /// Copies the write-ahead log into the file now and then on a thread of its own, so that
    /// the disk syncs this takes never hold up an answer.
    void checkpoints(std::string path);
    sqlite3* db_ = nullptr;
    std::thread checkpointer_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool closing_ = false;
};

/// One prepared statement. Parameters are numbered from 1; columns from 0.
class Database::Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bindNull(int index);

    /// Moves to the next row; false when there is none.
    bool step();
    /// Runs a statement that returns no rows.
    void run();
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Groups changes so that all or none of them reach the file.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();

  private:
    Database& db_;
    bool done_ = false;
};

}  // namespace server
