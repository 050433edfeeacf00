/*
 * Wraps one SQLite connection, its prepared statements and its write transactions so that failures
 * come back as a false or empty result with SQLite's text, never as an exception. Statements and
 * transactions hold a reference to their SqliteDatabase and must not outlive it. A statement that
 * failed to prepare stays inert with failed_ set, so run reports the prepare's own error.
 */
#include "history/sqlite_database.h"

#include <sqlite3.h>

namespace quvolo::history {

SqliteDatabase::~SqliteDatabase() {
    close();
}

bool SqliteDatabase::open(const std::filesystem::path& file, int busy_wait_ms, std::string& error) {
    // Reopening first drops any earlier connection, so the object never holds two handles.
    close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, so its message is read before
        // that handle is closed; a null handle means SQLite could not allocate one.
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, busy_wait_ms);
    sqlite3_extended_result_codes(db_, 1);
    return true;
}

void SqliteDatabase::close() {
    if (db_) {
        // sqlite3_close_v2 puts off the real close until statements still unfinalized are
        // finalized, so a live SqliteStatement does not block it.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

std::string SqliteDatabase::last_error() const {
    return db_ ? sqlite3_errmsg(db_) : "the history file is not open";
}

bool SqliteDatabase::execute(std::string_view sql, std::string& error) {
    if (!db_) {
        error = last_error();
        return false;
    }
    char* message = nullptr;
    // sqlite3_exec needs a NUL-terminated string, which a string_view does not promise, hence the
    // copy.
    const std::string statements(sql);
    if (sqlite3_exec(db_, statements.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite owns the message; it is copied into error before being freed, and without one the
        // connection's own message is used.
        error = message ? message : last_error();
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::optional<long long> SqliteDatabase::number(std::string_view sql, std::string& error) {
    SqliteStatement statement(*this, sql);
    if (!statement.step()) {
        // A query that ends without a row is no SQLite failure, so it gets its own message naming
        // the SQL.
        error = statement.failed() ? statement.error() : "no answer to " + std::string(sql);
        return std::nullopt;
    }
    return statement.integer(0);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, std::string_view sql) : db_(db) {
    if (db.handle()) {
        sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                           nullptr);
    }
    // A statement that did not prepare starts failed, so run reports the saved reason without
    // stepping.
    failed_ = statement_ == nullptr;
    if (failed_) {
        prepare_error_ = db.last_error();
    }
}

std::string SqliteStatement::error() const {
    return statement_ ? db_.last_error() : prepare_error_;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// A statement that failed to prepare (a file whose tables are not ours) takes every call and
// does nothing: its first step reports the failure.
void SqliteStatement::bind(int index, std::string_view text) {
    if (!statement_) {
        return;
    }
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, long long value) {
    if (!statement_) {
        return;
    }
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::bind(int index, double value) {
    if (!statement_) {
        return;
    }
    sqlite3_bind_double(statement_, index, value);
}

void SqliteStatement::bind(int index, const std::optional<double>& value) {
    if (value) {
        bind(index, *value);
    } else if (statement_) {
        sqlite3_bind_null(statement_, index);
    }
}

bool SqliteStatement::step() {
    if (!statement_) {
        return false;
    }
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    // SQLITE_DONE ends the rows normally; any other code, such as a busy or constraint error,
    // marks the statement failed.
    failed_ = result != SQLITE_DONE;
    return false;
}

void SqliteStatement::reset() {
    if (!statement_) {
        return;
    }
    sqlite3_reset(statement_);
    // Bindings are cleared as well, so a value bound for one run cannot carry over into the next
    // run that leaves that position unbound.
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::run(std::string& error) {
    // The step's return value is ignored: a statement that gives a row still counts as success,
    // and only failed_ decides.
    step();
    if (failed_) {
        error = this->error();
        return false;
    }
    reset();
    return true;
}

std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

long long SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

bool SqliteStatement::is_null(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db, std::string& error) : db_(db) {
    // BEGIN IMMEDIATE takes the write lock at once, so a busy file is waited for here, up to the
    // busy timeout, rather than failing at the first write.
    begun_ = db_.execute("BEGIN IMMEDIATE", error);
}

SqliteTransaction::~SqliteTransaction() {
    // Rolls back only when BEGIN succeeded and COMMIT did not; a rollback error is dropped because
    // a destructor has no way to report it.
    if (begun_ && !done_) {
        std::string ignored;
        db_.execute("ROLLBACK", ignored);
    }
}

bool SqliteTransaction::commit(std::string& error) {
    done_ = db_.execute("COMMIT", error);
    return done_;
}

}  // namespace quvolo::history
