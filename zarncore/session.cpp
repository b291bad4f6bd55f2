/*
 * Keeps the one session behind a mutex and runs posted work in order on a single thread. Entries
 * change the session through Locked on the caller's thread, while callbacks raised with Raise are
 * looked up and called by the worker. The mutex is not recursive, so a Locked must be gone before
 * anything else that locks is called.
 */
#include "session.h"

#include <condition_variable>
#include <deque>
#include <random>
#include <thread>

namespace Desktop {
namespace {

/// The core's own thread, which starts with its first piece of work.
class Worker {
 public:
  void Post(std::function<void()> work) {
    const std::scoped_lock guard(m_lock);
    m_queue.push_back(std::move(work));
    // Also true after Stop has moved the thread away, so the core can be attached and used again.
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    m_wake.notify_one();
  }

  /// Returns when all that was posted has run.
  void Stop() {
    std::unique_lock guard(m_lock);
    const std::jthread ending = std::move(m_thread);
    // Run needs the lock to finish, so it is freed before `ending` is destroyed, which requests
    // the stop and joins. Posted work must not call Stop, as the thread would join itself.
    guard.unlock();
  }

 private:
  void Run(std::stop_token stop) {
    std::unique_lock guard(m_lock);
    // After a stop request the wait still gives true while work is queued: with three items left,
    // all three run before the loop ends.
    while (m_wake.wait(guard, stop, [this] { return !m_queue.empty(); })) {
      const std::function<void()> work = std::move(m_queue.front());
      m_queue.pop_front();
      // Unlocked while the work runs, so that it can post more.
      guard.unlock();
      work();
      guard.lock();
    }
  }

  std::mutex m_lock;
  std::condition_variable_any m_wake;
  std::deque<std::function<void()>> m_queue;
  std::jthread m_thread;
};

std::mutex lock;
Session session;
Worker worker;

}  // namespace

Locked::Locked() : m_guard(lock) {}
Session& Locked::operator*() const { return session; }

std::string RandomDigits() {
  std::random_device random;
  std::string digits(32, '0');
  for (char& digit : digits) digit = "0123456789abcdef"[random() % 16];
  return digits;
}

void Post(std::function<void()> work) { worker.Post(std::move(work)); }

}  // namespace Desktop

using namespace Desktop;

void CCoreAttach(const char* writableFolder) { Locked()->folder = ToText(writableFolder).value_or(""); }

void CCoreDetach() {
  // Stopped before the session is cleared, so callbacks still waiting in the queue find their
  // registration.
  worker.Stop();
  *Locked() = {};
}

void CDesktopWatch(CDesktopWatcher* watcher, void* context) { Locked()->watcher = {watcher, context}; }

// `operation` must not be NULL. Setting it again before it is used replaces the earlier outcome.
void CDesktopSetOutcome(const char* operation, int code, const char* text) {
  Locked()->outcomes[operation] = {code, ToText(text)};
}

CDesktopCallback* CDesktopFindCallback(const char* name) {
  const Locked locked;
  const auto found = locked->callbacks.find(name);
  return found == locked->callbacks.end() ? nullptr : found->second;
}
