#pragma once

#include "core/error.h"
#include "net/http/http_request.h"
#include "platform/base/callback.h"
#include "platform/base/http/exchange.h"

namespace Zarn {

/// Runs one request off the main thread and hands the scripts the whole body as text. Host-level failures move on to
/// the request's alternative hosts; the callback comes once per start, after the last attempt.
class HttpDataTask : public Object {
  OBJECT(Object, "Zarn.HttpDataTask");

  /// The text is the body byte for byte. It is absent when no answer came, or one with a status of 400 or above, or
  /// when the body is not valid UTF-8. The error is null on success.
  using OnDataTaskFinish =
      Callback<void(Ref<HttpDataTask>, OptionalText, Ref<Error>), "Zarn.HttpDataTask.OnDataTaskFinish">;

  /// A failure while an attempt runs. The task keeps itself alive until it has finished.
  void Start(HttpRequest& request);
  /// The step after an attempt: fails over, or raises the callback. Nothing happens while an attempt runs.
  void OnTaskFinish();

  OnDataTaskFinish m_onTaskFinish;

 private:
  friend class HttpRunLoopParam;
  class Attempt;

  void StartAttempt(Http::Request request);
  void OnAttemptEnd(OptionalText text, Ref<Error> error);

  Ref<HttpRequest> m_rawRequest;
  bool m_running = false;
  OptionalText m_text;
  Ref<Error> m_error;
};

}  // namespace Zarn
