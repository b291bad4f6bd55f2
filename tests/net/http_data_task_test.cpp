/*
 * Runs HTTP data tasks from Lua against scripted servers and nginx, and compares what the finish
 * callback receives. Fetch is the path for nearly all tests: it builds a request, lets a snippet
 * adjust it, starts the task and steps until the callback has set `done`. Results are one string,
 * so "nil 0 404 7" means no text, domain 0, code 404 and native code 7, while a lone text means
 * success.
 */
#include <filesystem>

#include "platform/base/http/exchange.h"
#include "platform/base/text.h"
#include "rig/host_test.h"
#include "rig/web_servers.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Then = ScriptedServer::Then;

class HttpDataTaskTest : public HostTest {
 protected:
  // `done` is cleared before Start, or the true left by the previous fetch would end the next wait
  // at once.
  HttpDataTaskTest() {
    Lua(R"(function fetch(request)
             local task = Zarn.HttpDataTask.New()
             task.OnTaskFinishCallback = function(_, text, err)
               if err then note(text, err.Domain, err.Code, err.NativeCode) else note(text) end
               done = true
             end
             done = false
             task:Start(request)
             return task
           end)");
  }

  /// The text; after a failure also the error's domain, code and native code.
  std::string Fetch(const std::string& url, std::string_view setUp = "") {
    Lua(fmt::format("request = Zarn.HttpRequest.New('{}') {} fetch(request) collectgarbage()", url, setUp));
    StepUntil("done");
    return Notes();
  }

  ScriptedServer server;
};

TEST_F(HttpDataTaskTest, FollowsRedirectsToTheWebOnlyAndVerifiesCertificates) {
  folder.Write("web/a b.txt", "héllo");
  const Nginx nginx(folder / "web", R"(location /moved { return 302 /a%20b.txt; }
                                       location /local { return 302 file:///etc/passwd; }
                                       location /loop { return 302 /loop; }
                                       location /uses { return 200 $connection_requests; })");
  EXPECT_EQ(Fetch(nginx.Url("/a b.txt")), "héllo");
  // nginx counts the requests on one connection, and the fetch before this one was the first.
  EXPECT_EQ(Fetch(nginx.Url("/uses")), "2") << "the connection is kept alive";
  EXPECT_EQ(Fetch(nginx.Url("/moved")), "héllo");
  EXPECT_EQ(Fetch(nginx.Url("/absent")), "nil 0 404 7");
  // A redirect to a file address fails with the same codes as one that never ends.
  EXPECT_EQ(Fetch(nginx.Url("/local")), "nil 0 -1017 11");
  EXPECT_EQ(Fetch(nginx.Url("/loop")), "nil 0 -1017 11");
  EXPECT_EQ(Fetch(nginx.SecureUrl("/moved")), "nil 0 -1202 9");

  setenv("SSL_CERT_FILE", nginx.Certificate().c_str(), 1);
  EXPECT_EQ(Fetch(nginx.SecureUrl("/moved")), "héllo");
  EXPECT_EQ(Fetch(ReplaceAll(nginx.SecureUrl("/moved"), "127.0.0.1", "localhost")), "nil 0 -1202 9");
  unsetenv("SSL_CERT_FILE");
}

TEST_F(HttpDataTaskTest, SendsMethodsAndBodies) {
  for (int i = 0; i < 3; ++i) server.Reply("200 OK", {"Content-Length: 0"});
  // A body without a method makes a POST. In the parameter %41 is kept as already encoded, whereas
  // the lone percent sign becomes %25.
  EXPECT_EQ(Fetch(server.Url("/p"), "request.HttpBody = '{\"é\":1}' request:AddParam('q', '%41 é 100%')"), "");
  Fetch(server.Url(), "request.HttpBody = ''");
  Fetch(server.Url(), "request.HttpMethod = 'DELETE'");
  // A method with spaces and a line break would alter the request line. It fails before anything
  // is sent, so the server lists three requests after four fetches.
  EXPECT_EQ(Fetch(server.Url(), "request.HttpMethod = 'GET /other HTTP/1.1\\r\\nX:'"), "nil 0 -1 0");
  EXPECT_THAT(server.Requests(),
              ElementsAre(AllOf(StartsWith("POST /p?q=%41%20%C3%A9%20100%25 "), EndsWith("{\"é\":1}"),
                                HasSubstr("Content-Type: application/json;charset=UTF-8\r\n")),
                          AllOf(StartsWith("POST "), HasSubstr("Content-Length: 0\r\n")), StartsWith("DELETE ")));
}

TEST_F(HttpDataTaskTest, ClassifiesFailures) {
  EXPECT_EQ(Fetch("file:///etc/passwd"), "nil -1000 -1002 0");
  for (const char* url : {"", "h/x", "http:///x", "http://h:port/"}) EXPECT_EQ(Fetch(url), "nil -1000 -1000 0") << url;
  EXPECT_EQ(Fetch(fmt::format("http://127.0.0.1:{}/", FreePort())), "nil 0 -1005 2");
  // A name too long for the resolver to ask anyone about.
  EXPECT_EQ(Fetch("http://" + std::string(70, 'x') + ".invalid/"), "nil 0 -1006 1");
  // Nine bytes are promised and four come, so the callback gets both the partial text and an
  // error.
  server.Reply("200 OK", {"Content-Length: 9"}, "half");
  EXPECT_EQ(Fetch(server.Url()), "half 0 -1005 8");
  server.ReplyRaw({"this is no HTTP\r\n\r\n"});
  EXPECT_EQ(Fetch(server.Url()), "nil 0 -1017 11");
  server.ReplyRaw({"HTTP/1.1 200 OK\r\nContent-"});
  EXPECT_EQ(Fetch(server.Url()), "nil 0 -1005 8");
}

TEST_F(HttpDataTaskTest, ABodyThatIsNotUtf8HasNoTextAndIsNoError) {
  // A stray FF, a cut sequence, an overlong one, a surrogate, and a code point just above
  // U+10FFFF, which is the last one allowed.
  for (const char* body : {"ab\xFF\xFE", "ab\xC3", "a\xC0\xAF", "a\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    server.Reply("200 OK", {}, body);
    EXPECT_EQ(Fetch(server.Url()), "nil") << body;
  }
  // A byte-order mark, U+FFFD itself and the longest sequences pass untouched.
  for (const char* body : {"\xEF\xBB\xBFhé", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"}) {
    server.Reply("200 OK", {}, body);
    EXPECT_EQ(Fetch(server.Url()), body);
  }
}

TEST_F(HttpDataTaskTest, FailsOverOnTimeOutsButNotOnRefusals) {
  ScriptedServer spare;
  spare.Reply("200 OK", {}, "from the spare");
  const std::string hosts = fmt::format("request.Timeout = 1 request.CandidateHosts = '{}'", spare.HostWithPort());
  // A refused connection is final although a spare is named. The single request that the spare
  // lists at the end proves that this fetch did not reach it.
  EXPECT_EQ(Fetch(fmt::format("http://127.0.0.1:{}/", FreePort()), hosts), "nil 0 -1005 2");
  // No reply is scripted here, so the request runs into its one second and goes to the spare with
  // path and query unchanged.
  EXPECT_EQ(Fetch(server.Url("/x?y"), hosts), "from the spare");
  EXPECT_THAT(spare.Requests(), ElementsAre(StartsWith("GET /x?y ")));
}

TEST_F(HttpDataTaskTest, TheTimeOutBoundsStallsNotTheWholeAnswer) {
  server.ReplyRaw({"HTTP/1.1 200 OK\r\n\r\n", "a", "b", "c", "d", "e"}, Then::Stall);
  // The pieces received before the stall are handed over together with the timeout error.
  EXPECT_EQ(Fetch(server.Url(), "request.Timeout = 1"), "abcde 0 -1001 14");
}

TEST_F(HttpDataTaskTest, ATimeOutOfNoSecondsSetsNoBound) {
  server.ReplyRaw({"HTTP/1.1 200 OK\r\n\r\n", "a", "b"});
  EXPECT_EQ(Fetch(server.Url(), "request.Timeout = 0"), "ab");
}

TEST_F(HttpDataTaskTest, StalledTransfersHoldUpNeitherOthersNorTheQuit) {
  Lua(fmt::format("for _ = 1, 20 do request = Zarn.HttpRequest.New('{}') request.Timeout = 0 task = fetch(request) end",
                  server.Url()));
  EXPECT_THAT(LuaError("task:Start(request)"), HasSubstr("still running"));
  // All twenty must be in flight together. The reply is scripted only afterwards, so that it goes
  // to the next request and not to one of these.
  StepUntil([&] { return server.Requests().size() == 20; });
  server.Reply("200 OK", {}, "prompt");
  EXPECT_EQ(Fetch(server.Url()), "prompt");
  // Destroys the application while the twenty transfers are still open, which must not wait for
  // them.
  application.reset();
}

}  // namespace

TEST_F(HttpDataTaskTest, KeepsABodyWholeUpToItsBoundAndNothingOfOneBeyond) {
  std::string content;
  // 7 << 19 is 3,670,016 bytes. Numbered lines make a lost, repeated or swapped piece show up in
  // the comparison.
  for (int line = 0; content.size() < (7 << 19); ++line) content += fmt::format("line {}\n", line);
  folder.Write("web/whole.txt", content);
  folder.Write("web/endless.txt", "");
  // One byte above the bound, made by resizing so that no content has to be written. Unlike a
  // broken transfer, this failure delivers no partial text.
  std::filesystem::resize_file(folder / "web/endless.txt", Http::BufferedExchange::kMaxBody + 1);
  const Nginx nginx(folder / "web");
  EXPECT_EQ(Fetch(nginx.Url("/whole.txt")), content);
  EXPECT_EQ(Fetch(nginx.Url("/endless.txt")), "nil 0 -1 0");
}
