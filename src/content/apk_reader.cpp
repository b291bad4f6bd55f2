/*
 * Looks up package entries by asset path and copies them into the writable folder. Lookups go
 * through PathTransform, which makes an entry name of a path, and copies resolve their destination
 * through InWritableFolder. Duplicate assets are ruled out once, at construction; after that the
 * methods only read the members, so AsynCopyFiles can work on another thread while its callbacks
 * are queued on the run loop.
 */
#include "content/apk_reader.h"

#include "core/runloop.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/stopwatch.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/scene/application.h"

namespace Zarn {
namespace {

constexpr std::size_t kChunkSize = 81920;

ZipReader OpenPackage() {
  const Stopwatch stopwatch;
  const ZipReader& package = Engine::Package::Get().Archive();
  for (const ZipEntry& entry : package.Entries()) {
    // Find gives one entry per name, so an entry that it does not give back for its own name is a
    // duplicate. Names without "assets/" are not checked.
    if (Contains(entry.name, "assets/") && package.Find(entry.name) != &entry) {
      Fail("{} holds {} twice", package.Name(), entry.name);
    }
  }
  Log::Info("apkreader {}", stopwatch.Seconds());
  return package;
}

}  // namespace

ApkReader::ApkReader() : m_zipFile(OpenPackage()), m_assetsPath(Engine::Package::Get().StreamingAssetsPath()) {}

ApkReader& ApkReader::Instance() { return Engine::Service<ApkReader>(); }

std::string ApkReader::PathTransform(std::string_view path) const {
  const std::string name = ReplaceAll(path, "\\", "/");
  const std::size_t start = name.find(m_assetsPath);
  // Were the assets path "root", both "root/a\b.txt" and "a\b.txt" would give "assets/a/b.txt".
  // Whatever stands before the assets path is dropped as well.
  return start == std::string::npos ? "assets/" + name : "assets" + name.substr(start + m_assetsPath.size());
}

const ZipEntry* ApkReader::GetEntry(std::string_view path) const { return m_zipFile.Find(PathTransform(path)); }

std::optional<Bytes> ApkReader::ReadAll(std::string_view path) const {
  const ZipEntry* entry = GetEntry(path);
  return entry ? std::optional(m_zipFile.Read(*entry)) : std::nullopt;
}

std::optional<ZipStream> ApkReader::GetInputStream(std::string_view path) const {
  const ZipEntry* entry = GetEntry(path);
  return entry ? std::optional(m_zipFile.Open(*entry)) : std::nullopt;
}

bool ApkReader::CopyFile(std::string_view srcName, const std::string& dest) const {
  const ZipEntry* entry = GetEntry(srcName);
  if (!entry || entry->IsFolder()) return false;
  m_zipFile.Open(*entry).CopyTo(InWritableFolder(dest), kChunkSize);
  return true;
}

void ApkReader::CopyInto(const std::string& folder, std::string_view name, std::string_view srcName) const {
  const std::string dest = InWritableFolder(Files::Join(folder, Paths::Below(name, folder)));
  // Created only after the destination has been resolved, so a path that is refused leaves no
  // folder behind.
  Files::CreateFolder(std::string(Files::Folder(dest)));
  CopyFile(srcName, dest);
}

bool ApkReader::CopyDirectory(std::string_view subPath, const std::string& dest) const {
  if (subPath.empty()) return false;
  // The closing slash keeps siblings out: "ui" matches "assets/ui/a" but not "assets/ui2/a".
  const std::string prefix = PathTransform(subPath) + (subPath.ends_with('/') ? "" : "/");
  bool found = false;
  for (const ZipEntry& entry : m_zipFile.Entries()) {
    if (!entry.name.starts_with(prefix)) continue;
    found = true;
    // The joined path has to contain m_assetsPath, or PathTransform would put a second "assets/"
    // in front and find nothing.
    CopyInto(dest, entry.name.substr(prefix.size()), Files::Join(m_zipFile.Name(), entry.name));
  }
  return found;
}

void ApkReader::AsynCopyFiles(std::vector<std::string> files, std::string dataPath, OnCopyProgress copyProgress,
                              OnCopyFinish copyFinish) const {
  // The job holds copies of its arguments but only a pointer to this reader, which must outlive
  // it. A stop request ends the loop without an error, so copyFinish then gets a null one.
  Engine::Service<ThreadPool>().Run([=, this](std::stop_token stop) {
    const int total = static_cast<int>(files.size());
    Ref<Error> error;
    try {
      for (int count = 1, reported = 0; count <= total && !stop.stop_requested(); ++count) {
        CopyInto(dataPath, files[count - 1], files[count - 1]);
        // Rounded up, so the first file already counts: three files give 34, 67 and 100. Of 1000
        // files, the 1st, the 11th and so on up to the 991st report.
        const int percentage = (count * 100 + total - 1) / total;
        if (std::exchange(reported, percentage) != percentage) Runloop::Add([=] { copyProgress(count, total); });
      }
    } catch (const std::exception& failure) {
      error = New<Error>(ErrorDomain::Unzip, -1, 0, failure.what());
    }
    if (copyFinish) Runloop::Add([=] { copyFinish(error); });
  });
}

std::string InWritableFolder(const std::string& path) {
  const std::string& folder = Engine::Application::Get().Options().dataFolder;
  if (!Contains(path, folder)) return Files::Join(folder, Paths::Below(path, folder));
  const std::string writable = Paths::Itself(folder);
  std::string itself = Paths::Itself(path);
  // Containing the folder's text is not enough, since ".." may follow it; hence the comparison of
  // what Paths::Itself gives for both.
  if (itself != writable && !Paths::IsInside(itself, writable)) Fail("{} leads out of {}", path, writable);
  return itself;
}

}  // namespace Zarn
