#include "content/update/update_manager.h"

#include <filesystem>

#include "content/apk_reader.h"
#include "content/file_utils.h"
#include "content/jobs/file_deleter.h"
#include "content/jobs/file_tree.h"
#include "content/update/update_check.h"
#include "core/runloop.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

class UpdateManagerEvent : public RunloopObserver {
  void Operate() override { UpdateManager::Instance().Operate(); }
};

const UpdateNames& Names() { return Engine::Service<UpdateNames>(); }
std::string InPackage(std::string_view name) { return Files::Join(ApkReader::Instance().AssetsPath(), name); }
/// A manifest's path, or a folder's name that the scripts set, joined as it comes would let a download be written
/// anywhere.
std::string In(const std::string& folder, const std::string& subPath) {
  Paths::Below(subPath, folder);
  return folder + "/" + subPath;
}

std::string InWritable(const std::string& name) { return In(FileUtils::Instance().GetWritablePath(), name); }

/// Where the check of the update folder is written down.
std::string CheckRecord(const std::string& updateFolder) { return updateFolder + ".checked"; }

/// What the content roots after the update folder give, or all of them when it is none: it will go in front.
ContentBelow Below(const std::string& updateFolder) {
  return [updateFolder](const std::string& path) { return FileUtils::Instance().FullPathBelow(updateFolder, path); };
}

void DeleteInBackground(const std::string& folder) {
  if (const auto deleter = FileDeleter::Create(folder); deleter->Open()) deleter->AsynHandleFile();
}

/// A folder that a deletion moved aside: the name of one of the host's folders followed by "Temp" once or more.
bool IsMovedAside(std::string_view name) {
  const UpdateNames& names = Names();
  const std::string* folders[] = {&names.UpdateDirectory, &names.ZipUpdateDirectory, &names.UpdateBackupDirectory,
                                  &names.TempDirectory};
  if (std::ranges::any_of(folders, [&](const std::string* folder) { return name == *folder; })) return false;
  for (const std::string* folder : folders) {
    if (folder->empty() || !name.starts_with(*folder)) continue;
    std::string_view rest = name.substr(folder->size());
    while (rest.starts_with("Temp")) rest.remove_prefix(4);
    if (rest.empty()) return true;
  }
  return false;
}

void SweepFailed(std::string_view reason) {
  Log::Warning("The sweep of what former deletions left failed: {}", reason);
}

/// Their deletion ends with the process: a start that quits at once, or is killed, leaves a whole update behind.
void DeleteMovedAside() {
  const std::string& writable = FileUtils::Instance().GetWritablePath();
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(writable, unreadable)) {
    if (!IsMovedAside(entry.path().filename().native())) continue;
    Engine::Service<ThreadPool>().Run([path = entry.path().native()](std::stop_token stop) {
      try {
        DeleteTree(path, stop);
      } catch (const Failure& failure) {
        SweepFailed(failure.what());
      }
    });
  }
  if (unreadable) SweepFailed(fmt::format("cannot open {}: {}", writable, unreadable.message()));
}

/// A bad download must not stop every later start: its failure is logged, and the package wins.
template <class Work>
bool ReadDownloaded(Work&& read) {
  std::string reason;
  try {
    read();
    return true;
  } catch (const Failure& failure) {
    reason = failure.what();
  }
  Log::Warning("The update counts as version 0: {}", reason);
  return false;
}

}  // namespace

UpdateManager& UpdateManager::Instance() {
  struct Holder {
    Ref<UpdateManager> instance = New<UpdateManager>();
  };
  return *Engine::Service<Holder>().instance;
}

void UpdateManager::Init() {
  DeleteMovedAside();
  ParseFromBundle();
  CheckBackup();
  ParseFromWritable();
  BundleDiffWritable();
  ZipBundleDiffWritable();
}

// The backup is checked before anything is moved, so that one that is refused costs the update nothing. Should the
// process die between the two moves, the backup is still whole and the next start promotes it.
void UpdateManager::CheckBackup() {
  const std::string backup = FullUpdateBackupPath(), update = FullUpdatePath();
  const std::string manifestPath = PathFromBackup(Names().ManifestName);
  if (!Files::IsFile(manifestPath)) return;
  std::optional<std::string> refusal;
  try {
    const auto manifest = New<Manifest>();
    // Silently: the promoted manifest's parse tells of its odd lines.
    Concerning(manifestPath, [&] { manifest->ParseText(AsText(Files::Read(manifestPath))); });
    // One that the package outweighs is deleted as soon as it is promoted: checking it would be in vain.
    if (!FromBundle || FromBundle->Version < manifest->Version) {
      CheckUpdate(backup, Names().ManifestName, *manifest, CheckRecord(backup), Below(update));
    }
  } catch (const Failure& failure) {
    refusal = failure.what();
  }
  if (refusal) {
    Log::Warning("The update {} counts as version 0: {}", backup, *refusal);
    DeleteInBackground(backup);
    Log::Guard([&] { Files::DeleteFile(CheckRecord(backup)); });
    return;
  }
  DeleteInBackground(update);
  FileUtils::Instance().Rename(backup, update);
  // The files keep their stamps, so the record of their check holds for the update. Without it, or with the former
  // update's, the next check hashes them again.
  Log::Guard([&] {
    Files::DeleteFile(CheckRecord(update));
    if (Files::IsFile(CheckRecord(backup))) FileUtils::Instance().Rename(CheckRecord(backup), CheckRecord(update));
  });
}

std::size_t UpdateManager::HeldBytes() const {
  const auto weight = [](const Ref<Manifest>& manifest) {
    return manifest ? sizeof(Manifest) + UnseenBytes(manifest.Get()) : 0;
  };
  // The one that won is one of the other two.
  const bool finalIsOther = Final != FromBundle && Final != FromWritable;
  return weight(FromBundle) + (FromWritable != FromBundle ? weight(FromWritable) : 0) +
         (finalIsOther ? weight(Final) : 0);
}

void UpdateManager::ParseFromBundle() {
  const GrowthWatch growth(*this);
  if (!FromBundle) FromBundle = New<Manifest>();
  FromBundle->Parse(InPackage(Names().ManifestName));
}

void UpdateManager::ParseFromWritable() {
  const GrowthWatch growth(*this);
  if (!FromWritable) FromWritable = New<Manifest>();
  const bool sound = ReadDownloaded([&] { FromWritable->Parse(PathFromUpdate(Names().ManifestName)); });
  if (!sound) FromWritable = New<Manifest>();
}

void UpdateManager::BundleDiffWritable() {
  if (FromBundle->Version < FromWritable->Version) {
    Final = FromWritable;
    FileUtils::Instance().AddSearchPath(FullUpdatePath());
    try {
      CheckUpdate(FullUpdatePath(), Names().ManifestName, *FromWritable, CheckRecord(FullUpdatePath()),
                  Below(FullUpdatePath()));
    } catch (const FaultyFile& fault) {
      SetAside(fault.fullPath, fault.what());
    }
  } else {
    DeleteInBackground(FullUpdatePath());
    Files::DeleteFile(CheckRecord(FullUpdatePath()));
    Final = FromBundle;
  }
}

void UpdateManager::ZipBundleDiffWritable() {
  const int packaged = ParseZipVersion(InPackage(Names().ZipUpdateName));
  int downloaded = 0;
  ReadDownloaded([&] { downloaded = ParseZipVersion(PathFromZipUpdate(Names().ZipUpdateName)); });
  ZipVersion = std::max(packaged, downloaded);
  if (packaged < downloaded) {
    FileUtils::Instance().AddSearchPath(FullZipUpdatePath());
  } else {
    DeleteInBackground(FullZipUpdatePath());
  }
}

bool UpdateManager::SetAside(const std::string& fullPath, std::string_view reason) {
  std::vector<std::string>& roots = FileUtils::Instance().SearchPathArray()->items;
  for (const std::string& folder : {FullZipUpdatePath(), FullUpdatePath()}) {
    const auto root = std::ranges::find(roots, folder);
    if (root == roots.end() || !Paths::IsInside(fullPath, folder)) continue;
    Log::Warning("The update {} counts as version 0: {}", folder, reason);
    roots.erase(root);
    FileUtils::Instance().PurgeCachedEntries();
    DeleteInBackground(folder);
    if (folder == FullUpdatePath()) {
      FromWritable = New<Manifest>();
      Final = FromBundle;
    } else {
      ZipVersion = ParseZipVersion(InPackage(Names().ZipUpdateName));
    }
    return true;
  }
  return false;
}

Ref<Manifest> UpdateManager::ParseFromTemp(const std::string& temp) const {
  const auto manifest = New<Manifest>();
  manifest->Parse(temp);
  return manifest;
}

int UpdateManager::ParseZipVersion(const std::string& path) const {
  const std::optional<Bytes> content = FileUtils::Instance().GetDataFromFile(path);
  return content ? Concerning(path, [&] { return ParseVersionText(AsText(*content)); }) : 0;
}

Ref<DiffResult> UpdateManager::DifferentInfo(const Manifest& main, const Manifest& other) const {
  if (!other.List) return nullptr;
  const auto result = New<DiffResult>();
  for (const auto& [hash, info] : other.List->Entries()) {
    if (!main.List->Find(hash)) result->AddInfo(*info);
  }
  return result;
}

void UpdateManager::DeleteInvalidInUpdate() const {
  const std::string root = PathFromUpdate("");
  if (!Files::IsFolder(root) || !FromWritable || !FromWritable->IsParsed()) return;
  // The files of a folder elsewhere, which its manifest does not describe.
  if (std::filesystem::is_symlink(FullUpdatePath())) {
    return Log::Warning("{} is a link, so nothing in it is deleted", FullUpdatePath());
  }
  for (const std::string& name : FilesBelow(root)) {
    const std::string listed = ReplaceAll(name, "\\", "/");
    if (listed != Names().ManifestName && !FromWritable->PathList->Find(listed)) Files::DeleteFile(root + name);
  }
}

void UpdateManager::Clean() {
  FromWritable = nullptr;
  Final = nullptr;
}

void UpdateManager::PostUpdateFinish() {
  IsFromLastUpdate = true;
  Runloop::Add(New<UpdateManagerEvent>());
}

void UpdateManager::Operate() const {
  Log::Info("UpdateManager Operate");
  OnPostUpdateFinishCallback();
}

std::string UpdateManager::FullUpdatePath() const { return InWritable(Names().UpdateDirectory); }
std::string UpdateManager::FullUpdateBackupPath() const { return InWritable(Names().UpdateBackupDirectory); }
std::string UpdateManager::FullZipUpdatePath() const { return InWritable(Names().ZipUpdateDirectory); }

std::string UpdateManager::PathFromUpdate(const std::string& subPath) const { return In(FullUpdatePath(), subPath); }
std::string UpdateManager::PathFromBackup(const std::string& subPath) const {
  return In(FullUpdateBackupPath(), subPath);
}
std::string UpdateManager::PathFromZipUpdate(const std::string& subPath) const {
  return In(FullZipUpdatePath(), subPath);
}
std::string UpdateManager::PathFromTemp(const std::string& subPath) const {
  return In(InWritable(Names().TempDirectory), subPath);
}

}  // namespace Zarn
