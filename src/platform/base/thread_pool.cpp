/*
 * Jobs wait in one queue under one lock; workers take them in order of arrival and run them
 * without the lock. A worker stays for further jobs until the stop source ends its loop.
 */
#include "platform/base/thread_pool.h"

#include "platform/base/log.h"
#include "platform/base/uncaught.h"

void ThreadPool::Run(Job job) {
  const std::scoped_lock lock(m_lock);
  if (m_stop.stop_requested()) return;
  m_jobs.push_back(std::move(job));
  // A woken worker counts as idle until it takes its job, so 3 queued jobs and 2 idle workers call
  // for one more thread.
  if (m_jobs.size() > m_idleThreads && m_threads.size() < m_maxThreads) m_threads.emplace_back(&ThreadPool::Work, this);
  m_wake.notify_one();
}

void ThreadPool::SetMaxThreads(std::size_t count) {
  const std::scoped_lock lock(m_lock);
  m_maxThreads = count;
}

std::size_t ThreadPool::MaxThreads() const {
  const std::scoped_lock lock(m_lock);
  return m_maxThreads;
}

void ThreadPool::Stop() {
  std::deque<Job> dropped;
  std::vector<std::thread> threads;
  m_stop.request_stop();
  {
    // Locking after the stop request means no worker can miss the wake-up between its check and
    // its wait. The joins need the lock free again.
    const std::scoped_lock lock(m_lock);
    dropped.swap(m_jobs);
    threads.swap(m_threads);
  }
  m_wake.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ThreadPool::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(m_lock);
      ++m_idleThreads;
      m_wake.wait(lock, [this] { return m_stop.stop_requested() || !m_jobs.empty(); });
      --m_idleThreads;
      if (m_stop.stop_requested()) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    Log::Guard([&] {
      try {
        job(m_stop.get_token());
      } catch (const std::exception& failure) {
        Uncaught::Notify(failure);
        throw;
      }
    });
  }
}
