#pragma once

#include <unordered_map>

#include "platform/base/bytes.h"
#include "platform/base/collections.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace Zarn {

/// A failure of a file that the content roots gave. When the file lies in an update, start-up can do without that
/// update.
class FaultyFile : public Failure {
 public:
  FaultyFile(std::string fullPath, const std::string& message) : Failure(message), fullPath(std::move(fullPath)) {}

  const std::string fullPath;
};

/// Finds a file by its relative path on the first content root that holds it, in the package or in the writable folder.
/// An update takes effect by putting its folder in front of the roots. Main thread only.
class FileUtils : public Object {
  OBJECT(Object, "Zarn.FileUtils");

  static FileUtils& Instance();

  /// Empty when the file is absent. A file that the user may not reach on disk is present, and reading it fails. A hit
  /// is remembered until `PurgeCachedEntries`, or until the file is deleted.
  std::string FullPathForFilename(const OptionalText& path);
  bool IsFileExists(const OptionalText& path) { return !FullPathForFilename(path).empty(); }
  /// Nothing when the file is absent.
  std::optional<Bytes> GetDataFromFile(const OptionalText& path);
  /// The current language's variant of the file, or else the file itself; a failure when there is neither.
  std::string LuaGetDataFromFile(const std::string& path);
  /// The content at a path that `FullPathForFilename` gave. Any thread may call this.
  static Bytes ReadFullPath(const std::string& fullPath);
  /// The full path of the file that the content roots after `root` give, or all of them when `root` is none; empty
  /// when they hold none. Nothing is remembered.
  std::string FullPathBelow(const std::string& root, const std::string& path) const;

  /// The full path of the latest file that a content root on disk, which is an update, gave to a look-up or a read
  /// since `ForgetLastFromDisk`; empty when none did. Whatever fails then may come of what that update holds.
  const std::string& LastFromDisk() const { return m_lastFromDisk; }
  void ForgetLastFromDisk() { m_lastFromDisk.clear(); }

  /// Nothing changes when the root is at that end already. A rooted path is read as it is written.
  void AddSearchPath(const std::string& path, bool front = true);
  Ref<StringList> SearchPathArray() const { return m_searchPathArray; }
  void PurgeCachedEntries() { m_cachedEntries.clear(); }

  // These work on the disk, with paths as they are given.

  std::string GetWritablePath() const;
  bool IsDirectoryExists(const std::string& dir) const;
  void CreateDirectory(const std::string& path) const;
  /// Neither follows a link, and each is a failure when there is no such folder. A path is read as it is written, so
  /// "lnk/sub/.." is the link "lnk" and "lnk/.." the folder that holds it. `DeleteDirectory` of a link deletes the
  /// link, and `CleanDirectory` of one is a failure.
  void CleanDirectory(const std::string& dir) const;
  void DeleteDirectory(const std::string& dir) const;
  /// A failure when `newName` exists.
  void Rename(const std::string& oldName, const std::string& newName) const;

  /// Copies a file of the package or of the writable folder into the writable folder. An absent path, a missing source
  /// and a file onto itself are no failures: nothing is copied.
  static void Copy(const OptionalText& srcPath, const OptionalText& destPath);

 private:
  FileUtils();
  /// Notes a full path that a look-up gives.
  const std::string& Gave(const std::string& fullPath);

  std::unordered_map<std::string, std::string> m_cachedEntries;
  Ref<StringList> m_searchPathArray = New<StringList>();
  std::string m_lastFromDisk;
};

}  // namespace Zarn
