#pragma once

#include <vector>

#include "content/jobs/reporting_job.h"
#include "platform/base/callback.h"

namespace Zarn {

class FileCoperEvent;

/// Copies a file to a file, or the files below a folder into a folder. Nothing is written through a link, and the
/// source and the target are read as they are written: "lnk/sub/.." is the link "lnk", not the folder behind it.
class FileCoper : public ReportingJob {
  OBJECT(Object, "Zarn.FileCoper");

  using OnFileCoperProgress = Callback<void(Ref<FileCoper>, int, int), "Zarn.FileCoper.OnFileCoperProgress">;
  using OnFileCoperFinish = Callback<void(Ref<FileCoper>, Ref<Error>), "Zarn.FileCoper.OnFileCoperFinish">;

  static Ref<FileCoper> Create(std::string_view rawPath, std::string destPath);

  /// Whether the source exists; the error is recorded when it does not.
  bool Open();
  void Close() {}
  /// Files whose paths below the source end with `fileName` are left out.
  void AddIgnoreEntry(std::string_view fileName);

  /// On a pool thread. The finish event comes in every case, with the error if there was one.
  void AsynHandleFile();
  /// Without events; a fault is a failure.
  void SyncHandleFile();
  void Operate(const FileCoperEvent& event);

  /// Its paths and what it ignores.
  std::size_t HeldBytes() const override;
  /// Unless it holds a script's callback. While it runs, its work holds it.
  bool EndsQuietly() const override { return !OnHandleFileProgressCallback && !OnHandleFileFinishCallback; }

  OnFileCoperProgress OnHandleFileProgressCallback;
  OnFileCoperFinish OnHandleFileFinishCallback;
  /// Set by `Open` only.
  Ref<Error> m_error;
  /// Deletes the target folder first. The job fails instead when the source is missing or lies inside that folder.
  bool CleanDest = false;

 private:
  struct Run {
    std::vector<std::string> ignored;
    bool cleanDest;
    bool withEvents;
  };

  FileCoper(std::string rawPath, std::string destPath);

  Ref<JobEvent> NewEvent(Stage stage) override;
  void Copy(const Run& run, const std::stop_token& stop);
  void CleanTarget(const std::stop_token& stop) const;

  const std::string m_fileRawPath;
  const std::string m_destPath;
  std::vector<std::string> m_ignoreFile;
};

class FileCoperEvent : public JobEvent {
  OBJECT(RunloopObserver, "Zarn.FileCoperEvent");

  static constexpr int FileHandleProgress = 1;
  static constexpr int FileHandleFinish = 2;

  explicit FileCoperEvent(Ref<FileCoper> job) : m_handleFile(std::move(job)) {}

  void Operate() override { m_handleFile->Operate(*this); }

 private:
  Ref<FileCoper> m_handleFile;
};

}  // namespace Zarn
