/*
 * Plays the server by hand and checks what the script client hears, sends and logs. Callbacks
 * count into `heard` and leave a note; `Await` steps frames until enough have come, then takes the
 * notes and resets the count. The network moves on its own while callbacks wait for frames, so a
 * test can let traffic arrive before any callback runs. A null from `peer.Receive()` means that
 * the client has closed the link.
 */
#include "platform/base/cipher.h"
#include "platform/base/compression.h"
#include "platform/packages/server_client/binary_form.h"
#include "rig/host_test.h"
#include "rig/scripted_peer.h"
#include "rpc_server.h"

namespace {

using namespace Wire;
using testing::HasSubstr;

constexpr char kKey[] = "0123456789abcdef";

/// A client whose callbacks note what they are given.
class RPCClientTest : public HostTest {
 protected:
  void SetUp() override {
    Lua(R"(
      heard = 0
      local function hear(...) heard = heard + 1 note(...) end
      client = Zarn.RPCClient.New()
      client.ConnectTimeout = 1e6 -- waiting for the network takes any number of frames
      client.OnConnectResultCallback = function(ok) hear("connect", ok) end
      client.OnDisconnectCallback = function() hear("disconnect", client.IsDisconnect) end
      client.OnLoginResultCallback = function(ok, data) hear("result", ok, data.Cmd, data.ErrorCode, data.ErrorMessage) end
      client.OnOneRPCDataFinishCallback = function(data) last = data hear(data.Cmd) end
      function send(command, parameters)
        local data = Zarn.RPCData.New()
        data.Cmd = command
        data:FromTable(parameters)
        client:SendData(data)
        return data
      end)");
  }

  void Dial(int port) { Lua(fmt::format("client:Connect('127.0.0.1', {})", port)); }

  // Returns with the client connected and its connect note already taken. With a resume time above
  // zero a lost link is retried; with zero a hang-up ends the session at once.
  void ConnectToPeer(int resumeMillis = 0) {
    Dial(peer.Port());
    peer.Accept();
    peer.Welcome("token", resumeMillis);
    EXPECT_EQ(Await(1), "connect true");
  }

  /// The notes of the next `count` callbacks.
  std::string Await(int count) {
    // Callbacks beyond `count` that come in the same frame are noted too and show up in the
    // returned text.
    StepUntil(fmt::format("heard >= {}", count));
    Lua("heard = 0");
    return Notes();
  }

  ScriptedPeer peer;
};

TEST_F(RPCClientTest, LogsInToTheSampleServerAndIsEchoedInEveryWrapping) {
  const Sample::RpcServer server(0, kKey);
  Dial(server.Port());
  // Both logins are made before any frame has reported the connection. The refused one gives only
  // a result, while the accepted one passes through the data callback first, as `login`.
  Lua("client:Login('', 'hunter2', 'z', Zarn.RPCData.New()) client:Login('ann', 'hunter2', 'z', Zarn.RPCData.New())");
  EXPECT_EQ(Await(4), "connect true; result false loginError 1 the user name is empty; login; result true login 0 nil");
  EXPECT_EQ(Eval("last:ToTable().name, client.IsConnected"), "ann true");

  for (const char* key : {"", kKey}) {
    for (const bool compress : {false, true}) {
      Lua(fmt::format("Zarn.RPCClient.aesKey = '{}' send('echo', {{ lz4 = {}, list = {{ 4, 'x' }} }})", key, compress));
      EXPECT_EQ(Await(1), "echo");
      EXPECT_EQ(Eval("unpack(last:ToTable().list)"), "4 x");
    }
  }
  EXPECT_EQ(log.Take("hunter2") + log.Take(kKey), 0);
}

TEST_F(RPCClientTest, TheWrapperIsEncryptedFirstAndCompressedSecond) {
  Lua("send('early', {})");
  EXPECT_EQ(log.Take("The game server client is null"), 1);
  ConnectToPeer();
  // With no key set, asking for encryption raises an error and does not fall back to plain data.
  EXPECT_THAT(LuaError("send('keyless', { aes = true })"), HasSubstr("key"));

  Lua(fmt::format("Zarn.RPCClient.aesKey = '{}' sent = send('buy', {{ lz4 = true }})", kKey));
  const auto wrapper = peer.Receive()->Get<Ref<WireObject>>("params");
  EXPECT_THAT(wrapper->Keys(), testing::ElementsAre("lz4", "aes", "compress"));
  // Unwrapping goes in reverse: decompress, then decrypt. The `lz4` flag is found both beside the
  // payload and in the plain data.
  const Bytes plain = Cipher::DecryptAes(Compression::DecompressLz4(wrapper->Get<Bytes>("compress")), AsBytes(kKey));
  EXPECT_EQ(FromBinary(plain)->ToJson(), R"({"lz4":true})");
  // Sending puts the wrapper in the place of the request's own data.
  EXPECT_EQ(Eval("sent.SendData:ToJson()"), wrapper->ToJson());
}

TEST_F(RPCClientTest, ReportsARefusalATimeOutAndALateAnswer) {
  ScriptedPeer closed;
  closed.StopListening();
  Dial(closed.Port());
  EXPECT_EQ(Await(1), "connect false");
  EXPECT_THAT(LuaError("client:Connect('127.0.0.1', 65536)"), HasSubstr("port"));

  // The answer is queued before any frame passes, so the time-out cannot come first.
  Lua("client.ConnectTimeout = 1  Engine.Time.timeScale = 0");
  Dial(peer.Port());
  peer.Accept();
  peer.Welcome();
  Lua("send('opened', {})");
  peer.Receive();
  Step(60);
  EXPECT_EQ(Await(1), "connect true");
  Dial(peer.Port());
  EXPECT_FALSE(peer.Receive()) << "the replaced connection is closed";
  // The limit of one second runs out between 45 and 55 frames. It does so with timeScale at 0, so
  // it is not measured in scaled time.
  Step(45);
  EXPECT_EQ(Notes(), "");
  Step(10);
  EXPECT_EQ(Await(1), "connect false");
  // The attempt outlives its time-out: a late welcome still gives `connect true`.
  peer.Accept();
  peer.Welcome();
  EXPECT_EQ(Await(1), "connect true");
}

TEST_F(RPCClientTest, EverythingQueuedArrivesInOneFifthFrameInOrder) {
  ConnectToPeer();
  Lua("count = 0 client.OnOneRPCDataFinishCallback = function(d) count = count + 1 assert(d.Cmd == tostring(count)) "
      "end");
  for (int i = 1; i <= 10000; ++i) peer.Respond(std::to_string(i));
  peer.HangUp();
  // The connect callback came on a delivery frame, so the next delivery is five frames on. It
  // takes the whole queue, and the hang-up behind the responses costs none of them.
  Step(4);
  EXPECT_EQ(Eval("count"), "0");
  Step();
  EXPECT_EQ(Eval("count"), "10000");
}

TEST_F(RPCClientTest, BadFramesAreLoggedAndThoseBehindThemArrive) {
  ConnectToPeer();
  const auto bomb = New<WireObject>();
  bomb->Put("lz4", true);
  // Equal bytes pack very small, so the limit has to be held against the unpacked size, here one
  // byte too many.
  bomb->Put("compress", Compression::CompressLz4(Bytes(kMaxSize + 1)));
  peer.Respond("bomb", bomb);
  peer.Send(Bytes{99, 0, 0, 0, 0, 7, 0, 0, 0, 1, 5, 7, 0, 0, 0, 0});
  peer.Send(FrameType::PublicMessage, {{"sender", "bob"}, {"message", "hi"}});
  peer.Respond("good");
  peer.Send(Bytes{7, 0, 0, 0, 9, 1});
  peer.HangUp();
  // Only `good` reaches a callback: neither the damaged frames nor the public message leave a
  // note.
  EXPECT_EQ(Await(2), "good; disconnect true");
  for (const char* text : {"\"bomb\" cannot be unpacked", "type 99", "cut short", "data is null", "inside a frame"}) {
    EXPECT_EQ(log.Take(text), 1) << text;
  }

  // The server would keep the session for 60000 ms, yet a length beyond the limit ends it for good
  // and no resumption is tried.
  ConnectToPeer(60000);
  peer.Send(Bytes{7, 255, 255, 255, 255});
  EXPECT_EQ(Await(1), "disconnect true");
  EXPECT_EQ(log.Take("beyond the limit"), 1);
  Lua("send('late', {})");
  EXPECT_EQ(log.Take("a request was dropped"), 1);
}

TEST_F(RPCClientTest, ADroppedLinkIsResumedWhileTheServerKnowsTheSession) {
  ConnectToPeer(60000);
  peer.HangUp();
  EXPECT_EQ(Await(1), "disconnect false");
  // Sent while the link is down, this waits for the welcome that confirms the same token. Further
  // down, a welcome with another token means that the session is lost, and the client gives up.
  Lua("send('waited', {})");
  EXPECT_EQ(peer.Accept()->Get<std::string>("session"), "token");
  peer.Welcome("token", 60000);
  EXPECT_EQ(peer.Receive()->Get<std::string>("cmd"), "waited");
  EXPECT_EQ(Await(1), "disconnect false");

  peer.HangUp();
  peer.Accept();
  peer.Welcome("another");
  StepUntil("client.IsDisconnect");
}

TEST_F(RPCClientTest, AServerThatDiesMidRequestIsGivenUp) {
  ConnectToPeer(300);
  Lua("send('unanswered', {})");
  peer.Receive();
  peer.StopListening();
  peer.HangUp();
  StepUntil("client.IsDisconnect");
  // `Await` reset the count after the connect, so both callbacks counted here came later.
  EXPECT_EQ(Eval("heard"), "2");
}

TEST_F(RPCClientTest, NeitherDirectionPilesUpWithoutBound) {
  ConnectToPeer();
  // The peer reads nothing, so 40 requests of 8 MiB would leave 320 MiB waiting; the error has to
  // stop the loop before that.
  EXPECT_THAT(LuaError(R"(local text = ("x"):rep(2 ^ 23) for _ = 1, 40 do send("unread", { list = { text } }) end)"),
              HasSubstr("too much is waiting"));

  // While no frame takes the responses, the client stops reading and the server has to wait.
  const Bytes response = EncodeFrame(FrameType::Response, {{"cmd", "flood"}, {"unused", Bytes(1 << 20)}});
  EXPECT_LT(peer.SendUntilRefused(response, 200), 200);
}

TEST_F(RPCClientTest, TheCollectorWeighsAResponseByAllThatItHolds) {
  ConnectToPeer();
  // A script that keeps none of them, and makes too little of its own to wake the collector.
  Lua(R"(received, live = 0, setmetatable({}, { __mode = "v" })
         client.OnOneRPCDataFinishCallback = function(data) received = received + 1 live[received] = data end)");
  constexpr int kResponses = 12;
  for (int i = 0; i < kResponses; ++i) {
    const auto parameters = New<WireObject>();
    parameters->Put("blob", Bytes(4 << 20));
    peer.Respond("large", parameters);
  }
  StepUntil(fmt::format("received == {}", kResponses));
  // The table holds its values weakly, so this counts the responses not yet collected: at most 2
  // of 12, or 8 of 48 MiB.
  EXPECT_LE(Number("(function() local n = 0 for _ in pairs(live) do n = n + 1 end return n end)()"), 2);
}

// A connection that nothing listens to any more would stay open for nothing.
TEST_F(RPCClientTest, ConnectingAgainClosesTheFormerConnectionWithoutACallback) {
  ConnectToPeer();
  ScriptedPeer second;
  Dial(second.Port());
  EXPECT_FALSE(peer.Receive()) << "the client has closed the former link";
  second.Accept();
  second.Welcome();
  EXPECT_EQ(Await(1), "connect true");
  Lua("send('hello', {})");
  EXPECT_EQ(second.Receive()->Get<std::string>("cmd"), "hello");
  // Ten frames span two deliveries, enough for a stray disconnect callback to show.
  Step(10);
  EXPECT_EQ(Notes(), "");
}

TEST_F(RPCClientTest, ACallbackMayFailOrDestroyItsClientAndConnectAgain) {
  ConnectToPeer();
  Lua(fmt::format(R"(client.OnOneRPCDataFinishCallback = function(data)
                       assert(data.Cmd ~= "fail", "boom")
                       note(data.Cmd)
                       client:Destory()
                       client:Connect("127.0.0.1", {})
                     end)",
                  peer.Port()));
  // The error in the first callback does not hold up the second. That one destroys the client, so
  // `unheard`, which belongs to the old connection, is dropped.
  for (const char* command : {"fail", "destroy", "unheard"}) peer.Respond(command);
  peer.HangUp();
  Step(5);
  peer.Accept();
  peer.Welcome();
  EXPECT_EQ(Await(1), "destroy; connect true");
  EXPECT_EQ(log.Take("boom"), 1);

  // Requests sent before the destruction still go out: both arrive, and only then is the link
  // closed.
  Lua("send('one', {}) send('two', {}) client:Destory()");
  peer.Receive();
  EXPECT_EQ(peer.Receive()->Get<std::string>("cmd"), "two");
  EXPECT_FALSE(peer.Receive());
}

TEST_F(RPCClientTest, AClientThatNobodyHoldsOutlivesTheOneItReplacesUntilTheQuit) {
  Lua(fmt::format(R"(local newer = Zarn.RPCClient.New()
                     newer.ConnectTimeout = 1e6
                     newer.OnConnectResultCallback = function(ok) connected = ok end
                     newer:Connect("127.0.0.1", {}))",
                  peer.Port()));
  // No script variable holds the newer client, whose connection is still unanswered. It has to
  // survive both this collection and the end of the older client.
  Lua("client:Destory() collectgarbage()");
  Step(2);
  peer.Accept();
  peer.Welcome();
  StepUntil("connected");

  Dial(peer.Port());
  peer.Accept();
  application.reset();
  EXPECT_FALSE(peer.Receive());
}

}  // namespace
