/*
 * Hands an exchange to the HTTP transport and shows its result once it has ended. Both sides share
 * the exchange, and its `done` flag separates writing the result from reading it.
 */
#include "platform/engine/device/web_download.h"

#include "platform/base/http/transport.h"
#include "platform/engine/scene/service.h"

namespace Engine {

struct WebDownload::Exchange final : Http::BufferedExchange {
  using BufferedExchange::BufferedExchange;

  void OnEnd(Http::Outcome outcome) override {
    body = TakeBody();
    error = std::move(outcome.text);
    // Must come last: whoever sees the flag set may read body and error at once, even from another
    // thread.
    done = true;
  }

  std::string body;
  std::string error;
  std::atomic<bool> done = false;
};

WebDownload::WebDownload(std::string url) : m_exchange(std::make_shared<Exchange>(Http::Request{std::move(url)})) {
  Service<Http::Transport>().Start(m_exchange);
}

WebDownload::~WebDownload() {
  // Looks for the transport without insisting on one, as it may already be gone when a download is
  // dropped.
  if (auto* transport = FindService<Http::Transport>(); transport && !IsDone()) transport->Cancel(*m_exchange);
}

bool WebDownload::IsDone() const { return m_exchange->done; }
std::string_view WebDownload::Error() const { return IsDone() ? m_exchange->error : std::string_view(); }
ByteView WebDownload::Data() const { return IsDone() ? AsBytes(m_exchange->body) : ByteView(); }

}  // namespace Engine
