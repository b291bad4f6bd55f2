#include "content/update/update_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "content/file_utils.h"
#include "content/update/manifest.h"
#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/open_file.h"

namespace Zarn {
namespace {

/// How the record names the update folder itself; every other folder's name ends with "/" too.
constexpr std::string_view kTop = "./";
/// A record line is a stamp of this many fields, a blank and a path.
constexpr int kStampFields = 3;

bool IsFolder(std::string_view name) { return name.ends_with('/'); }

/// A file's size, the time of its last change and its number on the disk, which a copy or a new file changes; a
/// folder's "/" for the size, since an entry that comes or goes changes its time. "?" for anything else.
std::string StampOf(const struct stat& status) {
  const std::int64_t nanoseconds = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
  if (S_ISDIR(status.st_mode)) return fmt::format("/ {} {}", nanoseconds, status.st_ino);
  if (S_ISREG(status.st_mode)) return fmt::format("{} {} {}", status.st_size, nanoseconds, status.st_ino);
  return "?";
}

std::string Reason() { return std::error_code(errno, std::generic_category()).message(); }

/// The last line of a record that was written whole: this text and the number of lines between it and the first.
constexpr std::string_view kEnd = "end";

/// A record that cannot be read, or that a short write cut, is none: the update is checked in full again.
std::string WholeRecord(const std::string& path) {
  std::string record;
  try {
    if (Files::IsFile(path)) record = Files::ReadText(path);
  } catch (const std::exception&) {
    return {};
  }
  std::string_view text = record;
  if (!text.ends_with('\n')) return {};
  text.remove_suffix(1);
  const std::size_t last = text.rfind('\n');
  if (last == text.npos) return {};
  const auto lines = std::ranges::count(text.substr(0, last), '\n');
  return text.substr(last + 1) == fmt::format("{} {}", kEnd, lines) ? record : std::string();
}

/// The paths and stamps of a record, in its order, less its first and last lines.
std::vector<std::pair<std::string_view, std::string_view>> ReadRecord(std::string_view record) {
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  for (const std::string_view line : Split(record, '\n') | std::views::drop(1)) {
    std::size_t path = 0;
    for (int field = 0; field < kStampFields && path != line.npos; ++field) {
      path = line.find(' ', path);
      if (path != line.npos) ++path;
    }
    if (path != line.npos) entries.emplace_back(line.substr(path), line.substr(0, path - 1));
  }
  return entries;
}

/// The stamps of what an update folder holds, in the order of their paths.
class Check {
 public:
  /// Of all that is in the folder.
  Check(const std::string& folder, const std::string& manifestName)
      : m_root(folder + "/"), m_manifestName(manifestName) {
    std::vector<std::string> names{std::string(kTop)};
    List(AT_FDCWD, m_root.c_str(), "", names);
    StampAll(std::move(names));
  }

  /// Of what a record names and the manifest only, which needs no listing: what comes or goes changes a folder.
  Check(const std::string& folder, const std::string& manifestName, std::string_view record)
      : m_root(folder + "/"), m_manifestName(manifestName) {
    std::vector<std::string> names{manifestName};
    for (const auto& [name, stamp] : ReadRecord(record)) names.emplace_back(name);
    StampAll(std::move(names));
  }

  /// The first line holds the manifest's stamp, so that a new manifest is told apart from changed files; then a line
  /// "stamp path" for each folder and other file, and the line that tells a whole record.
  std::string Record() const {
    const Stamped* manifest = Find(m_manifestName);
    std::string record = (manifest ? manifest->stamp : "?") + "\n";
    record.reserve(m_files.size() * 80);
    std::size_t lines = 0;
    for (const Stamped& file : m_files) {
      if (file.name == m_manifestName) continue;
      record.append(file.stamp).append(" ").append(file.name).append("\n");
      ++lines;
    }
    return record.append(fmt::format("{} {}\n", kEnd, lines));
  }

  /// Refuses the first file that differs from a record of the same manifest. Folders may differ.
  void CompareWith(std::string_view record) const {
    std::map<std::string_view, std::string_view> recorded;
    for (const auto& [name, stamp] : ReadRecord(record)) recorded.emplace(name, stamp);
    for (const Stamped* file : Contents()) {
      const auto then = recorded.find(file->name);
      if (then == recorded.end()) Refuse(file->name, "has come since the update was checked");
      if (then->second != file->stamp) Refuse(file->name, "has changed since the update was checked");
    }
    for (const auto& [name, stamp] : recorded) {
      if (!IsFolder(name) && !Find(name)) Refuse(name, "has gone since the update was checked");
    }
  }

  void CompareWith(const Manifest& manifest, const ContentBelow& below) const {
    std::multimap<std::string_view, const Manifest::Info*> listed;
    for (const Ref<Manifest::Info>& line : manifest.Lines()) listed.emplace(line->Path, line.Get());
    std::set<std::string> present;
    for (const Stamped* file : Contents()) {
      const auto& [name, stamp] = *file;
      // A file that has turned into something else since it was listed.
      if (stamp == "?") Refuse(name, "is a link or no plain file");
      // As the update's pruning names them.
      const auto [first, last] = listed.equal_range(*present.insert(ReplaceAll(name, "\\", "/")).first);
      if (first == last) Refuse(name, "is not in the update's manifest");
      const std::string size = stamp.substr(0, stamp.find(' '));
      for (const auto& [path, line] : std::ranges::subrange(first, last)) {
        if (std::to_string(line->Size) != size) {
          Refuse(name, fmt::format("has {} bytes, and its manifest says {}", size, line->Size));
        }
        if (IsMd5(line->Hash) && Digest::Md5OfFile(m_root + name) != ToLower(line->Hash)) {
          Refuse(name, "does not have the MD5 that its manifest gives");
        }
      }
    }
    // A missing file would be read from the content below, mixing the update with an older copy.
    for (const auto& [path, line] : listed) {
      if (present.contains(std::string(path))) continue;
      const std::string full = below(std::string(path));
      if (full.empty()) continue;
      const Bytes content = FileUtils::ReadFullPath(full);
      if (line->Size < 0 || static_cast<std::size_t>(line->Size) != content.size() ||
          (IsMd5(line->Hash) && Digest::Md5(content) != ToLower(line->Hash))) {
        Refuse(path, "is missing, and the content below holds another copy");
      }
    }
  }

 private:
  struct Stamped {
    std::string name;
    std::string stamp;
  };

  static constexpr std::size_t kFilesPerThread = 500;
  static constexpr std::size_t kMaxThreads = 4;
  static constexpr std::size_t kBatch = 64;

  static bool IsMd5(std::string_view hash) {
    return hash.size() == 32 && std::ranges::all_of(hash, [](unsigned char digit) { return std::isxdigit(digit); });
  }

  /// The files, less the manifest.
  std::vector<const Stamped*> Contents() const {
    std::vector<const Stamped*> files;
    for (const Stamped& file : m_files) {
      if (!IsFolder(file.name) && file.name != m_manifestName) files.push_back(&file);
    }
    return files;
  }

  /// Adds the paths of the folders and files below a folder to `names`, and refuses anything else.
  void List(int parent, const char* folderName, const std::string& prefix, std::vector<std::string>& names) const {
    // Only the update folder itself may be a link.
    const int opened =
        openat(parent, folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (prefix.empty() ? 0 : O_NOFOLLOW));
    DIR* folder = opened < 0 ? nullptr : fdopendir(opened);
    if (!folder) {
      const std::string reason = Reason();
      if (opened >= 0) close(opened);
      Fail("cannot read the folder {}{}: {}", m_root, prefix, reason);
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closing(folder, closedir);
    while (const dirent* entry = readdir(folder)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      std::string path = prefix + std::string(name);
      unsigned char type = entry->d_type;
      // Not every file system tells.
      struct stat status = {};
      if (type == DT_UNKNOWN && fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_LNK;
      }
      if (type == DT_DIR) {
        names.push_back(path + "/");
        List(dirfd(folder), entry->d_name, path + "/", names);
      } else if (type == DT_REG) {
        names.push_back(std::move(path));
      } else {
        // Through a link, files that no manifest describes would become content.
        Refuse(path, "is a link or no plain file");
      }
    }
  }

  /// These look-ups are most of what a later start pays for the check, so a few threads share them, a batch at a
  /// time. This thread takes batches too, so that a helper that a busy machine runs late delays little. What cannot be
  /// looked up gets the stamp "?".
  void StampAll(std::vector<std::string> names) {
    std::ranges::sort(names);
    m_files.resize(names.size());
    const OpenFile top(m_root, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::size_t helpers = std::min(names.size() / kFilesPerThread, kMaxThreads - 1);
    std::atomic<std::size_t> next = 0;
    std::vector<std::string> failures(helpers + 1);
    const auto stamp = [&](std::size_t worker) {
      try {
        for (std::size_t first; (first = next.fetch_add(kBatch)) < names.size();) {
          for (std::size_t i = first; i < std::min(first + kBatch, names.size()); ++i) {
            // Without its "/", which would follow a link of that name.
            const std::string folder = IsFolder(names[i]) ? names[i].substr(0, names[i].size() - 1) : "";
            const char* path = IsFolder(names[i]) ? folder.c_str() : names[i].c_str();
            struct stat status = {};
            std::string stamped =
                fstatat(top.Descriptor(), path, &status, AT_SYMLINK_NOFOLLOW) == 0 ? StampOf(status) : "?";
            if (IsFolder(names[i]) != stamped.starts_with('/')) stamped = "?";
            m_files[i] = {std::move(names[i]), std::move(stamped)};
          }
        }
      } catch (const std::exception& failure) {
        failures[worker] = failure.what();
      }
    };
    {
      std::vector<std::jthread> helping;
      for (std::size_t worker = 1; worker <= helpers; ++worker) helping.emplace_back(stamp, worker);
      stamp(0);
    }
    for (const std::string& failure : failures) {
      if (!failure.empty()) Fail("{}", failure);
    }
  }

  const Stamped* Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(m_files, name, {}, &Stamped::name);
    return found != m_files.end() && found->name == name ? &*found : nullptr;
  }

  [[noreturn]] void Refuse(std::string_view name, std::string_view why) const {
    throw FaultyFile(m_root + std::string(name), fmt::format("{} {}", name, why));
  }

  std::string m_root;
  std::string m_manifestName;
  std::vector<Stamped> m_files;
};

}  // namespace

void CheckUpdate(const std::string& folder, const std::string& manifestName, const Manifest& manifest,
                 const std::string& record, const ContentBelow& below) {
  const auto firstLine = [](std::string_view text) { return text.substr(0, text.find('\n')); };
  std::string now;
  try {
    const std::string before = WholeRecord(record);
    if (!before.empty() && Check(folder, manifestName, before).Record() == before) return;
    const Check check(folder, manifestName);
    now = check.Record();
    if (firstLine(before) == firstLine(now)) {
      // Only a folder has changed, as when a file came and went again.
      check.CompareWith(before);
    } else {
      check.CompareWith(manifest, below);
    }
  } catch (const FaultyFile&) {
    throw;
  } catch (const std::exception& failure) {
    throw FaultyFile(Files::Join(folder, manifestName), failure.what());
  }
  // Should the record be lost, the next start checks again.
  Log::Guard([&] { Files::Replace(record, AsBytes(now)); });
}

}  // namespace Zarn
