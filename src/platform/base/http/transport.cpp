#include "platform/base/http/transport.h"

#include "platform/base/failure.h"
#include "platform/base/http/curl.h"
#include "platform/base/http/transfer.h"
#include "platform/base/log.h"

namespace Http {
namespace {

constexpr std::chrono::milliseconds kLongestSleep{60'000};

CURLM* NewMultiHandle() {
  // Never undone: a name look-up that was abandoned may outlive the transport.
  static const CURLcode initialised = Curl::global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = initialised == CURLE_OK ? Curl::multi_init() : nullptr;
  if (!multi) Fail("cannot start the HTTP transport");
  return multi;
}

}  // namespace

Transport::Transport() : m_multi(NewMultiHandle()), m_thread([this](std::stop_token stop) { Work(std::move(stop)); }) {}

Transport::~Transport() {
  Stop();
  Curl::multi_cleanup(m_multi);
}

void Transport::Start(std::shared_ptr<Exchange> exchange) {
  const std::scoped_lock lock(m_lock);
  if (m_stopped) return;
  m_waiting.push_back(std::move(exchange));
  Curl::multi_wakeup(m_multi);
}

void Transport::Cancel(Exchange& exchange) {
  exchange.m_cancelled = true;
  Curl::multi_wakeup(m_multi);
}

void Transport::Stop() {
  if (const std::scoped_lock lock(m_lock); std::exchange(m_stopped, true)) return;
  m_thread.request_stop();
  Curl::multi_wakeup(m_multi);
  m_thread.join();
  for (const auto& [handle, transfer] : m_transfers) Curl::multi_remove_handle(m_multi, handle);
  m_transfers.clear();
  m_waiting.clear();
}

void Transport::Work(std::stop_token stop) {
  while (!stop.stop_requested()) {
    Log::Guard([this] {
      Admit();
      int running = 0;
      Curl::multi_perform(m_multi, &running);
      Deliver();
      EndFinished();
      Curl::multi_poll(m_multi, nullptr, 0, EndCancelledAndOverdue(), nullptr);
    });
  }
}

void Transport::Admit() {
  std::vector<std::shared_ptr<Exchange>> exchanges;
  {
    const std::scoped_lock lock(m_lock);
    exchanges.swap(m_waiting);
  }
  for (auto& exchange : exchanges) {
    auto transfer = std::make_unique<Transfer>(std::move(exchange));
    if (const std::optional<Outcome> refusal = transfer->Prepare()) {
      Log::Guard([&] { transfer->GetExchange().OnEnd(*refusal); });
      continue;
    }
    CURL* handle = transfer->Handle();
    m_transfers.emplace(handle, std::move(transfer));
    const CURLMcode result = Curl::multi_add_handle(m_multi, handle);
    if (result != CURLM_OK) End(handle, {Status::Unknown, Curl::multi_strerror(result)});
  }
}

void Transport::Deliver() {
  for (auto next = m_transfers.begin(); next != m_transfers.end();) {
    Transfer& transfer = *next++->second;
    if (!transfer.Deliver()) End(transfer.Handle(), transfer.Conclude(CURLE_WRITE_ERROR));
  }
}

void Transport::EndFinished() {
  int left = 0;
  while (const CURLMsg* message = Curl::multi_info_read(m_multi, &left)) {
    End(message->easy_handle, m_transfers.at(message->easy_handle)->Conclude(message->data.result));
  }
}

int Transport::EndCancelledAndOverdue() {
  auto sleep = kLongestSleep;
  const auto now = Transfer::Clock::now();
  for (auto next = m_transfers.begin(); next != m_transfers.end();) {
    Transfer& transfer = *next++->second;
    if (transfer.GetExchange().m_cancelled) {
      End(transfer.Handle(), transfer.Failed(Status::Cancelled, "the request was cancelled"));
    } else if (transfer.Deadline() <= now) {
      End(transfer.Handle(), transfer.Failed(Status::Timeout, "the request timed out"));
    } else {
      sleep = std::min(sleep, std::chrono::ceil<std::chrono::milliseconds>(transfer.Deadline() - now));
    }
  }
  return static_cast<int>(sleep.count());
}

void Transport::End(void* handle, Outcome outcome) {
  Curl::multi_remove_handle(m_multi, handle);
  const auto ended = m_transfers.extract(handle);
  Log::Guard([&] { ended.mapped()->GetExchange().OnEnd(std::move(outcome)); });
}

}  // namespace Http
