#include "bench.h"
#include "net/rpc/rpc_data.h"
#include "platform/bridge/bridge.h"
#include "platform/packages/server_client/binary_form.h"

TEST_F(HostTest, RpcPayload) {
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
      data->m_recvData = Wire::FromBinary(Wire::ToBinary(*data->m_sendData));
      state.GetFunction("read").Call(data);
    }
  };
  const auto json = [&] {
    for (int i = 0; i < 50; ++i) state.GetFunction("json").Call();
  };
  ReportAtMost("table to binary form to table / cjson encode and decode, 1,000 records", TimeRatio(wire, json), 1);
}
