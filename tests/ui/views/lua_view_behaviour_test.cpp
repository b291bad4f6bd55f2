/*
 * Checks the Lua views of a running host, from creation and binding to destruction and restart.
 * The constructor writes small templates and a main script whose creation function gives each view
 * a handler. That handler notes a code, the view's name and any further arguments, so the tests
 * compare the order of the notes. A code comes from the host, not from the script.
 */
#include "rig/host_test.h"

using testing::HasSubstr;

namespace {

class LuaViewTest : public HostTest {
 protected:
  LuaViewTest() {
    Write("bundles/UI/Plain.template", "{}");
    // "both" is in the two lists and "empty" has no object, to show which entry wins and what a
    // missing one does.
    Write("bundles/UI/Login.template", R"({
      "components": [{"type": "Zarn.LuaViewBehaviour", "luaClassName": "Login",
        "m_sceneObjectList": [{"name": "both", "sceneObject": "Ok"}, {"name": "empty"}],
        "m_luaViewList": [{"name": "ok", "luaView": "Ok"}, {"name": "both", "luaView": "Ok"}]}],
      "children": [{"name": "Ok", "components": [{"type": "Zarn.LuaViewBehaviour"}]}]})");
    Write("assets/Lua/App/Main.lua", R"(
      View = Zarn.LuaViewBehaviour
      function Main() end
      function Report(code, view, ...) note(code, view.name, ...) end
      function CreateViewBehaviourFromHost(view)
        view:SetHandler(Report)
        return {}
      end)");
  }
};

TEST_F(LuaViewTest, ReportsItsLifeToTheHandler) {
  Lua("view = View.Create('UI/Login')");
  EXPECT_EQ(Eval("view.prefabName"), "UI/Login");
  Step();
  // The first wait ends within the two frames. The second is still open when the object is
  // destroyed, and must not run in the nine frames after.
  Lua("view:Focus(true); view:CreateCoroutineFunc(0.03, function() note('soon') end)");
  Lua("view:CreateCoroutineFunc(0.1, function() note('too late') end)");
  Step(2);
  Lua("Engine.Object.Destroy(view.sceneObject)");
  Step(9);
  EXPECT_EQ(Notes(), "4 Login; 1 Login; 3 Login true; soon; 5 Login; 2 Login");

  // Only the component is destroyed here, before its first frame. It still reports 1 ahead of 5,
  // and the switch drops just the 2.
  Lua("view = View.Create('UI/Login'); view.EnableDestoryCallback = false; Engine.Object.Destroy(view)");
  Step();
  EXPECT_EQ(Notes(), "4 Login; 1 Login; 5 Login");
}

TEST_F(LuaViewTest, BindsTheObjectsOfItsOwnCopyFromACoroutineToo) {
  Lua("view = View.Create('UI/Login'); view.empty = 'kept'; coroutine.wrap(function() view:AllVarBind() end)()");
  // The parent shows that the binding leads into this copy and not into the template. The object
  // list wins over the view list for "both", and an entry without an object leaves the field
  // alone.
  EXPECT_EQ(Eval("view.ok.transform.parent == view.transform, view.both == view.ok.sceneObject, view.empty"),
            "true true kept");
  // Clearing empties the lists themselves, so binding again finds nothing to set.
  Lua("other = View.Create('UI/Login'); other:ClearAllBinding(); other:AllVarBind()");
  EXPECT_EQ(Eval("other.ok, Zarn.ButtonBind.New().name"), "nil name");
}

TEST_F(LuaViewTest, TheCreationFunctionIsKeptUntilItIsCleaned) {
  // The function was looked up for the first view and kept, so removing the global does not affect
  // the second. After the cleaning it is looked up again and missed.
  Lua("View.Create('UI/Login'); CreateViewBehaviourFromHost = nil; View.Create('UI/Login')");
  EXPECT_EQ(Notes(), "4 Login; 4 Login");
  Lua("View.CleanFunction(); View.Create('UI/Login')");
  EXPECT_EQ(log.Take("CreateViewBehaviourFromHost"), 1);
  EXPECT_EQ(Notes(), "");
}

TEST_F(LuaViewTest, IsCreatedOverFramesOrNotAtAll) {
  // For the missing bundle the callback would raise an error if it were called. The plain template
  // has no component, yet its callback gets a view.
  Lua("View.CreateAsyncBehaviour('UI/None', error); View.CreateAsyncBehaviour('UI/Plain', function(made) view = made "
      "end)");
  StepUntil("view");
  EXPECT_EQ(Eval("view.name, view.prefabName"), "Plain UI/Plain");
  EXPECT_EQ(log.Take("LoadAssetBundleAsync request"), 1);
  EXPECT_THAT(LuaError("View.Create('UI/Gone')"), HasSubstr("UI/Gone"));
}

TEST_F(LuaViewTest, TheLeastBehaviourReportsStartAndDestruction) {
  Write("bundles/Least.template", R"({"components": [{"type": "Zarn.LuaBehaviour", "luaClassName": "Least",
                                                       "m_sceneObjectList": [{"name": "self", "sceneObject": "."}]}]})");
  // Created and destroyed in one chunk, the behaviour still reports its start first.
  Lua(R"(function CreateBehaviourFromHost(behaviour) behaviour:SetHandler(Report) end
         Engine.Object.Destroy(Zarn.AssetsUtils.NewSceneObject(Zarn.AssetsUtils.Load('Least'))))");
  Step();
  EXPECT_EQ(Notes(), "1 Least; 2 Least");
}

TEST_F(LuaViewTest, ARestartSilencesOldViewsAndReloadsTheBundles) {
  // Renaming the loaded template would show in later copies for as long as that bundle stayed
  // loaded.
  Lua("View.Create('UI/Login').sceneObject.name = 'Old'; Zarn.AssetsUtils.Load('UI/Login').name = 'Renamed'");
  Step();
  Lua("Zarn.UpdateManager.Instance:PostUpdateFinish()");
  Step(4);
  Notes();
  // The old object outlives the restart, but switching it off reports nothing.
  Lua("Engine.SceneObject.Find('Old'):SetActive(false); View.Create('UI/Login')");
  EXPECT_EQ(Notes(), "4 Login");
}

}  // namespace
