#pragma once

#include <vector>

#include "net/http/http_url.h"
#include "platform/base/collections.h"
#include "platform/base/text.h"

namespace Zarn {

/// One HTTP request as the scripts describe it, with the alternative hosts to fail over to.
/// A task reads it when it starts an attempt, and only on the main thread.
class HttpRequest : public Object {
  OBJECT(Object, "Zarn.HttpRequest");

  explicit HttpRequest(std::string url) { SetUrl(std::move(url)); }

  /// The parameters are kept, and will be joined to the new URL.
  void SetUrl(std::string url);
  /// Nothing is escaped. An absent key or value is ignored; a key that is there already is a failure.
  void AddParam(const OptionalText& key, const OptionalText& value);
  void SetPostMethod() { m_httpMethod = "POST"; }
  void SetGetMethod() { m_httpMethod = "GET"; }

  Ref<HttpURL> GetURL() const { return m_httpURL; }
  /// The same URL object, once the parameters that it still lacked have been joined to its query.
  Ref<HttpURL> GetFinalURL();

  /// Entries "host" or "host:port", separated by "#". An absent text leaves the former list in use.
  void SetCandidateHosts(OptionalText hosts);
  const OptionalText& CandidateHosts() const { return m_candidateHosts; }
  /// A request walks its list once.
  void MoveNextCandidateHost();
  /// The final URL on the current alternative host; null before the first move and once the list is used up.
  Ref<HttpURL> CurCandidateURL() const { return m_curCandiateURL; }

  /// Its URLs, parameters, hosts and body.
  std::size_t HeldBytes() const override;
  bool EndsQuietly() const override { return true; }

  /// Seconds. Bounds the wait for an answer and any later stall.
  int m_timeout = 20;
  std::string m_httpMethod = "GET";
  /// A request with a body, even an empty one, is a POST of JSON.
  OptionalText m_httpBody;

 private:
  const Ref<HttpURL> m_httpURL = New<HttpURL>();
  StringMap m_mapParams;
  std::size_t m_joinedParams = 0;

  OptionalText m_candidateHosts;
  std::vector<std::string> m_candidateHostArray;
  std::size_t m_nextCandidateHostIndex = 0;
  Ref<HttpURL> m_curCandiateURL;
};

}  // namespace Zarn
