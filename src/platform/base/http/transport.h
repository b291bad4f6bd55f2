#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/base/http/exchange.h"

namespace Http {

class Transfer;

/// Carries every HTTP exchange, side by side on one thread of its own, so that a slow one holds up nothing.
///
/// It keeps connections alive, follows redirects, speaks only http and https, and always verifies certificates: against
/// the system's authorities, or those in the file that the environment variable SSL_CERT_FILE names.
/// The application's is `Engine::Service<Http::Transport>()`. Any thread may start and cancel.
class Transport {
 public:
  Transport();
  ~Transport();

  /// After `Stop`, exchanges are dropped.
  void Start(std::shared_ptr<Exchange> exchange);
  /// The exchange ends soon as `Cancelled`, unless it has ended already.
  void Cancel(Exchange& exchange);
  /// Drops every exchange without ending it, and joins the thread.
  void Stop();

 private:
  void Work(std::stop_token stop);
  void Admit();
  void Deliver();
  void EndFinished();
  /// Also tells how many milliseconds may pass before another transfer can be overdue.
  int EndCancelledAndOverdue();
  void End(void* handle, Outcome outcome);

  void* m_multi;
  std::mutex m_lock;
  std::vector<std::shared_ptr<Exchange>> m_waiting;
  bool m_stopped = false;
  /// By their libcurl handles. Only the thread touches these.
  std::unordered_map<void*, std::unique_ptr<Transfer>> m_transfers;
  std::jthread m_thread;
};

}  // namespace Http
