#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quvolo::history {

// One SQLite connection. Every call reports failure through its result and `error` (SQLite's
// own message), never by throwing, so a broken file costs a message and nothing more.
class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating when missing) the file; a busy file is waited for at most `busy_wait_ms`.
    bool open(const std::filesystem::path& file, int busy_wait_ms, std::string& error);
    bool is_open() const { return db_ != nullptr; }
    void close();

    // Runs statements without results.
    bool execute(std::string_view sql, std::string& error);
    // The first column of the first row of a one-number query.
    std::optional<long long> number(std::string_view sql, std::string& error);

    sqlite3* handle() const { return db_; }
    std::string last_error() const;

  private:
    sqlite3* db_ = nullptr;
};

// A prepared statement: bind by position (from 1), step, read columns (from 0) after a step
// that gave a row. One that failed to prepare takes binds and resets and gives no row.
class SqliteStatement {
  public:
    SqliteStatement(SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool prepared() const { return statement_ != nullptr; }
    void bind(int index, std::string_view text);
    void bind(int index, long long value);
    void bind(int index, double value);
    void bind(int index, const std::optional<double>& value);
    // True while rows come; false at the end or on failure (then failed() says so).
    bool step();
    bool failed() const { return failed_; }
    // SQLite's reason for the failure: the prepare's own, kept, since any later call on the
    // connection replaces the connection's message.
    std::string error() const;
    void reset();
    // Runs a statement that gives no rows and readies it for the next; false with SQLite's
    // reason in `error`.
    bool run(std::string& error);

    std::string text(int column) const;
    long long integer(int column) const;
    double real(int column) const;
    bool is_null(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    SqliteDatabase& db_;
    bool failed_ = false;
    std::string prepare_error_;
};

// BEGIN IMMEDIATE … COMMIT; rolled back unless committed.
class SqliteTransaction {
  public:
    SqliteTransaction(SqliteDatabase& db, std::string& error);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool begun() const { return begun_; }
    bool commit(std::string& error);

  private:
    SqliteDatabase& db_;
    bool begun_ = false;
    bool done_ = false;
};

}  // namespace quvolo::history
