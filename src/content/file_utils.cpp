/*
 * Turns content paths into full paths by trying an ordered list of roots, then reads from the
 * writable folder or from the package, depending on where the full path lies.
 * `FullPathForFilename` does the search and remembers what it finds; its results pass through
 * `Gave`, which notes the last one that came from a root on the disk. The language-aware read
 * first settles on a name and then uses the same search. The methods for folders and renaming
 * leave the roots aside and work on the disk directly.
 */
#include "content/file_utils.h"

#include <fcntl.h>

#include <filesystem>

#include "content/apk_reader.h"
#include "content/i18n_utils.h"
#include "content/jobs/file_tree.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/open_file.h"
#include "platform/base/paths.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkSize = 8192;

const Engine::LaunchOptions& Options() { return Engine::Application::Get().Options(); }

/// The package itself may lie in the writable folder.
bool IsOnDisk(const std::string& fullPath) {
  // Decides from the text of the path alone, so it also answers for files that do not exist.
  // `Exists` and `ReadFullPath` both use it and so pick the same side.
  return fullPath.starts_with(Options().dataFolder) && !Paths::IsInside(fullPath, ApkReader::Instance().AssetsPath());
}

/// A file behind a folder that the user may not open is there all the same: reading it fails, where taking the next
/// root's file in its place would mix an update with the package.
bool IsFileOnDisk(const std::string& fullPath) {
  std::error_code error;
  return fs::is_regular_file(fs::status(fullPath, error)) || error == std::errc::permission_denied;
}

/// What lies in the writable folder is what updates wrote: plain files in plain folders. Through a link below one of
/// its folders, a file elsewhere would become content. Such a folder itself may be a link.
void RefuseLinkBelow(const std::string& fullPath) {
  const std::string& writable = Options().dataFolder;
  // The cut below skips the folder and its slash, and would throw for a path no longer than the
  // folder.
  if (fullPath.size() <= writable.size()) return;
  const std::string_view below = std::string_view(fullPath).substr(writable.size() + 1);
  const std::size_t first = below.find('/');
  // A file directly in the writable folder has no folder below it to test.
  if (first == below.npos) return;
  // For "patch/ui/a.lua" this tests "patch/ui" and then, with `end` at `npos`, the whole path. The
  // first folder, "patch", is left out because it may be a link.
  for (std::size_t end = below.find('/', first + 1);; end = below.find('/', end + 1)) {
    const std::string step = Files::Join(writable, below.substr(0, end));
    if (fs::is_symlink(step)) throw FaultyFile(fullPath, fmt::format("{} is read through the link {}", fullPath, step));
    if (end == below.npos) return;
  }
}

bool Exists(const std::string& fullPath) {
  return IsOnDisk(fullPath) ? IsFileOnDisk(fullPath) : ApkReader::Instance().Contains(fullPath);
}

/// The folder named itself, so that a link given as the folder stands for the link, not for its target.
fs::path ExistingFolder(const std::string& dir) {
  std::string itself = Paths::Itself(dir);
  if (!Files::IsFolder(itself)) Fail("there is no folder {}", dir);
  return itself;
}

void CopyOnDisk(const std::string& from, const std::string& to) {
  // Opened before the target, so a source that cannot be opened fails before the target is
  // truncated.
  OpenFile source(from, O_RDONLY);
  OpenFile target(to, O_WRONLY | O_CREAT | O_TRUNC);
  std::uint8_t chunk[kChunkSize];
  while (const std::size_t count = source.Read(chunk)) target.Write({chunk, count});
}

}  // namespace

FileUtils& FileUtils::Instance() {
  struct Holder {
    // Not a default member initialiser: this compiler leaks the object when its constructor fails in one, as it does
    // when the package cannot be read.
    Holder() : instance(new FileUtils) {}
    Ref<FileUtils> instance;
  };
  return *Engine::Service<Holder>().instance;
}

FileUtils::FileUtils() {
  const std::string& assets = ApkReader::Instance().AssetsPath();
  // The language folders come before the plain assets folder, so a localised file wins over the
  // general one. With "en" and "de" the order is "en", "de", then the assets folder itself.
  if (const auto setting = I18nUtils::Instance().Setting(); setting && setting->allLang) {
    for (const std::string& lang : setting->allLang->items)
      m_searchPathArray->items.push_back(Files::Join(assets, lang));
  }
  m_searchPathArray->items.push_back(assets);
}

std::string FileUtils::FullPathForFilename(const OptionalText& path) {
  if (!path) return {};
  // Both kinds of slash lead to one key, so the two spellings share a cache entry.
  const std::string key = ReplaceAll(Paths::Whole(*path), "\\", "/");
  if (const auto cached = m_cachedEntries.find(key); cached != m_cachedEntries.end()) {
    // A hit in the package is taken as it stands. A file on the disk may have been deleted since,
    // so it is tested again, and if it is gone the search starts afresh.
    if (!IsOnDisk(cached->second) || IsFileOnDisk(cached->second)) return Gave(cached->second);
    m_cachedEntries.erase(cached);
  }
  if (key.starts_with('/')) {
    const std::string full = Paths::Itself(key);
    return Exists(full) ? Gave(m_cachedEntries[key] = full) : std::string();
  }
  // Such a key is a full path already; joining it to a root would repeat the assets path.
  if (Contains(key, ApkReader::Instance().AssetsPath()))
    return Exists(key) ? Gave(m_cachedEntries[key] = key) : std::string();
  // A path that climbs out of the roots names no content.
  if (!Paths::StaysBelow(key)) return {};
  const std::string relative = Paths::Below(key);
  // The first root that has the file wins, so the order of the roots is their precedence. A miss
  // is not remembered, and a file that appears later is found.
  for (const std::string& root : m_searchPathArray->items) {
    if (const std::string full = Files::Join(root, relative); Exists(full)) return Gave(m_cachedEntries[key] = full);
  }
  return {};
}

// Records a file only if it lies in a root that is itself on the disk; other results leave
// `m_lastFromDisk` as it was. The path comes back unchanged, so the call can wrap a return value.
const std::string& FileUtils::Gave(const std::string& fullPath) {
  if (IsOnDisk(fullPath) && std::ranges::any_of(m_searchPathArray->items, [&](const std::string& root) {
        return Paths::IsInside(fullPath, root) && IsOnDisk(root);
      })) {
    m_lastFromDisk = fullPath;
  }
  return fullPath;
}

// Goes on with the search after `root`: with roots A, B and C, giving B tries only C. A root that
// is not in the list starts from the first. The cache is neither read nor filled.
std::string FileUtils::FullPathBelow(const std::string& root, const std::string& path) const {
  const auto& roots = m_searchPathArray->items;
  const auto given = std::ranges::find(roots, root);
  for (auto below = given == roots.end() ? roots.begin() : given + 1; below != roots.end(); ++below) {
    if (std::string full = Files::Join(*below, path); Exists(full)) return full;
  }
  return {};
}

// Expects a full path, such as the search gives. The side is chosen by the path, and the link test
// runs before anything on the disk is read.
Bytes FileUtils::ReadFullPath(const std::string& fullPath) {
  if (IsOnDisk(fullPath)) {
    RefuseLinkBelow(fullPath);
    return Files::Read(fullPath);
  }
  std::optional<Bytes> content = ApkReader::Instance().ReadAll(fullPath);
  if (!content) Fail("there is no file {}", fullPath);
  return std::move(*content);
}

std::optional<Bytes> FileUtils::GetDataFromFile(const OptionalText& path) {
  const std::string full = FullPathForFilename(path);
  return full.empty() ? std::nullopt : std::optional(ReadFullPath(full));
}

std::string FileUtils::LuaGetDataFromFile(const std::string& path) {
  I18nUtils& locale = I18nUtils::Instance();
  std::vector<std::string> candidates = locale.Variants(path);
  // The remembered name is tried ahead of the variants, but only when the path has variants at
  // all.
  if (const OptionalText remembered = locale.GetLangPath(path); remembered && !candidates.empty()) {
    candidates.insert(candidates.begin(), *remembered);
  }
  const auto variant = std::ranges::find_if(candidates, [this](const std::string& name) { return IsFileExists(name); });
  // Without an existing variant the plain path is used, and it is passed on as the choice just the
  // same.
  const std::string& chosen = variant == candidates.end() ? path : *variant;
  locale.AddLangPath(path, chosen);
  const std::optional<Bytes> content = GetDataFromFile(chosen);
  if (!content) Fail("there is no file {}", path);
  return std::string(AsText(*content));
}

void FileUtils::AddSearchPath(const std::string& path, bool front) {
  const std::string root = path.starts_with('/') ? Paths::Itself(path) : std::string(Paths::Whole(path));
  auto& roots = m_searchPathArray->items;
  // Only the end being added to is compared. With roots A and B, adding B at the back changes
  // nothing, while adding it at the front gives B, A, B and so raises its precedence.
  if (roots.empty() || (front ? roots.front() : roots.back()) != root)
    roots.insert(front ? roots.begin() : roots.end(), root);
}

std::string FileUtils::GetWritablePath() const { return Options().dataFolder; }
bool FileUtils::IsDirectoryExists(const std::string& dir) const { return Files::IsFolder(Paths::Itself(dir)); }
void FileUtils::CreateDirectory(const std::string& path) const { Files::CreateFolder(Paths::Itself(path)); }

void FileUtils::CleanDirectory(const std::string& dir) const {
  const fs::path folder = ExistingFolder(dir);
  // What lies inside a link is the content of a folder elsewhere.
  if (fs::is_symlink(folder)) Fail("cannot clean {}: it is a link, not a folder of its own", dir);
  // The folder itself stays. `remove_all` does not follow links, so a link inside is removed
  // without touching its target.
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

// Unlike `CleanDirectory` this accepts a link: the link goes and its target's content stays.
void FileUtils::DeleteDirectory(const std::string& dir) const { fs::remove_all(ExistingFolder(dir)); }

void FileUtils::Rename(const std::string& oldName, const std::string& newName) const {
  const std::string from = Paths::Itself(oldName);
  const std::string to = Paths::Itself(newName);
  // `fs::rename` would replace an existing file without a word. `symlink_status` does not follow
  // links, so even a link whose target is gone counts as existing.
  if (fs::exists(fs::symlink_status(to))) Fail("cannot rename {}: {} exists", oldName, newName);
  fs::rename(from, to);
}

void FileUtils::Copy(const OptionalText& srcPath, const OptionalText& destPath) {
  if (!srcPath || !destPath) return Log::Info("Source path or destination path can not null when copy");
  const std::string dest = InWritableFolder(*destPath);
  const bool onDisk = IsOnDisk(std::string(Paths::Whole(*srcPath)));
  const std::string source = onDisk ? InWritableFolder(*srcPath) : *srcPath;
  std::error_code absent;
  // `equivalent` compares the files, not their spelling: copying a file onto itself under another
  // name would truncate it before it is read. For a source in the package, the package file is
  // compared, so that it is not overwritten by its own content. The error code covers a
  // destination that does not exist yet.
  if (srcPath == destPath || fs::equivalent(onDisk ? source : Options().packagePath, dest, absent)) {
    return Log::Info("Source path and destination path can not same when copy : {}", *srcPath);
  }
  if (!onDisk) {
    if (auto stream = ApkReader::Instance().GetInputStream(source)) stream->CopyTo(dest, kChunkSize);
  } else if (Files::IsFile(source)) {
    CopyOnDisk(source, dest);
  } else {
    Log::Info("Source file not exists persistentDataPath : {}", *srcPath);
  }
}

}  // namespace Zarn
