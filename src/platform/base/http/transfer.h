#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "platform/base/http/exchange.h"

struct curl_slist;

namespace Http {

/// The transport's side of one exchange: its libcurl handle, the head of the answer so far and its deadline.
class Transfer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Transfer(std::shared_ptr<Exchange> exchange);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  /// Makes the handle ready, or tells why the request cannot be sent.
  std::optional<Outcome> Prepare();
  /// Gives the exchange the data that has come. False when it gives up, or has done so.
  bool Deliver();
  /// The outcome, once libcurl has finished with that result code.
  Outcome Conclude(int result) const;
  Outcome Failed(Status status, std::string text) const { return {status, std::move(text), m_answer}; }

  Exchange& GetExchange() const { return *m_exchange; }
  void* Handle() const { return m_handle; }
  Clock::time_point Deadline() const { return m_deadline; }

 private:
  void SetMethod(const Request& request);
  void Listen();
  void PostponeDeadline();
  void TakeHeader(std::string_view line);
  void EndHead();
  void TakeData(std::string_view data);

  /// The door between libcurl's C callbacks and a member that may throw.
  template <void (Transfer::*Member)(std::string_view)>
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer);
  static int NoteUpload(void* transfer, std::int64_t, std::int64_t, std::int64_t, std::int64_t uploaded);

  std::shared_ptr<Exchange> m_exchange;
  void* m_handle;
  curl_slist* m_headers = nullptr;
  std::array<char, 256> m_errorText{};
  Clock::time_point m_deadline;
  std::int64_t m_uploaded = 0;

  /// The head being read may yet turn out to be a redirect or an interim answer.
  Answer m_head;
  bool m_headHasLocation = false;
  Answer m_answer;
  /// libcurl hands the body over in small pieces, which would cost a download twice the time to write one by one.
  std::string m_gathered;
  /// Why a callback broke the transfer off.
  OptionalText m_refusal;
};

}  // namespace Http
