#pragma once

#include "content/update/manifest.h"
#include "platform/base/callback.h"

namespace Zarn {

/// The names of the update's folders and files, which every manager shares and the scripts may change. A service.
struct UpdateNames {
  std::string UpdateDirectory = "Update";
  std::string TempDirectory = "Temp";
  std::string ManifestName = "manifest.txt";
  std::string UpdateBackupDirectory = "UpdateBackup";
  std::string ZipUpdateDirectory = "ZipUpdate";
  std::string ZipUpdateName = "zipUpdate.txt";
};

/// Decides whether the downloaded content in the writable folder wins over the package's, and offers the scripts the
/// steps of an update. The order of those steps is the scripts' business.
class UpdateManager : public Object {
  OBJECT(Object, "Zarn.UpdateManager");

  using OnPostUpdateFinish = Callback<void(), "Zarn.UpdateManager.OnPostUpdateFinish">;

  /// The one that start-up initialises. It outlasts a restart of the scripts.
  static UpdateManager& Instance();

  /// Deletes in the background what former deletions left, then takes the next five steps in order.
  void Init();
  /// When the backup folder holds a manifest, it replaces the update folder, once its files pass the check that the
  /// update's get; a backup that fails it, or whose manifest is malformed, is set aside and the update stays.
  void CheckBackup();
  void ParseFromBundle();
  /// A malformed manifest is logged and counts as an empty one of version 0.
  void ParseFromWritable();
  /// Each puts its folder in front of the content roots when it is newer than the package, and deletes it otherwise.
  void BundleDiffWritable();
  void ZipBundleDiffWritable();

  /// When `fullPath` lies in an update that is a content root, that update counts as version 0 from now on: it leaves
  /// the roots, so that the content below it is read, and is deleted in the background. False when it lies in none.
  bool SetAside(const std::string& fullPath, std::string_view reason);

  Ref<Manifest> ParseFromTemp(const std::string& temp) const;
  /// 0 when the file is absent.
  int ParseZipVersion(const std::string& path) const;
  /// The entries of `other` whose hashes `main` lacks; null when `other` has no list.
  Ref<DiffResult> DifferentInfo(const Manifest& main, const Manifest& other) const;
  /// Deletes the files of the update folder that its manifest does not list; nothing when no manifest was parsed.
  void DeleteInvalidInUpdate() const;
  /// Forgets the update's manifest, so that the next parse starts from an empty one.
  void Clean();

  /// Has the shared instance `Operate` from the run loop, which restarts the scripts.
  void PostUpdateFinish();
  void Operate() const;

  std::string FullUpdatePath() const;
  std::string FullUpdateBackupPath() const;
  std::string FullZipUpdatePath() const;
  /// Each a failure for a sub-path that holds a zero byte, or that is rooted or climbs out of its folder through "..",
  /// with its backslashes read as "/", as a download reads them.
  std::string PathFromUpdate(const std::string& subPath) const;
  std::string PathFromBackup(const std::string& subPath) const;
  std::string PathFromZipUpdate(const std::string& subPath) const;
  std::string PathFromTemp(const std::string& subPath) const;

  /// Its manifests, as far as no script holds them.
  std::size_t HeldBytes() const override;
  /// Unless it holds a script's callback.
  bool EndsQuietly() const override { return !OnPostUpdateFinishCallback; }

  /// The package's manifest, the update's, and the one that won.
  Ref<Manifest> FromBundle;
  Ref<Manifest> FromWritable;
  Ref<Manifest> Final;
  /// The zip-update version that won.
  int ZipVersion = 0;
  bool IsFromLastUpdate = false;
  OnPostUpdateFinish OnPostUpdateFinishCallback;
};

}  // namespace Zarn
