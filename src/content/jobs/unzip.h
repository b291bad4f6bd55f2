#pragma once

#include <optional>
#include <vector>

#include "content/jobs/reporting_job.h"
#include "platform/base/callback.h"
#include "platform/base/zip_reader.h"

namespace Zarn {

class UnzipEvent;

/// Extracts a zip archive into a folder: as a whole on a pool thread, or entry by entry on the caller's.
///
/// The archive must list a folder before the files in it. Nothing is written outside the target or through a link, and
/// a file whose extraction fails is removed. Errors have the domain `Unzip` and the code -1.
class Unzip : public ReportingJob {
  OBJECT(Object, "Zarn.Unzip");

  using OnUnzipProgress = Callback<void(Ref<Unzip>, int, int), "Zarn.Unzip.OnUnzipProgress">;
  using OnUnzipFinish = Callback<void(Ref<Unzip>, Ref<Error>), "Zarn.Unzip.OnUnzipFinish">;

  /// Creates the target folder too. Both paths are read as they are written: "lnk/.." is the folder that holds the
  /// link "lnk".
  static Ref<Unzip> Create(std::string srcZipPath, std::string destPath);

  /// On a failure each records the error and gives false.
  bool Open();
  /// For an archive that the scripts hold in memory.
  bool OpenWithStream(Bytes stream);
  void Close();
  int EntryCount() const { return static_cast<int>(Archive().Entries().size()); }

  /// The background run skips the entries whose names start with `fileName`.
  void AddIgnoreEntry(std::string_view fileName);
  /// Stops at the first failure. The finish event comes in every case, also when the archive is not open.
  void AsynUnzip();
  /// Raises the event's callback. The archive is closed before the finish callback, if there is one.
  void Operate(const UnzipEvent& event);

  /// Its paths, what it ignores and its open archive.
  std::size_t HeldBytes() const override;
  /// Unless it holds a script's callback. While it runs, its work holds it.
  bool EndsQuietly() const override { return !m_onUnzipProgress && !m_onUnzipFinish; }

  void BeginUnzip();
  /// Advances to the next entry, and tells whether there is one.
  bool HasNextEntry();
  /// Extracts the entry that `HasNextEntry` came to.
  bool UnzipNextEntry();
  void EndUnzip() { m_advances = 0; }
  /// A name that the archive does not hold is a failure; other faults are recorded and give false.
  bool UnzipEntry(std::string_view entryName);
  /// Extracts the first entry only.
  void UnZipSync();

  Ref<Error> m_error;
  OnUnzipProgress m_onUnzipProgress;
  OnUnzipFinish m_onUnzipFinish;

 private:
  Unzip(std::string srcZipPath, std::string destPath);

  Ref<JobEvent> NewEvent(Stage stage) override;
  const ZipReader& Archive() const;
  bool Attempt(const std::function<void()>& work);
  void ExtractAll(const ZipReader& archive, const std::vector<std::string>& ignored, const std::stop_token& stop);
  void Extract(const ZipReader& archive, const ZipEntry& entry, const std::stop_token& stop = {}) const;

  const std::string m_srcZipPath;
  const std::string m_destPath;
  std::optional<ZipReader> m_zipFile;
  std::vector<std::string> m_ignoreFile;
  /// How often the sequence has advanced: the current entry is the one before that position.
  std::size_t m_advances = 0;
};

class UnzipEvent : public JobEvent {
  OBJECT(RunloopObserver, "Zarn.UnzipEvent");

  /// The numbers of the event types, which the scripts may change. A service.
  struct Types {
    std::atomic<int> UnzipProgress = 1;
    std::atomic<int> UnzipFinish = 2;
  };

  explicit UnzipEvent(Ref<Unzip> unzip) : m_unzip(std::move(unzip)) {}

  void Operate() override { Ref(m_unzip)->Operate(*this); }
  void Reset() override;

  Ref<Unzip> m_unzip;
};

}  // namespace Zarn
