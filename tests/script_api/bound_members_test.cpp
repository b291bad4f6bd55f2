#include "rig/host_test.h"

using testing::StartsWith;

namespace {

TEST_F(HostTest, AVariableOfAnObjectReachedThroughItsClassHasNoObject) {
  const std::pair<const char*, const char*> cases[] = {
      {"return Zarn.RPCClient.IsConnected", "IsConnected"},
      {"Zarn.RPCClient.IsConnected = true", "IsConnected"},
      {"Zarn.RPCClient.ConnectTimeout = 3", "ConnectTimeout"},
      {"return Zarn.RPCClient.OnDisconnectCallback", "OnDisconnectCallback"},
      {"return Zarn.Account.logoutFrom", "logoutFrom"},
  };
  for (const auto& [script, variable] : cases) {
    EXPECT_THAT(LuaError(script), StartsWith(fmt::format("test:1: attempt to index {} on a nil value\n", variable)));
  }
  EXPECT_EQ(Eval("rawget(Zarn.RPCClient, 'ConnectTimeout')"), "nil");

  // The class's own variables and its objects' are served as before.
  Lua("Zarn.RPCClient.aesKey = 'key'; client = Zarn.RPCClient.New(); client.ConnectTimeout = 3");
  EXPECT_EQ(Eval("Zarn.RPCClient.aesKey, client.ConnectTimeout, client.IsConnected"), "key 3 false");
}

TEST_F(HostTest, AWrongNumberOfValuesIsToldInTheInterpretersOwnWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"Zarn.RPCClient.New():Connect('127.0.0.1')", "2"},
      {"Zarn.RPCClient.New():Connect('127.0.0.1', 1, 2)", "4"},
      {"Zarn.Reachability:Instance()", "1"},
  };
  for (const auto& [script, count] : cases) {
    EXPECT_THAT(LuaError(script),
                StartsWith(fmt::format("test:1: no overload for method takes '{}' arguments\n", count)));
  }
}

}  // namespace
