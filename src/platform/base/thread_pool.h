#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

/// Runs jobs on worker threads, which it starts as they are needed.
class ThreadPool {
 public:
  /// A long job looks at its token now and then, so that quitting is prompt.
  using Job = std::function<void(std::stop_token)>;

  ~ThreadPool() { Stop(); }

  /// Any thread may call this. A job's failure is logged. After `Stop`, jobs are dropped.
  void Run(Job job);
  void SetMaxThreads(std::size_t count);
  std::size_t MaxThreads() const;
  /// Drops the jobs that have not begun, asks the others to stop and waits for them.
  void Stop();

 private:
  void Work();

  mutable std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<Job> m_jobs;
  std::vector<std::thread> m_threads;
  std::stop_source m_stop;
  std::size_t m_idleThreads = 0;
  std::size_t m_maxThreads = 8;
};
