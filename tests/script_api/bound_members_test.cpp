/*
 * Runs short Lua scripts against classes that the host binds, and compares values and error texts
 * as a script sees them. The scripts leave their objects in Lua globals, so a later call in the
 * same test goes on with what an earlier one made, and the order of the calls matters. The tests
 * pin the wording for variables reached through a class, for wrong argument counts and for
 * collections of the wrong type, and what a host variable gives back once its object is destroyed.
 */
#include "rig/host_test.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST_F(HostTest, AVariableOfAnObjectReachedThroughItsClassHasNoObject) {
  // Reads and writes must fail alike, and the message names the variable, not the class. The
  // newline in the expected text shows that nothing follows the message on its own line;
  // StartsWith leaves open what comes after it.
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
  // The refused assignment must not have left a plain field in the class table; rawget looks past
  // any metamethod that could hide one.
  EXPECT_EQ(Eval("rawget(Zarn.RPCClient, 'ConnectTimeout')"), "nil");

  // The class's own variables and its objects' are served as before.
  Lua("Zarn.RPCClient.aesKey = 'key'; client = Zarn.RPCClient.New(); client.ConnectTimeout = 3");
  EXPECT_EQ(Eval("Zarn.RPCClient.aesKey, client.ConnectTimeout, client.IsConnected"), "key 3 false");
}

TEST_F(HostTest, AWrongNumberOfValuesIsToldInTheInterpretersOwnWords) {
  // A colon call passes the value before the colon as an argument too, and the count includes it:
  // Connect with one address counts 2, with an address and two numbers 4, and Instance called on
  // the class with a colon counts 1.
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
  // Five variables take the object while it is alive, and late takes it only after it is
  // destroyed, so storing a destroyed object is covered too. The field mark is the script's own,
  // and mine uses the object as a key.
  Lua(R"(
    so = Engine.SceneObject.New('so')
    so.mark = 'set'
    mine = {[so] = 'mine'}
    record = Zarn.SceneObjectBind.New(); record.sceneObject = so
    city = Engine.SceneObject.New('city'):AddComponent(typeof(MainCitySceneMgr)); city.mainCityCanvas = so
    sorter = Engine.SceneObject.New('sorter'):AddComponent(typeof(SkeletonObjSortCtrl)); sorter:AddSkeletonObj(so)
    slider = Engine.SceneObject.New('slider'):AddComponent(typeof(GestureSlider)); slider.passToGO = {so}
    root = UIRoot2d.GetInstance(); root.ARKit = so
    Engine.Object.DestroyImmediate(so)
    late = Zarn.SceneObjectBind.New(); late.sceneObject = so)");
  EXPECT_EQ(Eval("tostring(so), so.mark"), "destroyed Engine.SceneObject set");
  // The script's own value, with its fields, and the key it is in a table under.
  for (const char* read : {"record.sceneObject", "city.mainCityCanvas", "sorter.skeletonObjList[0]",
                           "slider.passToGO[0]", "root.ARKit", "late.sceneObject"}) {
    // The look-up in mine goes by identity, as rawequal does, so both hold only if the variable
    // gives back the very value that the script stored and not a fresh wrapper around the same
    // object.
    EXPECT_EQ(Eval(fmt::format("rawequal({0}, so), {0} == so, mine[{0}], {0}.mark, tostring({0})", read)),
              "true true mine set destroyed Engine.SceneObject")
        << read;
  }
  EXPECT_THAT(LuaError("return record.sceneObject.name"), HasSubstr("attempt to index name on a nil value"));

  // The fields last while the host can give the object back, though the script let go of it.
  Lua("so, mine = nil, nil collectgarbage() collectgarbage()");
  // Lua runs a finalizer in one collection and frees the value in a later one, so collections come
  // in pairs here. The step between them lets the host run with the script's own references
  // already gone.
  Step();
  Lua("collectgarbage() collectgarbage()");
  // By now so and mine are nil, so mark can be reached only through the host's variables, and both
  // of them must lead to the same value.
  EXPECT_EQ(Eval("record.sceneObject.mark, rawequal(record.sceneObject, city.mainCityCanvas)"), "set true");

  // Never given an object, or given nil, is no object.
  EXPECT_EQ(Eval("Zarn.SceneObjectBind.New().sceneObject, city.mainCityCamera"), "nil nil");
  Lua("record.sceneObject = nil");
  EXPECT_EQ(Eval("record.sceneObject"), "nil");
}

TEST_F(HostTest, ADestroyedObjectIsNilUnlessItsClassCannotBeDerivedFrom) {
  struct Case {
    // A Lua expression that makes the object to destroy.
    const char* made;
    // Two Lua expressions in one text, the owner and the name of its variable; the double
    // assignment to owner and name takes them apart.
    const char* kept;
    // True if the variable gives back the destroyed object itself, false if it reads as nil.
    bool stays;
  };
  // Each class read back through a variable of its own.
  const Case cases[] = {
      {"Engine.Material.New(Engine.Shader.Find('Default'))", "holder:AddComponent(typeof(Zarn.Grey)), 'greyMats'",
       false},
      {"Zarn.AssetsUtils.LoadTextAsset('Moc')", "holder:AddComponent(typeof(Zarn.PuppetModel)), 'mocFile'", false},
      {"Engine.SceneObject.New('i'):AddComponent(typeof(Engine.UI.Image))", "Zarn.ImageBind.New(), 'image'", false},
      {"Engine.Sprite.New(Engine.Texture.New(4, 4))", "holder:AddComponent(typeof(Engine.UI.Image)), 'sprite'", true},
      {"Engine.Texture.New(4, 4)", "holder:AddComponent(typeof(Engine.UI.RawImage)), 'texture'", true},
      {"Engine.SceneObject.New('c'):AddComponent(typeof(Engine.Camera))",
       "holder:AddComponent(typeof(Zarn.UIDragable)), 'renderCam'", true},
      {"Engine.SceneObject.New('v'):AddComponent(typeof(Engine.Canvas))",
       "holder:AddComponent(typeof(UIClickEffect)), 'canvas'", true},
      {"Engine.SceneObject.New('s')", "Zarn.SceneObjectBind.New(), 'sceneObject'", true},
  };
  // LoadTextAsset('Moc') in the table needs this file, so it is written before the loop.
  Write("bundles/Moc.txt", "moc");
  for (const Case& c : cases) {
    Lua(fmt::format(R"(holder = Engine.SceneObject.New('holder')
                       made = {}
                       owner, name = {}
                       owner[name] = made
                       Engine.Object.DestroyImmediate(made))",
                    c.made, c.kept));
    // Both halves are needed: a kept object gives "true false" and a dropped one "false true",
    // while a new wrapper around the destroyed object would give "false false" and match neither.
    EXPECT_EQ(Eval("rawequal(owner[name], made), owner[name] == nil"), c.stays ? "true false" : "false true") << c.made;
  }
}

TEST_F(HostTest, ATypedCollectionSaysWhichTypeItWanted) {
  Lua(R"(holder = Engine.SceneObject.New('holder')
         puppet = holder:AddComponent(typeof(Zarn.PuppetModel)); puppet.texturePathes = {'a'}
         sorter = holder:AddComponent(typeof(SkeletonObjSortCtrl))
         slider = holder:AddComponent(typeof(GestureSlider))
         setting = I18nSetting.New(); setting.allLang = Lib.StringList.New()
         types = VorelUI.SmallList_Type.New())");
  // A script's table is judged element by element, and the message counts from 1 as Lua does, so
  // {'a', true} fails at element 2. A host collection is judged by its own type, which the message
  // names whole.
  const std::pair<const char*, const char*> cases[] = {
      {"types.data = puppet.texturePathes", "bad value for 'data' (Lib.Type[] expected, got string[])"},
      {"types.data = 'a'", "bad value for 'data' (Lib.Type[] expected, got string)"},
      {"puppet.texturePathes = {'a', true}",
       "bad value for 'texturePathes' (string[] expected, got boolean as element 2)"},
      {"puppet.texturePathes = types", "bad value for 'texturePathes' (string[] expected, got VorelUI.SmallList_Type)"},
      {"slider.passToGO = {holder, 1}",
       "bad value for 'passToGO' (Engine.SceneObject[] expected, got number as element 2)"},
      {"sorter.skeletonObjList = setting.allLang",
       "bad value for 'skeletonObjList' (Lib.List<Engine.SceneObject> expected, got Lib.List<string>)"},
      {"setting.allLang = sorter.skeletonObjList",
       "bad value for 'allLang' (Lib.List<string> expected, got Lib.List<Engine.SceneObject>)"},
      {"Zarn.Manifest.New().List = setting.allLang",
       "bad value for 'List' (Lib.Map<string,Zarn.Manifest.Info> expected, got Lib.List<string>)"},
  };
  for (const auto& [bad, text] : cases) EXPECT_THAT(LuaError(bad), HasSubstr(text)) << bad;
  // The refused assignments must have left values of the right type in both variables.
  EXPECT_EQ(Eval("tostring(puppet.texturePathes), tostring(setting.allLang)"), "string[] Lib.List<string>");
}

}  // namespace
