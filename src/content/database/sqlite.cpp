/*
 * Wraps a database connection with its one current statement, and keeps the open databases in a
 * registry that the static methods share. The ways of opening all end in `Open`, which drops any
 * earlier connection; only `Init` also records a name, under which `Create` finds the object
 * again. A query runs through `Prepare`, `Step` and the column methods, until the next `Prepare`
 * or a disconnect ends the statement. `PauseAll` cuts the connections but keeps the objects
 * listed, so that `ResumAll` can go through them.
 */
#include "content/database/sqlite.h"

#include <unistd.h>

#include <map>

#include "content/database/sqlite_library.h"
#include "content/file_utils.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

namespace Library = SQLiteLibrary;

/// Every database that has a connection is in `all`, so none is ever destroyed with one.
struct SQLite::Registry {
  static Registry& Get() { return Engine::Service<Registry>(); }

  // The class has no destructor that closes its connection, so whatever is still open is closed
  // here.
  ~Registry() {
    for (const Ref<SQLite>& database : all) database->Disconnect();
  }

  std::vector<Ref<SQLite>> all;
  std::map<std::string, Ref<SQLite>> byName;
};

Ref<SQLite> SQLite::Create(const std::string& pathOrName) {
  const auto& byName = Registry::Get().byName;
  // A known name gives the same object to every caller, even while it is paused and has no
  // connection.
  if (const auto known = byName.find(pathOrName); known != byName.end()) return known->second;
  const auto database = New<SQLite>();
  return database->Init(pathOrName) ? database : nullptr;
}

bool SQLite::Open(const std::string& path, int flags) {
  Disconnect();
  // Works on the old `m_pathOrName`, so it has to run before `Init` stores the new one.
  ForgetName();
  m_openFlag = flags;
  // Without a path the engine would open a temporary database, whose content is lost.
  if (path.empty() || Library::sqlite3_open_v2(path.c_str(), &m_sqlite, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, and that one has to be
    // closed too.
    Disconnect();
    return false;
  }
  m_isPause = false;
  auto& all = Registry::Get().all;
  // A database reopened after a pause is still listed, and must not be listed twice.
  if (std::ranges::find(all, Ref(this)) == all.end()) all.emplace_back(this);
  return true;
}

bool SQLite::Init(const std::string& pathOrName) {
  const bool opened = Open(FileUtils::Instance().FullPathForFilename(pathOrName), SQLITE_OPEN_READONLY);
  m_pathOrName = pathOrName;
  if (opened) {
    // `emplace` leaves an existing entry alone, so an object that already has the name keeps it.
    Registry::Get().byName.emplace(pathOrName, this);
  } else {
    Log::Warning("SQLite can not open {}", pathOrName);
  }
  return opened;
}

bool SQLite::InitAtWritablePath(const std::string& pathOrName) {
  const std::string& writable = FileUtils::Instance().GetWritablePath();
  const std::string path = writable + "/" + Paths::Below(pathOrName, writable);
  Files::CreateFolder(std::string(Files::Folder(path)));
  const bool opened = InitAtWritableFullPath(path);
  if (!opened) Log::Warning("SQLite InitAtWritablePath {} False", gettid());
  return opened;
}

bool SQLite::InitAtWritableFullPath(const std::string& pathOrName) {
  const std::string path(pathOrName.starts_with('/') ? Paths::Itself(pathOrName) : Paths::Whole(pathOrName));
  return Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void SQLite::Disconnect() {
  // The statement goes first; otherwise `sqlite3_close_v2` would keep the connection alive until
  // the statement is finalised.
  Finalized();
  if (m_sqlite) Library::sqlite3_close_v2(std::exchange(m_sqlite, nullptr));
}

void SQLite::ForgetName() const {
  auto& byName = Registry::Get().byName;
  // The name may belong to another object by now, and that entry has to stay.
  if (const auto known = byName.find(m_pathOrName); known != byName.end() && known->second == this) byName.erase(known);
}

void SQLite::Close() {
  // The registry may hold the last reference, so this one keeps the object alive to the end of the
  // method.
  const Ref<SQLite> self = this;
  Disconnect();
  ForgetName();
  auto& all = Registry::Get().all;
  if (std::erase(all, self) > 0 && all.empty()) Library::sqlite3_shutdown();
}

bool SQLite::IsTableExists(std::string_view tableName) {
  // Doubled quotes keep the name one literal: "o'clock" becomes "o''clock".
  const std::string literal = ReplaceAll(tableName, "'", "''");
  // This takes the object's only statement, so a query still being stepped through is ended.
  const int prepared = Prepare(fmt::format("SELECT name FROM sqlite_master WHERE type='table' AND name='{}'", literal));
  const bool exists = prepared == SQLITE_OK && Step() == SQLITE_ROW;
  if (exists) Finalized();
  return exists;
}

int SQLite::Excute(const std::string& sql) {
  char* message = nullptr;
  const int result = Library::sqlite3_exec(m_sqlite, sql.c_str(), nullptr, nullptr, &message);
  if (!message) return result;
  const std::string text = message;
  Library::sqlite3_free(message);
  Log::Warning("SQLite Prepare failed {}", text);
  return result;
}

int SQLite::Prepare(const std::string& sql) {
  Finalized();
  const char* tail = nullptr;
  const int result = Library::sqlite3_prepare_v2(m_sqlite, sql.c_str(), -1, &m_stmt, &tail);
  // Text after the first statement is not run, so it is logged: for "SELECT 1; SELECT 2" the tail
  // is " SELECT 2".
  if (tail && !Trim(tail).empty()) Log::Warning("SQLite Prepare failed {}", tail);
  return result;
}

int SQLite::Step() { return Library::sqlite3_step(m_stmt); }

void SQLite::Finalized() {
  if (!m_stmt) return;
  Library::sqlite3_reset(m_stmt);
  Library::sqlite3_finalize(std::exchange(m_stmt, nullptr));
}

int SQLite::ColumnCount() const { return m_stmt ? Library::sqlite3_column_count(m_stmt) : 0; }
int SQLite::ColumnInt(int index) const { return m_stmt ? Library::sqlite3_column_int(m_stmt, index) : 0; }
double SQLite::ColumnDouble(int index) const { return m_stmt ? Library::sqlite3_column_double(m_stmt, index) : 0; }

double SQLite::ColumnLong(int index) const {
  // A double holds whole numbers exactly up to 2 to the 53rd: 9007199254740993 comes out as
  // 9007199254740992.
  return m_stmt ? static_cast<double>(Library::sqlite3_column_int64(m_stmt, index)) : 0;
}

OptionalText SQLite::ColumnText(int index) const {
  // The engine owns this text and may free it at the next step, so it is copied. An SQL NULL gives
  // nothing, which differs from an empty text.
  const unsigned char* text = m_stmt ? Library::sqlite3_column_text(m_stmt, index) : nullptr;
  return text ? OptionalText(reinterpret_cast<const char*>(text)) : std::nullopt;
}

void SQLite::PauseAll() {
  for (const Ref<SQLite>& database : Registry::Get().all) {
    database->Disconnect();
    database->m_isPause = true;
  }
}

void SQLite::ResumAll() {
  // A copy, because a warning may run a script that opens or closes databases.
  for (const Ref<SQLite>& database : std::vector(Registry::Get().all)) {
    // The pause mark is cleared on each database, but a writable one stays without a connection
    // until its owner opens it again.
    const bool reopen = std::exchange(database->m_isPause, false) && database->m_openFlag == SQLITE_OPEN_READONLY;
    if (reopen) database->Init(std::string(database->m_pathOrName));
  }
}

void SQLite::CloseAll() {
  // Dropping the references alone would close nothing, so the connections are cut first.
  PauseAll();
  Registry::Get().all.clear();
  Registry::Get().byName.clear();
}

void SQLite::RemoveSingleDB(const std::string& db) { Registry::Get().byName.erase(db); }

}  // namespace Zarn
