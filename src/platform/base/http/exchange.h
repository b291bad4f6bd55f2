#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/text.h"

namespace Http {

struct Request {
  /// "http://" or "https://". Blanks and bytes beyond ASCII are escaped on the way out; a "%" is left alone.
  std::string url;
  std::string method = "GET";
  /// With a body the request is a POST, whatever `method` says.
  OptionalText body;
  std::string contentType;
  /// Asks for the bytes from this one to the end.
  std::optional<std::int64_t> rangeStart;
  /// Bounds the wait for the answer and any later stall, not the whole transfer. 0 or less sets no bound.
  int timeoutSeconds = 20;
};

/// The head of the final answer, after any redirects.
struct Answer {
  int status = 0;
  std::string reason;
  /// The headers as the server wrote them; empty when absent.
  std::string contentLength;
  std::string contentRange;
};

/// How an exchange ended. The positive numbers are the transport statuses that scripts see as `NativeCode`.
enum class Status {
  Refused = -3,  ///< The exchange itself gave up, by throwing.
  UnsupportedScheme = -2,
  BadUrl = -1,
  Success = 0,
  NameNotResolved = 1,
  ConnectFailed = 2,
  ReceiveFailed = 3,
  SendFailed = 4,
  Cancelled = 6,
  ErrorAnswer = 7,  ///< The answer's status is 400 or above.
  ClosedEarly = 8,
  Untrusted = 9,
  SecureChannelFailed = 10,
  ProtocolBroken = 11,
  Timeout = 14,
  ProxyNotResolved = 15,
  Unknown = 16,
};

struct Outcome {
  Status status = Status::Success;
  /// What went wrong; empty on success.
  std::string text;
  /// Its status is 0 when none came.
  Answer answer;
};

/// One request and the receiver of its answer. The transport calls it on its own thread, which all transfers share, so
/// it must not wait for anything. To give up, `OnAnswer` and `OnData` throw.
class Exchange {
 public:
  explicit Exchange(Request request) : m_request(std::move(request)) {}
  virtual ~Exchange() = default;

  const Request& GetRequest() const { return m_request; }

  /// Only for a status below 400.
  virtual void OnAnswer(const Answer&) {}
  virtual void OnData(ByteView data) = 0;
  /// Once and last, unless the transport is stopped first.
  virtual void OnEnd(Outcome outcome) = 0;

 private:
  friend class Transport;

  Request m_request;
  std::atomic<bool> m_cancelled = false;
};

/// An exchange that keeps the body in memory, up to a bound that no endless answer can pass.
///
/// It keeps the body in pieces while it comes: a text that doubles as it grows would, at the bound, take up to three
/// times the bound while it moves.
class BufferedExchange : public Exchange {
 public:
  static constexpr std::size_t kMaxBody = 256 << 20;

  using Exchange::Exchange;
  /// A body longer than the bound is a failure, and what came of it is dropped at once.
  void OnData(ByteView data) final;
  /// All that came, once it has all come; it leaves nothing behind.
  std::string TakeBody();
  bool WasTooLong() const { return m_tooLong; }

 private:
  static constexpr std::size_t kPieceBytes = 1 << 20;

  std::vector<std::string> m_pieces;
  std::size_t m_size = 0;
  bool m_tooLong = false;
};

}  // namespace Http
