#pragma once

#include <string>

#include "history/sqlite_database.h"

namespace quvolo::history {

// The schema version this program writes (PRAGMA user_version).
inline constexpr int kHistorySchemaVersion = 2;

// Brings the file to kHistorySchemaVersion, one step at a time, each step in one transaction: a
// new file from nothing, an older one through its migrations. A file of a newer program is left
// alone and refused.
bool prepare_history_schema(SqliteDatabase& db, std::string& error);

}  // namespace quvolo::history
