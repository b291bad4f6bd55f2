#include "rig/host_test.h"

using testing::HasSubstr;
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

TEST_F(HostTest, ADestroyedSceneObjectStaysAnObjectInEveryVariableOfItsClass) {
  Lua(R"(
    so = Engine.SceneObject.New('so')
    record = Zarn.SceneObjectBind.New(); record.sceneObject = so
    city = Engine.SceneObject.New('city'):AddComponent(typeof(MainCitySceneMgr)); city.mainCityCanvas = so
    sorter = Engine.SceneObject.New('sorter'):AddComponent(typeof(SkeletonObjSortCtrl)); sorter:AddSkeletonObj(so)
    Engine.Object.DestroyImmediate(so)
    late = Zarn.SceneObjectBind.New(); late.sceneObject = so)");
  EXPECT_EQ(Eval("tostring(so)"), "destroyed Engine.SceneObject");
  for (const char* read :
       {"record.sceneObject", "city.mainCityCanvas", "sorter.skeletonObjList[0]", "late.sceneObject"}) {
    EXPECT_EQ(Eval(fmt::format("{0} == nil, tostring({0}), {0} == so", read)),
              "false destroyed Engine.SceneObject true")
        << read;
  }
  EXPECT_THAT(LuaError("return record.sceneObject.name"), HasSubstr("attempt to index name on a nil value"));

  // Never given an object, or given nil, is no object.
  EXPECT_EQ(Eval("Zarn.SceneObjectBind.New().sceneObject, city.mainCityCamera"), "nil nil");
  Lua("record.sceneObject = nil");
  EXPECT_EQ(Eval("record.sceneObject"), "nil");
}

}  // namespace
