#pragma once

#include "core/error.h"
#include "net/http/http_request.h"
#include "platform/base/http/exchange.h"

/// What the data task and the download task share: the way to the transport, and the way back from its failures.
namespace Zarn::HttpUtil {

/// The transport's request for `url`. One that cannot be sent comes back as the outcome of its exchange.
Http::Request GenWithHttpURL(const HttpRequest& request, const HttpURL& url);
/// The same for the request's final URL, and for that of its current alternative host.
Http::Request GenHttpWebRequest(HttpRequest& request);
Http::Request GenCandidateHttpWebRequest(const HttpRequest& request);

/// Null for a success.
Ref<Error> GenHttpError(const Http::Outcome& outcome);
/// An unresolved name, a failed send or a time-out: what another host may cure. False for null.
bool IsHostError(const Ref<Error>& error);

/// Moves the request to its next alternative host, as happens after every attempt, and gives what to send there;
/// nothing when the attempt that ended with `error` was the last.
std::optional<Http::Request> NextAttempt(HttpRequest& request, const Ref<Error>& error);

}  // namespace Zarn::HttpUtil
