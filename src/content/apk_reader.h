#pragma once

#include "core/error.h"
#include "platform/base/callback.h"
#include "platform/base/zip_reader.h"

namespace Zarn {

/// The files in the package's assets folder. A path is relative to that folder, or begins with `AssetsPath()`.
/// Once it exists, any thread may use it.
class ApkReader {
 public:
  using OnCopyProgress = Callback<void(int curCount, int totalCount)>;
  using OnCopyFinish = Callback<void(Ref<Error>)>;

  ApkReader();
  static ApkReader& Instance();

  const std::string& AssetsPath() const { return m_assetsPath; }

  bool Contains(std::string_view path) const { return GetEntry(path) != nullptr; }
  /// These three give nothing for a missing entry.
  const ZipEntry* GetEntry(std::string_view path) const;
  std::optional<Bytes> ReadAll(std::string_view path) const;
  std::optional<ZipStream> GetInputStream(std::string_view path) const;

  /// `dest` is taken to lie in the writable folder, and its own folder must exist. False when `srcName` is no file.
  bool CopyFile(std::string_view srcName, const std::string& dest) const;
  /// Everything below a folder, likewise. False when there is no such folder.
  bool CopyDirectory(std::string_view subPath, const std::string& dest) const;
  /// Copies on a worker, passing over missing files. The callbacks come through the run loop: the progress at each new
  /// whole percentage, and the finish with the error that ended the job, if one did.
  void AsynCopyFiles(std::vector<std::string> files, std::string dataPath, OnCopyProgress copyProgress,
                     OnCopyFinish copyFinish) const;

 private:
  /// The name of the entry.
  std::string PathTransform(std::string_view path) const;
  void CopyInto(const std::string& folder, std::string_view name, std::string_view srcName) const;

  ZipReader m_zipFile;
  std::string m_assetsPath;
};

/// `path` read as it is written when it names the writable folder, and otherwise that path inside it. A failure when
/// it leads out of that folder.
std::string InWritableFolder(const std::string& path);

}  // namespace Zarn
