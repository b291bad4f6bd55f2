#pragma once

#include "platform/base/ref.h"
#include "platform/base/text.h"

namespace Zarn {

/// What an asynchronous operation hands the scripts when it fails; on success they get nil.
class Error : public Object {
  OBJECT(Object, "Zarn.Error");

  Error() = default;
  Error(int domain, int code, int nativeCode, OptionalText description)
      : m_domain(domain), m_code(code), m_nativeCode(nativeCode), m_description(std::move(description)) {}

  bool EndsQuietly() const override { return true; }

  /// An `ErrorDomain`, or 0 where the producer names none.
  int m_domain = 0;
  /// An `ErrorCode`, an HTTP status or a native service's code. It has a meaning only together with the domain.
  int m_code = 0;
  /// The platform's own status number.
  int m_nativeCode = 0;
  OptionalText m_description;
};

struct ErrorDomain {
  static constexpr int Http = -1000;
  static constexpr int Unzip = -2000;
  static constexpr int Update = -3000;
  static constexpr int RPC = -4000;
  static constexpr int SDK = -5000;
};

struct ErrorCode {
  static constexpr int HttpBadUrl = -1000;
  static constexpr int HttpTimeout = -1001;
  static constexpr int HttpUnsupportURL = -1002;
  static constexpr int HttpCannotFindHost = -1003;
  static constexpr int HttpCannotConnectToHost = -1004;
  static constexpr int HttpNetworkConnectionLost = -1005;
  static constexpr int HttpDNSLookupFailed = -1006;
  static constexpr int HttpCannotParseResponse = -1017;
  static constexpr int HttpSecureConnectionFailed = -1200;
  static constexpr int HttpServerCertificateUntrusted = -1202;
  static constexpr int HttpOtherError = -1999;
  static constexpr int SDKAccountLoignFailed = -5000;
  static constexpr int SDKAccountBindingFailed = -5001;
  static constexpr int SDKRewardedAdFailedToLoad = -5003;
  static constexpr int SDKRewardedAdFailedToShow = -5004;
};

}  // namespace Zarn
