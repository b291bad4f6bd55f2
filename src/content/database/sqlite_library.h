/*
 * Binds the SQLite functions used by the database class to entries of a shared library, under
 * their usual names.
 */
#pragma once

#include <sqlite3.h>

#include "platform/base/shared_library.h"

/// The entries of "sqlite3secure", with the signatures that SQLite's header gives them.
namespace Zarn::SQLiteLibrary {

inline constinit SharedLibrary library("sqlite3secure");

// One word gives both the type, taken from the header's declaration, and the symbol's name as
// text. A further SQLite function needs its own line here before it can be called through this
// namespace.
#define SQLITE_ENTRY(name) inline constinit const LibraryEntry<decltype(::name)> name(library, #name)
SQLITE_ENTRY(sqlite3_open_v2);
SQLITE_ENTRY(sqlite3_prepare_v2);
SQLITE_ENTRY(sqlite3_step);
SQLITE_ENTRY(sqlite3_column_int);
SQLITE_ENTRY(sqlite3_column_double);
SQLITE_ENTRY(sqlite3_column_int64);
SQLITE_ENTRY(sqlite3_column_text);
SQLITE_ENTRY(sqlite3_column_count);
SQLITE_ENTRY(sqlite3_reset);
SQLITE_ENTRY(sqlite3_finalize);
SQLITE_ENTRY(sqlite3_exec);
SQLITE_ENTRY(sqlite3_free);
SQLITE_ENTRY(sqlite3_close_v2);
SQLITE_ENTRY(sqlite3_shutdown);
#undef SQLITE_ENTRY

}  // namespace Zarn::SQLiteLibrary
