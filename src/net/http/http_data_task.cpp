#include "net/http/http_data_task.h"

#include "net/http/http_run_loop_param.h"
#include "net/http/http_util.h"
#include "platform/base/http/transport.h"
#include "platform/base/text.h"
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
    // A body that is not UTF-8 has no text, and that alone is no error. Nor has one that went beyond the bound, which
    // is not the server's answer but the start of it.
    std::string body = TakeBody();
    OptionalText text = m_answered && !WasTooLong() && IsUtf8(body) ? OptionalText(std::move(body)) : std::nullopt;
    HttpRunLoopParam::SendDataTaskFinishMsg(std::move(m_task), {HttpUtil::GenHttpError(outcome), std::move(text)});
  }

  Ref<HttpDataTask> m_task;
  bool m_answered = false;
};

void HttpDataTask::Start(HttpRequest& request) {
  if (m_running) Fail("the data task is still running");
  m_rawRequest = &request;
  StartAttempt(HttpUtil::GenHttpWebRequest(request));
}

void HttpDataTask::StartAttempt(Http::Request request) {
  auto attempt = std::make_shared<Attempt>(std::move(request), this);
  Engine::Service<Http::Transport>().Start(std::move(attempt));
  m_running = true;
}

void HttpDataTask::OnAttemptEnd(OptionalText text, Ref<Error> error) {
  m_running = false;
  m_text = std::move(text);
  m_error = std::move(error);
  OnTaskFinish();
}

void HttpDataTask::OnTaskFinish() {
  if (m_running) return;
  // Taken first, because the callback may start the task again.
  const OptionalText text = std::exchange(m_text, std::nullopt);
  const Ref<Error> error = std::exchange(m_error, nullptr);
  if (const auto next = HttpUtil::NextAttempt(*m_rawRequest, error)) return StartAttempt(*next);
  m_onTaskFinish(this, text, error);
}

}  // namespace Zarn
