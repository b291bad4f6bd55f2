/*
 * Runs URL parsing and request building through Lua and compares the strings that come back. A
 * request keeps its parameters apart from its address, so the tests change the address or the
 * hosts of a live request and ask for the final URL again.
 */
#include "rig/host_test.h"

using HttpRequestTest = HostTest;

TEST_F(HttpRequestTest, ReadsHostPortAndScheme) {
  Lua(R"(function parts(text)
           local url = Zarn.HttpURL.New()
           url:Parse(text)
           return table.concat({url.Host, url.Port, url.HostWithPort, tostring(url.IsHttps)}, "|")
         end)");
  const std::pair<std::string, std::string> cases[] = {{"http://h:8080/p", "h|8080|h:8080|false"},
                                                       {"https://h", "h||h|true"},
                                                       {"http://h?a=b:c", "h||h|false"},
                                                       {"http://[::1]:81/", "[::1]|81|[::1]:81|false"},
                                                       {"http://a/?next=https://b/c", "a||a|false"},
                                                       {"ftp://h/http://x", "|||false"}};
  for (const auto& [url, parts] : cases) EXPECT_EQ(Eval("parts('" + url + "')"), parts);
}

TEST_F(HttpRequestTest, JoinsEachParameterOnce) {
  Lua("request = Zarn.HttpRequest.New('') request:AddParam('b', '1 %') request:AddParam('a', '2') "
      "request:AddParam('n', nil)");
  const std::pair<std::string, std::string> cases[] = {
      {"http://h/p", "?"}, {"http://h/p?", ""}, {"http://h/p?x=1&", ""}, {"http://h/p?x=1", "&"}};
  for (const auto& [url, separator] : cases) {
    // The discarded call shows that asking twice appends nothing twice. Parameters come out
    // unescaped in the order they were added, without the nil one.
    Lua("request:SetUrl('" + url + "') request:GetFinalURL()");
    EXPECT_EQ(Eval("request:GetFinalURL().Url"), url + separator + "b=1 %&a=2");
  }
  Lua("request:AddParam('c', '3')");
  EXPECT_EQ(Eval("request:GetFinalURL().Url"), "http://h/p?x=1&b=1 %&a=2&c=3");
  EXPECT_THAT(LuaError("request:AddParam('c', '4')"), testing::HasSubstr("already"));
}

TEST_F(HttpRequestTest, CandidatesReplaceOnlyTheAuthority) {
  // Setting nil leaves the earlier hosts in place. An address without a scheme comes back
  // unchanged for both candidates, and the third move finds none.
  Lua(R"(for _, text in ipairs{"http://main:80/x?from=main:80", "main/x"} do
           local request = Zarn.HttpRequest.New(text)
           request.CandidateHosts = "alt1#alt2:81"
           request.CandidateHosts = nil
           for _ = 1, 3 do
             request:MoveNextCandidateHost()
             note(request:CurCandidateURL() and request:CurCandidateURL().Url)
           end
         end)");
  EXPECT_EQ(Notes(), "http://alt1/x?from=main:80; http://alt2:81/x?from=main:80; nil; main/x; main/x; nil");
}
