#pragma once

#include "core/error.h"
#include "core/runloop.h"

namespace Zarn {

class HttpDataTask;
class HttpDownloadTask;

/// A message from the transport's thread to a task on the main thread. It carries the result with it, so that only the
/// main thread ever touches a task.
class HttpRunLoopParam : public RunloopObserver {
 public:
  static constexpr int HttpTaskFinish = 1;
  static constexpr int HttpTaskProgress = 2;

  struct Content {
    /// Null for a success.
    Ref<Error> error;
    /// The body that a data task received.
    OptionalText text;
    /// The answer did not fit the partial file, which is gone: a download from 0 may still succeed.
    bool askAgain = false;
    std::int64_t curBytes = 0;
    std::int64_t totalBytes = 0;
  };

  /// Any thread: each posts a new message.
  static void SendDataTaskFinishMsg(Ref<HttpDataTask> task, Content content);
  static void SendFinishMsg(Ref<HttpDownloadTask> task, Content content);
  static void SendProgressMsg(Ref<HttpDownloadTask> task, std::int64_t curBytes, std::int64_t totalBytes);

  void Operate() override;
  void Reset() override;

 private:
  static void Send(int msgType, Ref<HttpDataTask> dataTask, Ref<HttpDownloadTask> downloadTask, Content content);

  int m_msgType = 0;
  Ref<HttpDataTask> m_dataTask;
  Ref<HttpDownloadTask> m_downloadTask;
  Content m_content;
};

}  // namespace Zarn
