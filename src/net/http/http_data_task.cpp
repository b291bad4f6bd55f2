#include "net/http/http_data_task.h"

#include "core/runloop.h"
#include "net/http/http_util.h"
#include "platform/base/http/transport.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

/// Lives on the transport's thread, and leaves the task alone until its result has reached the main thread.
class HttpDataTask::Attempt final : public Http::BufferedExchange {
 public:
  Attempt(Http::Request request, Ref<HttpDataTask> task)
      : BufferedExchange(std::move(request)), m_task(std::move(task)) {}

 private:
  void OnAnswer(const Http::Answer&) override { m_answered = true; }

  void OnEnd(Http::Outcome outcome) override {
    Runloop::Add([task = std::move(m_task), text = m_answered ? OptionalText(std::move(body)) : std::nullopt,
                  error = HttpUtil::GenHttpError(outcome)]() mutable {
      task->m_running = false;
      task->m_text = std::move(text);
      task->m_error = error;
      task->OnTaskFinish();
    });
  }

  Ref<HttpDataTask> m_task;
  bool m_answered = false;
};

void HttpDataTask::Start(HttpRequest& request) {
  if (m_running) Fail("the data task is still running");
  m_rawRequest = &request;
  StartAttempt(*request.GetFinalURL());
}

void HttpDataTask::StartAttempt(const HttpURL& url) {
  auto attempt = std::make_shared<Attempt>(HttpUtil::GenWithHttpURL(*m_rawRequest, url), this);
  Engine::Service<Http::Transport>().Start(std::move(attempt));
  m_running = true;
}

void HttpDataTask::OnTaskFinish() {
  if (m_running) return;
  // Taken first, because the callback may start the task again.
  const OptionalText text = std::exchange(m_text, std::nullopt);
  const Ref<Error> error = std::exchange(m_error, nullptr);
  if (const Ref<HttpURL> next = HttpUtil::NextAttempt(*m_rawRequest, error)) return StartAttempt(*next);
  m_onTaskFinish(this, text, error);
}

}  // namespace Zarn
