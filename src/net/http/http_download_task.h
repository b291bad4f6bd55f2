#pragma once

#include <memory>

#include "net/http/download_attempt.h"
#include "net/http/http_request.h"
#include "platform/base/callback.h"

namespace Zarn {

/// Downloads one file through a `PartialFile`, so that a later start for the same path continues where an interrupted
/// one stopped. Host-level failures move on to the request's alternative hosts, and resume there.
class HttpDownloadTask : public Object {
  OBJECT(Object, "Zarn.HttpDownloadTask");

  /// A null error means that the target file is complete.
  using OnTaskFinish = Callback<void(Ref<HttpDownloadTask>, Ref<Error>), "Zarn.HttpDownloadTask.OnTaskFinish">;
  /// The bytes written and the total, as plain script numbers that hold beyond 2 GiB.
  using OnTaskProgress = Callback<void(Ref<HttpDownloadTask>, double, double), "Zarn.HttpDownloadTask.OnTaskProgress">;

  /// Deletes the target and begins; a failure while an attempt runs, or for a path with a zero byte. Another task that
  /// still writes the same target, such as one that the scripts left behind when they were restarted, is cancelled.
  void Start(HttpRequest& request);
  void StartUrl(std::string url) { Start(*New<HttpRequest>(std::move(url))); }

  /// The step after an attempt: fails over, or raises the callback. Nothing happens while an attempt runs.
  void OnDownloadTaskFinish();
  void OnDowloadTaskProgress(std::int64_t curBytes, std::int64_t totalBytes);

  /// What stood after the last "/" of the path at the last start that had one.
  const std::string& FileName() const { return m_fileName; }

  std::string m_filePath;
  OnTaskFinish m_onTaskFinish;
  OnTaskProgress m_onTaskProgress;

 private:
  friend class HttpRunLoopParam;

  void OnAttemptProgress(std::int64_t written, std::int64_t total);
  void OnAttemptEnd(Ref<Error> error, bool askAgain);
  void StartAttempt(Http::Request request);
  void Send();
  PartialFile ClaimTarget();

  Ref<HttpRequest> m_rawRequest;
  Http::Request m_transportRequest;
  /// The path at the start, which the scripts cannot change under a running download.
  std::string m_target;
  std::string m_fileName;
  std::weak_ptr<DownloadAttempt> m_attempt;
  bool m_ownsTarget = false;
  bool m_running = false;
  int m_curProcess = 0;
  Ref<Error> m_error;
};

}  // namespace Zarn
