#pragma once

#include <atomic>
#include <functional>
#include <stop_token>

#include "core/error.h"
#include "core/runloop.h"

namespace Zarn {

/// What a job on a pool thread tells the main thread.
class JobEvent : public RunloopObserver {
 public:
  void Reset() override;

  Ref<Error> m_error;
  int m_curCount = 0;
  int m_totalCount = 0;
  int m_eventType = 0;
};

/// A file job that can run on the thread pool, and reports its progress and its end through the run loop.
class ReportingJob : public Object {
 protected:
  enum class Stage { Progress, Finish };

  /// The finish event always follows, with an error of that domain when `work` fails. The job lives until then.
  /// `work` brings copies of what it needs, so that the scripts can do anything to the job meanwhile.
  void RunInBackground(int errorDomain, std::function<void(std::stop_token)> work);
  /// Posts an event when the percentage differs from the last one reported.
  void ReportProgress(int percent, int curCount, int totalCount);

 private:
  /// Called on the pool thread.
  virtual Ref<JobEvent> NewEvent(Stage stage) = 0;

  std::atomic<int> m_percent = 0;
};

}  // namespace Zarn
