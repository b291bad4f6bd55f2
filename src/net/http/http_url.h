#pragma once

#include <string>

#include "platform/base/ref.h"

namespace Zarn {

/// A URL with the host, port and scheme read from it. Writing a field changes that field only.
class HttpURL : public Object {
  OBJECT(Object, "Zarn.HttpURL");

  /// A text that starts with neither "http://" nor "https://" has an empty host and port.
  void Parse(std::string url);
  /// Puts "host" or "host:port" in the place of the URL's own. A URL without a scheme stays as it is.
  void ReplaceHostWithPort(std::string_view hostWithPort);

  std::size_t HeldBytes() const override;
  bool EndsQuietly() const override { return true; }

  std::string m_url;
  std::string m_host;
  std::string m_hostWithPort;
  std::string m_port;
  /// Kept for the scripts; nothing depends on it.
  bool m_isIP = false;
  bool m_isHttps = false;

 private:
  void SetHostWithPort(std::string_view hostWithPort);
};

}  // namespace Zarn
