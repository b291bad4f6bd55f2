#pragma once

#include <string>

#include "platform/base/ref.h"
#include "platform/base/text.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Zarn {

/// One SQLite connection and at most one prepared statement. Results are the engine's codes, and nothing is thrown for
/// a database's errors; without a connection the engine answers with its misuse code.
///
/// An open database lives until it is closed, whether or not anyone holds it. Main thread only.
class SQLite : public Object {
  OBJECT(Object, "Zarn.SQLite");

  /// The database that `Init` opened under this name, or else a new one; null when it cannot be opened.
  static Ref<SQLite> Create(const std::string& pathOrName);
  /// Read-only, from the first content root that has the name. A file inside the package cannot be opened.
  bool Init(const std::string& pathOrName);
  /// For reading and writing; the file is created when missing, and so is its folder. A failure for a name that leads
  /// out of the writable folder.
  bool InitAtWritablePath(const std::string& pathOrName);
  /// The same at any path, read as it is written, but no folder is created.
  bool InitAtWritableFullPath(const std::string& pathOrName);
  void Close();

  bool IsTableExists(std::string_view tableName);
  /// Runs every statement of the text.
  int Excute(const std::string& sql);

  /// The text's first statement takes the place of the current one.
  int Prepare(const std::string& sql);
  int Step();
  void Finalized();

  /// Of the current row, counted from 0. Without a statement each gives 0 or nothing.
  int ColumnCount() const;
  int ColumnInt(int index) const;
  double ColumnDouble(int index) const;
  double ColumnLong(int index) const;
  OptionalText ColumnText(int index) const;

  /// Closes every connection, so that the files can be replaced; `ResumAll` opens the read-only ones again.
  static void PauseAll();
  static void ResumAll();
  static void CloseAll();
  /// The next `Create` of the name opens another connection; this one stays open.
  static void RemoveSingleDB(const std::string& db);

 private:
  struct Registry;

  bool Open(const std::string& path, int flags);
  void Disconnect();
  void ForgetName() const;

  sqlite3* m_sqlite = nullptr;
  sqlite3_stmt* m_stmt = nullptr;
  int m_openFlag = 0;
  bool m_isPause = false;
  std::string m_pathOrName;
};

}  // namespace Zarn
