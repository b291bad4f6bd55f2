#include "content/jobs/reporting_job.h"

#include "platform/base/thread_pool.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

void JobEvent::Reset() {
  m_error = nullptr;
  m_curCount = m_totalCount = m_eventType = 0;
}

void ReportingJob::RunInBackground(int errorDomain, std::function<void(std::stop_token)> work) {
  Engine::Service<ThreadPool>().Run(
      [errorDomain, work = std::move(work), job = Ref(this)](std::stop_token stop) mutable {
        Ref<Error> error;
        try {
          std::exchange(work, nullptr)(std::move(stop));
        } catch (const std::exception& failure) {
          error = New<Error>(errorDomain, -1, 0, failure.what());
        }
        // From here on only the event holds the job, which therefore ends on the main thread.
        Ref<JobEvent> event = std::exchange(job, nullptr)->NewEvent(Stage::Finish);
        event->m_error = std::move(error);
        Ref<RunloopObserver> item = std::exchange(event, nullptr);
        Runloop::Add(std::move(item));
      });
}

void ReportingJob::ReportProgress(int percent, int curCount, int totalCount) {
  if (m_percent.exchange(percent) == percent) return;
  const Ref<JobEvent> event = NewEvent(Stage::Progress);
  event->m_curCount = curCount;
  event->m_totalCount = totalCount;
  Runloop::Add(event);
}

}  // namespace Zarn
