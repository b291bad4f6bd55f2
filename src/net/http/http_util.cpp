#include "net/http/http_util.h"

namespace Zarn::HttpUtil {
namespace {

using enum Http::Status;

int CodeOf(const Http::Outcome& outcome) {
  switch (outcome.status) {
    case NameNotResolved:
    case ProxyNotResolved: return ErrorCode::HttpDNSLookupFailed;
    case ConnectFailed:
    case ReceiveFailed:
    case SendFailed:
    case ClosedEarly: return ErrorCode::HttpNetworkConnectionLost;
    case ErrorAnswer: return outcome.answer.status;
    case Untrusted: return ErrorCode::HttpServerCertificateUntrusted;
    case SecureChannelFailed: return ErrorCode::HttpSecureConnectionFailed;
    case ProtocolBroken: return ErrorCode::HttpCannotParseResponse;
    case Timeout: return ErrorCode::HttpTimeout;
    case Unknown: return 0;
    default: return ErrorCode::HttpOtherError;
  }
}

}  // namespace

Http::Request GenWithHttpURL(const HttpRequest& request, const HttpURL& url) {
  return {.url = url.m_url,
          .method = request.m_httpMethod,
          .body = request.m_httpBody,
          .contentType = request.m_httpBody ? "application/json;charset=UTF-8" : "",
          .timeoutSeconds = request.m_timeout};
}

Http::Request GenHttpWebRequest(HttpRequest& request) { return GenWithHttpURL(request, *request.GetFinalURL()); }

Http::Request GenCandidateHttpWebRequest(const HttpRequest& request) {
  return GenWithHttpURL(request, *request.CurCandidateURL());
}

Ref<Error> GenHttpError(const Http::Outcome& outcome) {
  switch (outcome.status) {
    case Success: return nullptr;
    case BadUrl: return New<Error>(ErrorDomain::Http, ErrorCode::HttpBadUrl, 0, outcome.text);
    case UnsupportedScheme: return New<Error>(ErrorDomain::Http, ErrorCode::HttpUnsupportURL, 0, outcome.text);
    case Refused: return New<Error>(0, -1, 0, outcome.text);
    default: return New<Error>(0, CodeOf(outcome), static_cast<int>(outcome.status), outcome.text);
  }
}

bool IsHostError(const Ref<Error>& error) {
  if (!error) return false;
  const int code = error->m_code;
  const auto status = static_cast<Http::Status>(error->m_nativeCode);
  return code == ErrorCode::HttpCannotFindHost || code == ErrorCode::HttpDNSLookupFailed ||
         code == ErrorCode::HttpCannotConnectToHost || status == SendFailed || status == Timeout;
}

std::optional<Http::Request> NextAttempt(HttpRequest& request, const Ref<Error>& error) {
  request.MoveNextCandidateHost();
  if (!request.CurCandidateURL() || !IsHostError(error)) return std::nullopt;
  return GenCandidateHttpWebRequest(request);
}

}  // namespace Zarn::HttpUtil
