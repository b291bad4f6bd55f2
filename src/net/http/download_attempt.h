#pragma once

#include <mutex>

#include "core/error.h"
#include "net/http/partial_file.h"
#include "platform/base/http/exchange.h"

namespace Zarn {

/// One ranged request for what a partial file still lacks. It judges the answer and writes the body, on the transport's
/// thread; it reports on the main thread.
class DownloadAttempt final : public Http::Exchange {
 public:
  struct Result {
    /// Null when the target is complete.
    Ref<Error> error;
    /// The answer did not fit the partial file, which is gone: a request from 0 may still succeed.
    bool askAgain = false;
  };

  class Listener : public Object {
   public:
    /// At each new whole percent.
    virtual void OnAttemptProgress(int percent, std::int64_t written, std::int64_t total) = 0;
    virtual void OnAttemptEnd(const Result& result) = 0;
  };

  /// `percent` is the last one that the listener was told.
  DownloadAttempt(Http::Request request, PartialFile file, Ref<Listener> listener, int percent);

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
  Ref<Listener> m_listener;
  int m_percent;
  bool m_askAgain = false;
};

}  // namespace Zarn
