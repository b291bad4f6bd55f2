#include "net/http/http_url.h"

#include <optional>

#include "platform/base/held_bytes.h"

namespace Zarn {
namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

struct Authority {
  std::size_t start;
  std::size_t length;
};

std::optional<Authority> FindAuthority(std::string_view url) {
  if (!url.starts_with(kHttp) && !url.starts_with(kHttps)) return std::nullopt;
  const std::size_t start = url.starts_with(kHttp) ? kHttp.size() : kHttps.size();
  return Authority{start, std::min(url.find_first_of("/?#", start), url.size()) - start};
}

}  // namespace

void HttpURL::Parse(std::string url) {
  const GrowthWatch growth(*this);
  m_url = std::move(url);
  m_isHttps = m_url.starts_with(kHttps);
  const auto authority = FindAuthority(m_url);
  SetHostWithPort(authority ? m_url.substr(authority->start, authority->length) : "");
}

void HttpURL::ReplaceHostWithPort(std::string_view hostWithPort) {
  const auto authority = FindAuthority(m_url);
  if (!authority) return;
  const GrowthWatch growth(*this);
  SetHostWithPort(hostWithPort);
  if (m_port.empty()) m_hostWithPort = m_host;
  m_url.replace(authority->start, authority->length, m_hostWithPort);
}

void HttpURL::SetHostWithPort(std::string_view hostWithPort) {
  // The colons of an IPv6 address stand between brackets.
  const std::size_t colon = hostWithPort.find(':', hostWithPort.starts_with('[') ? hostWithPort.find(']') : 0);
  m_host = hostWithPort.substr(0, colon);
  m_port = colon == hostWithPort.npos ? "" : hostWithPort.substr(colon + 1);
  m_hostWithPort = hostWithPort;
}

std::size_t HttpURL::HeldBytes() const {
  return HeldBytesOf(m_url) + HeldBytesOf(m_host) + HeldBytesOf(m_hostWithPort) + HeldBytesOf(m_port);
}

}  // namespace Zarn
