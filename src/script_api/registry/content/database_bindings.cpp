#include <sqlite3.h>

#include "content/database/sqlite.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

namespace {

#define CONSTANT(name) \
  { #name, name }
constexpr std::pair<std::string_view, int> kConstants[] = {CONSTANT(SQLITE_OPEN_READONLY),
                                                           CONSTANT(SQLITE_OPEN_READWRITE),
                                                           CONSTANT(SQLITE_OPEN_CREATE),
                                                           CONSTANT(SQLITE_OPEN_DELETEONCLOSE),
                                                           CONSTANT(SQLITE_OPEN_EXCLUSIVE),
                                                           CONSTANT(SQLITE_OPEN_AUTOPROXY),
                                                           CONSTANT(SQLITE_OPEN_URI),
                                                           CONSTANT(SQLITE_OPEN_MEMORY),
                                                           CONSTANT(SQLITE_OPEN_MAIN_DB),
                                                           CONSTANT(SQLITE_OPEN_TEMP_DB),
                                                           CONSTANT(SQLITE_OPEN_TRANSIENT_DB),
                                                           CONSTANT(SQLITE_OPEN_MAIN_JOURNAL),
                                                           CONSTANT(SQLITE_OPEN_TEMP_JOURNAL),
                                                           CONSTANT(SQLITE_OPEN_SUBJOURNAL),
                                                           CONSTANT(SQLITE_OPEN_MASTER_JOURNAL),
                                                           CONSTANT(SQLITE_OPEN_NOMUTEX),
                                                           CONSTANT(SQLITE_OPEN_FULLMUTEX),
                                                           CONSTANT(SQLITE_OPEN_SHAREDCACHE),
                                                           CONSTANT(SQLITE_OPEN_PRIVATECACHE),
                                                           CONSTANT(SQLITE_OPEN_WAL),
                                                           CONSTANT(SQLITE_OK),
                                                           CONSTANT(SQLITE_ERROR),
                                                           CONSTANT(SQLITE_INTERNAL),
                                                           CONSTANT(SQLITE_PERM),
                                                           CONSTANT(SQLITE_ABORT),
                                                           CONSTANT(SQLITE_BUSY),
                                                           CONSTANT(SQLITE_LOCKED),
                                                           CONSTANT(SQLITE_NOMEM),
                                                           CONSTANT(SQLITE_READONLY),
                                                           CONSTANT(SQLITE_INTERRUPT),
                                                           CONSTANT(SQLITE_IOERR),
                                                           CONSTANT(SQLITE_CORRUPT),
                                                           CONSTANT(SQLITE_NOTFOUND),
                                                           CONSTANT(SQLITE_FULL),
                                                           CONSTANT(SQLITE_CANTOPEN),
                                                           CONSTANT(SQLITE_PROTOCOL),
                                                           CONSTANT(SQLITE_EMPTY),
                                                           CONSTANT(SQLITE_SCHEMA),
                                                           CONSTANT(SQLITE_TOOBIG),
                                                           CONSTANT(SQLITE_CONSTRAINT),
                                                           CONSTANT(SQLITE_MISMATCH),
                                                           CONSTANT(SQLITE_MISUSE),
                                                           CONSTANT(SQLITE_NOLFS),
                                                           CONSTANT(SQLITE_AUTH),
                                                           CONSTANT(SQLITE_FORMAT),
                                                           CONSTANT(SQLITE_RANGE),
                                                           CONSTANT(SQLITE_NOTADB),
                                                           CONSTANT(SQLITE_ROW),
                                                           CONSTANT(SQLITE_DONE)};
#undef CONSTANT

}  // namespace

void Zarn_SQLiteWrap::Register(State& state) {
  auto binding = state.Class<SQLite>();
  binding.Function<&SQLite::Create>("Create")
      .Method<&SQLite::Init>("Init")
      .Method<&SQLite::InitAtWritablePath>("InitAtWritablePath")
      .Method<&SQLite::InitAtWritableFullPath>("InitAtWritableFullPath")
      .Method<&SQLite::IsTableExists>("IsTableExists")
      .Method<&SQLite::Close>("Close")
      .Method<&SQLite::Finalized>("Finalized")
      .Method<&SQLite::Excute>("Excute")
      .Method<&SQLite::Prepare>("Prepare")
      .Method<&SQLite::ColumnInt>("ColumnInt")
      .Method<&SQLite::ColumnDouble>("ColumnDouble")
      .Method<&SQLite::ColumnLong>("ColumnLong")
      .Method<&SQLite::ColumnText>("ColumnText")
      .Method<&SQLite::Step>("Step")
      .Method<&SQLite::ColumnCount>("ColumnCount")
      .Function<&SQLite::PauseAll>("PauseAll")
      .Function<&SQLite::ResumAll>("ResumAll")
      .Function<&SQLite::CloseAll>("CloseAll")
      .Function<&SQLite::RemoveSingleDB>("RemoveSingleDB")
      // Scripts may call these two, but they convert nothing.
      .Method<[](SQLite&) { return nullptr; }>("ToTable")
      .Method<[](SQLite&, const Bridge::Table&) {}>("FromTable")
      .Constructor<>();
  for (const auto& [name, value] : kConstants) binding.Constant(name, value);
}
