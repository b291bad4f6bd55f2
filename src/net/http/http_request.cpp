#include "net/http/http_request.h"

#include "platform/base/held_bytes.h"

namespace Zarn {

void HttpRequest::SetUrl(std::string url) {
  const GrowthWatch growth(*this);
  m_httpURL->Parse(std::move(url));
  m_joinedParams = 0;
}

void HttpRequest::AddParam(const OptionalText& key, const OptionalText& value) {
  if (!key || !value) return;
  m_mapParams.Add(*key, *value);
  Grew(StringMap::EntryBytes(*key, *value));
}

Ref<HttpURL> HttpRequest::GetFinalURL() {
  if (m_joinedParams == m_mapParams.Count()) return m_httpURL;
  const GrowthWatch growth(*this);

  std::string url = m_httpURL->m_url;
  std::string_view separator = !Contains(url, "?") ? "?" : url.ends_with('?') || url.ends_with('&') ? "" : "&";
  const auto& params = m_mapParams.Entries();
  for (const auto& [key, value] : std::ranges::subrange(std::next(params.begin(), m_joinedParams), params.end())) {
    url += fmt::format("{}{}={}", std::exchange(separator, "&"), key, value);
  }
  m_httpURL->Parse(std::move(url));
  m_joinedParams = m_mapParams.Count();
  return m_httpURL;
}

void HttpRequest::SetCandidateHosts(OptionalText hosts) {
  const GrowthWatch growth(*this);
  m_candidateHosts = std::move(hosts);
  if (!m_candidateHosts) return;
  const auto entries = Split(*m_candidateHosts, '#');
  m_candidateHostArray = {entries.begin(), entries.end()};
}

void HttpRequest::MoveNextCandidateHost() {
  if (m_nextCandidateHostIndex >= m_candidateHostArray.size()) {
    m_curCandiateURL = nullptr;
    return;
  }
  const GrowthWatch growth(*this);
  if (!m_curCandiateURL) m_curCandiateURL = New<HttpURL>();
  // Taken afresh, because the request may have got another URL or more parameters since the last move.
  m_curCandiateURL->Parse(GetFinalURL()->m_url);
  m_curCandiateURL->ReplaceHostWithPort(m_candidateHostArray[m_nextCandidateHostIndex++]);
}

std::size_t HttpRequest::HeldBytes() const {
  std::size_t bytes = m_httpURL->HeldBytes() + m_mapParams.HeldBytes() + HeldBytesOf(m_httpMethod) +
                      HeldBytesOf(m_httpBody) + HeldBytesOf(m_candidateHosts) + HeldBytesOf(m_candidateHostArray);
  return m_curCandiateURL ? bytes + sizeof(HttpURL) + m_curCandiateURL->HeldBytes() : bytes;
}

}  // namespace Zarn
