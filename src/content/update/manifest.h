#pragma once

#include <string>
#include <vector>

#include "platform/base/collections.h"

namespace Zarn {

/// A content release as "manifest.txt" describes it: up to three header lines, then a line "path|hash|size" per file.
class Manifest : public Object {
  OBJECT(Object, "Zarn.Manifest");

  class Info : public Object {
    OBJECT(Object, "Zarn.Manifest.Info");

    std::size_t HeldBytes() const override;
    bool EndsQuietly() const override { return true; }

    std::string Path;
    std::string Hash;
    int Size = 0;
  };

  /// Adds what the file holds, found through the file resolver; nothing when it is absent. A version or a size that is
  /// no 32-bit integer is a failure, and what came before it stays. Lines whose paths would lead out of their folder
  /// (`Paths::StaysBelow`) are skipped, and one log line tells of them.
  void Parse(const std::string& manifestPath);
  /// The same, silently.
  void ParseText(std::string_view text);
  /// Whether a text has been parsed, and the last one to its end.
  bool IsParsed() const { return m_parsed; }

  /// Empties `List` and sets `Version` to 0.
  void Clean();
  /// Deletes the file that was last given to `Parse`, if it is one on the disk.
  void DeleteFile() const;

  /// Its lists and what they list.
  std::size_t HeldBytes() const override;
  bool EndsQuietly() const override { return true; }

  std::string DevVersion;
  std::string ForceVersion;
  int Version = 0;
  /// By hash. Of several files with one hash, the last.
  Ref<SharedMap<std::string, Ref<Info>>> List = New<SharedMap<std::string, Ref<Info>>>();
  /// Every listed path, mapped to itself.
  Ref<StringMap> PathList = New<StringMap>();
  /// Every file line in order, also those whose hash a later line took over in `List`.
  const std::vector<Ref<Info>>& Lines() const { return m_lines; }

 private:
  void AddFile(std::string_view line);

  std::string m_path;
  bool m_parsed = false;
  std::vector<Ref<Info>> m_lines;
  /// Of the last text parsed: how many lines were skipped for their paths, and the first such path.
  int m_skipped = 0;
  std::string m_firstSkipped;
};

/// The files to fetch, and their total size.
class DiffResult : public Object {
  OBJECT(Object, "Zarn.DiffResult");

  void AddInfo(Manifest::Info& info);
  /// Null from `Count` on; a negative index is a failure.
  Ref<Manifest::Info> Get(int index) const;
  int Count() const { return static_cast<int>(m_diffInfos.size()); }
  /// A plain script number, which holds beyond 2 GiB.
  double TotalBytes() const { return static_cast<double>(m_totalBytes); }

 private:
  std::int64_t m_totalBytes = 0;
  std::vector<Ref<Manifest::Info>> m_diffInfos;
};

/// The version in a text of the form "key=12", as "zipUpdate.txt" holds it. A text of another form gives 0; a value
/// that is no number is a failure.
int ParseVersionText(std::string_view text);

}  // namespace Zarn
