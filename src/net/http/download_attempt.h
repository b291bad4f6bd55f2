#pragma once

#include <mutex>

#include "core/error.h"
#include "net/http/partial_file.h"
#include "platform/base/http/exchange.h"

namespace Zarn {

class HttpDownloadTask;

/// One ranged request for what a partial file still lacks. It judges the answer and writes the body, on the transport's
/// thread; it reports on the main thread.
class DownloadAttempt final : public Http::Exchange {
 public:
  /// `percent` is the last one that the task was told; it hears of each new one.
  DownloadAttempt(Http::Request request, PartialFile file, Ref<HttpDownloadTask> task, int percent);

  static int Percent(std::int64_t written, std::int64_t total);

  /// Once this returns, the attempt will not touch its files again, and it ends as cancelled.
  void Abandon();

 private:
  void OnAnswer(const Http::Answer& answer) override;
  void OnData(ByteView data) override;
  void OnEnd(Http::Outcome outcome) override;

  void AcceptRange(std::string_view contentRange);
  Ref<Error> Conclude(Http::Outcome outcome);

  std::mutex m_lock;
  /// Absent once abandoned or ended.
  std::optional<PartialFile> m_file;
  Ref<HttpDownloadTask> m_task;
  int m_percent;
  bool m_askAgain = false;
};

}  // namespace Zarn
