/*
 * The first test takes a table of a thousand records through the binary form and back, and
 * compares that with cjson doing the same. The second connects a script's client to a scripted
 * peer on the same machine and measures the peak memory while large responses arrive that the
 * script does not keep.
 */
#include <thread>

#include "bench.h"
#include "net/rpc/rpc_data.h"
#include "platform/bridge/bridge.h"
#include "platform/packages/server_client/binary_form.h"
#include "rig/process_measures.h"
#include "rig/scripted_peer.h"

TEST_F(HostTest, RpcPayload) {
  // `response` is local and lives on in the functions that use it, so both formats work on the
  // same table. The asserts make sure that a round trip kept all the records.
  Lua(R"(
    local cjson = require("cjson")
    local heroes = {}
    for i = 1, 1000 do
      heroes[i] = { id = 100000 + i, name = "hero " .. i, level = i % 90, locked = i % 3 == 0, skills = { i, 2, 30 } }
    end
    local response = { code = 0, heroes = heroes }
    function fill(data) data:FromTable(response) end
    function read(data) assert(#data:ToTable().heroes == 1000) end
    function json() assert(#cjson.decode(cjson.encode(response)).heroes == 1000) end)");

  Bridge::State& state = Bridge::State::Get();
  const auto data = New<Zarn::RPCData>();
  const auto wire = [&] {
    for (int i = 0; i < 50; ++i) {
      state.GetFunction("fill").Call(data);
      // What was sent is encoded, decoded and put back as what was received, so no socket takes
      // part in the timing.
      data->m_recvData = Wire::FromBinary(Wire::ToBinary(*data->m_sendData));
      state.GetFunction("read").Call(data);
    }
  };
  const auto json = [&] {
    for (int i = 0; i < 50; ++i) state.GetFunction("json").Call();
  };
  ReportAtMost("table to binary form to table / cjson encode and decode, 1,000 records", TimeRatio(wire, json), 1);
}

namespace {

/// A script that counts the responses of a game server and keeps none of them.
class ResponseBench : public HostTest {
 protected:
  ResponseBench() {
    Lua(fmt::format(R"(received = 0
                       client = Zarn.RPCClient.New()
                       client.ConnectTimeout = 1e6
                       client.OnConnectResultCallback = function(ok) connected = ok end
                       client.OnOneRPCDataFinishCallback = function(data) received = received + 1 end
                       client:Connect("127.0.0.1", {}))",
                    peer.Port()));
    // The peer answers on this same thread, so it can accept and welcome only after the script's
    // Connect has returned.
    peer.Accept();
    peer.Welcome();
    StepUntil("connected");
  }

  /// The peak of resident memory while `count` responses of 16 MiB arrive, as fast as the client takes them.
  long PeakWhileReceiving(int count) {
    const auto parameters = New<Wire::WireObject>();
    // The blob stays 1,024 bytes below the limit, which leaves room for the names and the rest of
    // the frame.
    parameters->Put("blob", Bytes(Wire::kMaxSize - 1024));
    const Bytes response = Wire::EncodeFrame(Wire::FrameType::Response, {{"cmd", "large"}, {"params", parameters}});
    Lua("received = 0 collectgarbage()");
    Step();
    ProcessMeasures::Take();
    // The peak is forgotten after the response has been built, so that the memory needed to encode
    // it does not count.
    ProcessMeasures::ForgetPeak();
    // The peer sends from its own thread while this one steps the client, so that sending and
    // receiving overlap. The join has to come before the return, because the thread refers to
    // `response` and `count`.
    std::thread sender([&] {
      for (int i = 0; i < count; ++i) peer.Send(response);
    });
    StepUntil(fmt::format("received == {}", count));
    sender.join();
    return ProcessMeasures::PeakResidentKiB();
  }

  ScriptedPeer peer;
};

TEST_F(ResponseBench, KeptByNone) {
  const double one = static_cast<double>(PeakWhileReceiving(1));
  const double hundred = static_cast<double>(PeakWhileReceiving(100));
  // If the client held on to each response, a hundred would need some 1,600 MiB and the ratio
  // would be far above 2.
  ReportAtMost("peak memory while 100 responses of 16 MiB are dropped / while one is", hundred / one, 2);
}

}  // namespace
