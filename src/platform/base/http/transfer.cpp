#include "platform/base/http/transfer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/failure.h"
#include "platform/base/failure_text.h"
#include "platform/base/http/curl.h"
#include "platform/base/numbers.h"

namespace Http {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 50;
constexpr std::size_t kReadSize = 256 << 10;

bool IsLetters(std::string_view text) {
  return !text.empty() && std::ranges::all_of(AsBytes(text), [](int letter) { return std::isalpha(letter); });
}

// Escapes what cannot stand in a request line. The host is left for libcurl, which knows international names.
std::string Escape(std::string_view url, std::size_t hostStart) {
  const std::size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
  return std::string(url.substr(0, hostEnd)) + EscapedAddress(url.substr(hostEnd), "\"<>");
}

Status StatusOf(CURLcode result) {
  switch (result) {
    case CURLE_URL_MALFORMAT: return Status::BadUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:  // After a redirect, or an answer that is no HTTP at all.
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return Status::ProtocolBroken;
    case CURLE_COULDNT_RESOLVE_HOST: return Status::NameNotResolved;
    case CURLE_COULDNT_RESOLVE_PROXY: return Status::ProxyNotResolved;
    case CURLE_COULDNT_CONNECT: return Status::ConnectFailed;
    case CURLE_RECV_ERROR: return Status::ReceiveFailed;
    case CURLE_SEND_ERROR: return Status::SendFailed;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING: return Status::ClosedEarly;
    case CURLE_PEER_FAILED_VERIFICATION: return Status::Untrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE: return Status::SecureChannelFailed;
    case CURLE_OPERATION_TIMEDOUT: return Status::Timeout;
    default: return Status::Unknown;
  }
}

}  // namespace

Transfer::Transfer(std::shared_ptr<Exchange> exchange) : m_exchange(std::move(exchange)), m_handle(Curl::easy_init()) {}

Transfer::~Transfer() {
  Curl::easy_cleanup(m_handle);
  Curl::slist_free_all(m_headers);
}

std::optional<Outcome> Transfer::Prepare() {
  const Request& request = m_exchange->GetRequest();
  const std::string_view url = Trim(request.url);
  const std::size_t schemeEnd = url.find("://");
  const std::string scheme = ToLower(url.substr(0, schemeEnd));
  if (schemeEnd == url.npos || !IsLetters(scheme) || url.find('\0') != url.npos) {
    return Failed(Status::BadUrl, "the URL is malformed");
  }
  if (scheme != "http" && scheme != "https") {
    return Failed(Status::UnsupportedScheme, fmt::format("the scheme \"{}\" is not supported", scheme));
  }
  // libcurl would skip the extra slash and take the path for the host.
  if (url.substr(schemeEnd + 3).starts_with('/')) return Failed(Status::BadUrl, "the URL has no host");
  if (!request.body && !IsLetters(request.method)) return Failed(Status::Refused, "the HTTP method is malformed");
  if (!m_handle) return Failed(Status::Unknown, "there is no memory for the request");

  Curl::easy_setopt(m_handle, CURLOPT_URL, Escape(url, schemeEnd + 3).c_str());
  Curl::easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, kSchemes);
  Curl::easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  Curl::easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
  Curl::easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  Curl::easy_setopt(m_handle, CURLOPT_BUFFERSIZE, long{kReadSize});
  Curl::easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
  // Otherwise ending a transfer waits for its name look-up, and every other transfer with it.
  Curl::easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
  if (const char* authorities = std::getenv("SSL_CERT_FILE")) Curl::easy_setopt(m_handle, CURLOPT_CAINFO, authorities);
  if (request.rangeStart) Curl::easy_setopt(m_handle, CURLOPT_RANGE, fmt::format("{}-", *request.rangeStart).c_str());
  SetMethod(request);
  Listen();
  PostponeDeadline();
  return std::nullopt;
}

void Transfer::SetMethod(const Request& request) {
  const std::string method = ToLower(request.method);
  if (request.body || method == "post") {
    Curl::easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body ? request.body->size() : 0));
    Curl::easy_setopt(m_handle, CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
    // A header without a value takes libcurl's own away.
    m_headers = Curl::slist_append(m_headers, ("Content-Type: " + request.contentType).c_str());
    m_headers = Curl::slist_append(m_headers, "Expect:");
    Curl::easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
  } else if (method == "head") {
    Curl::easy_setopt(m_handle, CURLOPT_NOBODY, 1L);
  } else if (method != "get") {
    Curl::easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
}

void Transfer::Listen() {
  static_assert(sizeof m_errorText >= CURL_ERROR_SIZE);
  Curl::easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_errorText.data());
  Curl::easy_setopt(m_handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  Curl::easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeader>);
  Curl::easy_setopt(m_handle, CURLOPT_HEADERDATA, this);
  Curl::easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeData>);
  Curl::easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
  Curl::easy_setopt(m_handle, CURLOPT_XFERINFOFUNCTION, &NoteUpload);
  Curl::easy_setopt(m_handle, CURLOPT_XFERINFODATA, this);
  Curl::easy_setopt(m_handle, CURLOPT_NOPROGRESS, 0L);
}

void Transfer::PostponeDeadline() {
  const std::chrono::seconds timeout(m_exchange->GetRequest().timeoutSeconds);
  m_deadline = timeout.count() > 0 ? Clock::now() + timeout : Clock::time_point::max();
}

template <void (Transfer::*Member)(std::string_view)>
std::size_t Transfer::Receive(char* data, std::size_t, std::size_t size, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  try {
    (self.*Member)({data, size});
    return size;
  } catch (const std::exception& failure) {
    self.m_refusal = failure.what();
    return CURL_WRITEFUNC_ERROR;
  }
}

int Transfer::NoteUpload(void* transfer, std::int64_t, std::int64_t, std::int64_t, std::int64_t uploaded) {
  auto& self = *static_cast<Transfer*>(transfer);
  if (std::exchange(self.m_uploaded, uploaded) != uploaded) self.PostponeDeadline();
  return 0;
}

void Transfer::TakeHeader(std::string_view line) {
  if (m_answer.status != 0) return;  // A trailer.
  line = Trim(line);
  if (line.empty()) return EndHead();
  if (line.starts_with("HTTP/")) {
    const std::string_view rest = Trim(line.substr(std::min(line.find(' '), line.size())));
    const std::string_view code = rest.substr(0, 3);
    m_head = {.status = ParseInt(code).value_or(0), .reason = std::string(Trim(rest.substr(code.size())))};
    m_headHasLocation = false;
  } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
    const std::string name = ToLower(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (name == "content-length") m_head.contentLength = value;
    if (name == "content-range") m_head.contentRange = value;
    if (name == "location" && !value.empty()) m_headHasLocation = true;
  }
}

void Transfer::EndHead() {
  if (m_head.status < 200 || (m_head.status / 100 == 3 && m_headHasLocation)) return;
  m_answer = m_head;
  if (m_answer.status >= 400)
    Fail("the server answered {}", Trim(fmt::format("{} {}", m_answer.status, m_answer.reason)));
  PostponeDeadline();
  m_exchange->OnAnswer(m_answer);
}

void Transfer::TakeData(std::string_view data) {
  if (m_answer.status == 0) Fail("the answer has no valid status");
  PostponeDeadline();
  m_gathered += data;
  if (m_gathered.size() >= kReadSize) Deliver();
}

bool Transfer::Deliver() {
  if (!m_refusal && !m_gathered.empty()) m_refusal = FailureText([this] { m_exchange->OnData(AsBytes(m_gathered)); });
  m_gathered.clear();
  return !m_refusal;
}

Outcome Transfer::Conclude(int result) const {
  if (m_refusal) {
    const int status = m_answer.status;
    return Failed(status == 0     ? Status::ProtocolBroken
                  : status >= 400 ? Status::ErrorAnswer
                                  : Status::Refused,
                  *m_refusal);
  }
  if (const auto code = static_cast<CURLcode>(result); code != CURLE_OK) {
    return Failed(StatusOf(code), m_errorText[0] ? m_errorText.data() : Curl::easy_strerror(code));
  }
  if (m_answer.status == 0) return Failed(Status::ClosedEarly, "the connection closed before the answer was whole");
  return {.answer = m_answer};
}

}  // namespace Http
