/*
 * Checks the components that turn touches, keys and tilt into calls of script functions. Most
 * tests put a box on the screen, attach a component under a global name, set callbacks that note
 * what they get, and then move finger. Notes returns only what has come in since it was last read,
 * so each comparison covers just the steps before it. Boxes made later lie on top of earlier ones,
 * which decides who gets a tap.
 */
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/world.h"
#include "rig/touch_test.h"
#include "ui/gestures/tilt.h"
#include "ui/input/button_pointer_scale.h"
#include "ui/input/drag_and_drop.h"
#include "ui/input/hit_areas.h"

using namespace Engine;

namespace {

class InputHandlerTest : public TouchTest {
 protected:
  /// A box over (50, 50) whose click handler, the global "`name`Click", notes the name.
  SceneObject& Clickable(const std::string& name) {
    SceneObject& object = Box(name, {0, 0, 100, 100}).GetSceneObject();
    Add(name + "Click", name, "Zarn.UIClickHandler");
    Lua(fmt::format("{0}Click.OnUIClick = function() note('{0}') end", name));
    return object;
  }
  std::string Tapped(Vector2 position) {
    finger.Tap(position);
    return Notes();
  }
};

TEST_F(InputHandlerTest, APassedClickReachesNoObjectTwice) {
  // From the top the order is label, a, plain, b, c, d. The label is a child of a, so one tap
  // finds a twice, and plain has no handler to call.
  for (const char* name : {"d", "c", "b"}) Clickable(name);
  Box("plain", {0, 0, 100, 100});
  Clickable("a");
  Box("label", {0, 0, 100, 100}, "a");
  EXPECT_EQ(Tapped({50, 50}), "a");
  Lua("aClick.enableEventPass = true");
  EXPECT_EQ(Tapped({50, 50}), "a; b");
  Lua("bClick.enableEventPass = true");
  // Passing goes one handler at a time: c does not pass the click on, so d hears nothing.
  EXPECT_EQ(Tapped({50, 50}), "a; b; c");
  // Now a reaches all the others by itself while b and d pass clicks on too, yet each handler runs
  // once.
  Lua("aClick.EnablePassAll = true; dClick.enableEventPass = true");
  EXPECT_EQ(Tapped({50, 50}), "a; b; c; d");
  Lua("bClick.OnUIClick = function() error('boom') end");
  // An error in one handler is logged and does not keep the click from the rest.
  EXPECT_EQ(Tapped({50, 50}), "a; c; d");
  EXPECT_EQ(log.Take("boom"), 1);
}

TEST_F(InputHandlerTest, TheBackKeyIsReportedOnce) {
  Box("box", {});
  Add("keys", "box", "Zarn.UIKeyHandler");
  Lua("keys.OnUIKeyEscapeCallback = function() note('back') end");
  // Return is not the back key, and holding on for three frames brings no second report.
  finger.Hit(Key::Return).Hit(Key::Escape).Hold(3);
  EXPECT_EQ(Notes(), "back");
}

TEST_F(InputHandlerTest, ALongTouchEntersThenRepeatsUntilTheFingerLeaves) {
  Box("box", {0, 0, 100, 100});
  Add("touch", "box", "Zarn.UILongTouch");
  Lua("touch.onLongClickEnterHandler = function(object) note('handler', object.name) end;"
      "touch.Delegate = Zarn.LuaUILongTouchDelegate.Create(function() note('enter') end,"
      "  function() note('again') end, function(_, count) note('exit', count) end)");
  finger.Press({50, 50}).Hold(24);
  // After 24 frames the touch is still too short to count.
  EXPECT_EQ(Notes(), "");
  finger.Hold(34);
  EXPECT_EQ(Notes(), "handler box; enter");
  finger.Hold(11).Release().Hold(50);
  // The exit comes with the release, and nothing repeats afterwards.
  EXPECT_EQ(Notes(), "again; again; exit 1");
  finger.Tap({50, 50}).Hold(50);
  // A short tap gives an exit too, but no enter before it.
  EXPECT_EQ(Notes(), "exit 1");

  finger.Press({50, 50});
  // Switching the box off ends the touch without an exit, and the long wait shows that no timer
  // went on to enter.
  Lua("box:SetActive(false)");
  finger.Release();
  Lua("box:SetActive(true)");
  Step(100);
  EXPECT_EQ(Notes(), "");
}

TEST_F(InputHandlerTest, AHandlerThatAScriptCallsWithoutAnEventUsesItOnlyIfItNeedsIt) {
  Box("box", {0, 0, 100, 100});
  Add("touch", "box", "Zarn.UILongTouch");
  Add("drag", "box", "Zarn.Drag");
  Add("slider", "box", "GestureSlider");
  Lua("touch.onLongClickEnterHandler = function() note('enter') end;"
      "touch.onLongClickExitHandler = function(_, count) note('exit', count) end;"
      "drag.OnClick = function() note('click') end");
  Lua("touch:OnPointerDown(nil)");
  Step(60);
  // Both calls end the same touch, and only the first gives an exit.
  Lua("touch:OnPointerUp(nil) touch:OnPointerExit(nil)");
  EXPECT_EQ(Notes(), "enter; exit 1");

  // The colon passes the component itself as argument #1, so the missing event is #2. Called with
  // a dot, the last case lacks the component as well, and that is reported first.
  const std::pair<const char*, const char*> needy[] = {
      {"drag:OnPointerClick(nil)",
       "OnPointerClick needs an object of Engine.Events.PointerEvent as argument #2, got nil"},
      {"slider:OnPointerDown(nil)",
       "OnPointerDown needs an object of Engine.Events.PointerEvent as argument #2, got nil"},
      {"Zarn.Drag.OnPointerClick(nil, nil)", "OnPointerClick needs an object of Zarn.Drag as argument #1, got nil"},
  };
  for (const auto& [script, expected] : needy) {
    // The line break marks the end of the message. What follows it is not compared.
    EXPECT_THAT(LuaError(script), testing::StartsWith(fmt::format("test:1: {}\n", expected)));
  }
  EXPECT_EQ(Notes(), "");
}

TEST_F(InputHandlerTest, AHoldIsReportedInEveryFrameAndIsNoClick) {
  Box("box", {0, 0, 100, 100});
  Add("trigger", "box", "LongPressOrClickEventTrigger");
  Lua("trigger.onClick:AddListener(function() note('listener') end);"
      "for _, name in ipairs{'OnLongPressBegin', 'OnLongPressExit', 'OnClick'} do"
      "  trigger[name] = function() note(name) end end");
  finger.Press({50, 50}).Hold(6).Release().Hold(3);
  // Two of the six frames lie past the limit, and each reports the press. The release gives an
  // exit instead of a click.
  EXPECT_EQ(Notes(), "OnLongPressBegin; OnLongPressBegin; OnLongPressExit");
  EXPECT_EQ(Tapped({50, 50}), "listener; OnClick");
}

TEST_F(InputHandlerTest, TheFrontmostSpriteUnderAPressGetsItAndItsRelease) {
  for (const auto& [name, x, order] : {std::tuple("front", 300, 1), {"back", 350, 0}}) {
    auto& renderer = SceneObject::Create(name).AddComponent<SpriteRenderer>();
    // One unit per pixel, a pivot in the left bottom corner and the scale of 2 make a square of
    // 100: front covers 300 to 400 across and back 350 to 450.
    renderer.sprite = Sprite::Whole(New<Texture>(50, 50), Vector2(0), 1);
    renderer.sortingOrder = order;
    renderer.GetTransform().SetLocalPosition({x, 300, 0});
    renderer.GetTransform().SetLocalScale(Vector3(2));
    Add("touch", fmt::format("Engine.SceneObject.Find('{}')", name), "Zarn.SpriteTouch");
    Lua("touch.OnTouchDown = function(o) note('down', o.name) end; touch.OnTouchUp = function(o) note('up', o.name) "
        "end");
  }
  Step();
  EXPECT_EQ(Tapped({295, 350}), "");
  EXPECT_EQ(Tapped({445, 395}), "down back; up back");
  // The press is where both overlap, and the higher sorting order wins. The release goes to the
  // sprite that was pressed, though the finger is far away by then.
  finger.Drag({375, 350}, {900, 700});
  EXPECT_EQ(Notes(), "down front; up front");
}

TEST_F(InputHandlerTest, APressedButtonGrowsAndComesBackEvenIfLockedMeanwhile) {
  LayoutRect& box = Box("box", {0, 0, 100, 100});
  auto& button = box.GetSceneObject().AddComponent<Button>();
  box.GetSceneObject().AddComponent<ButtonPointerScale>();
  finger.Hold(1).Press({50, 50}).Hold(10);
  EXPECT_EQ(box.LocalScale(), Vector3(1.1f));
  // Locking the button in mid press must not leave it large. The next press on the locked button
  // no longer makes it grow.
  button.interactable = false;
  finger.Release().Hold(10).Press({50, 50}).Hold(10);
  EXPECT_EQ(box.LocalScale(), Vector3(1));
}

TEST_F(InputHandlerTest, ATouchLeavesAnEffectOnlyUnderAPerspectiveCamera) {
  Write("bundles/Effect3d/Prefab/Fx_dianji.template", R"({"tag": "Spark"})");
  // Starts again so that the template just written is found.
  SetUp();
  Box("box", {0, 0, 1334, 750});
  Add("effect", "box", "UIClickEffect");
  // A reference, so it shows the roots that later taps create.
  const auto& roots = World::Get().Roots();
  finger.Tap({50, 50});
  EXPECT_NE(roots.back()->tag, "Spark");

  Camera::Main()->orthographic = false;
  finger.Hold(1).Tap({700, 400});
  ASSERT_EQ(roots.back()->tag, "Spark");
  // The tap is 33 right of and 25 above the screen's middle at 667, 375.
  EXPECT_LT(glm::distance(roots.back()->GetTransform().Position(), Vector3(33, 25, 0)), 0.1f);
}

TEST_F(InputHandlerTest, DragsAreForwardedWithTheirPlaces) {
  Box("box", {100, 100, 200, 200});
  Add("raw", "box", "Zarn.UIDragHandler");
  Add("drag", "box", "Zarn.Drag");
  Lua(R"(raw.OnUIEndDrag = function(event)
           note(('local %.0f %.0f'):format(raw:PointToLocalPointInRectangle(event, box.transform, nil, nil)))
         end
         for _, name in ipairs{'OnDragBegin', 'OnDraging', 'OnDragEnd', 'OnClick'} do
           drag[name] = function(x, y) note(name, x, y) end
         end)");
  finger.Drag({150, 150}, {350, 150}, 2);
  // Two steps of 100 lead from 150 to 350, and the drag begins with the first. The local place
  // counts from the box's middle: 350 - 200 and 150 - 200.
  EXPECT_EQ(Notes(), "OnDragBegin 250 150; OnDraging 250 150; OnDraging 350 150; local 150 -50; OnDragEnd 350 150");
  EXPECT_EQ(Tapped({120, 130}), "OnClick 120 130");
}

TEST_F(InputHandlerTest, ACopyIsCarriedOverTargetsAndDropped) {
  Box("item", {0, 0, 100, 100});
  Box("icon", {900, 600, 80, 80});
  Box("slot", {300, 0, 100, 100});
  Add("source", "item", "Zarn.UIDragable");
  SceneObject::Find("item")->RequireComponent<Zarn::UIDragable>().renderCam = Camera::Main();
  Add("target", "slot", "Zarn.UIDropable");
  Lua(R"(source.container = item.transform.parent
         source.beginHandler = function(object) copy = object; note('begin') end
         source.endHandler = function(object) note('end', object == copy) end
         for _, name in ipairs{'enter', 'exit', 'drop'} do
           target[name .. 'Handler'] = function(object) note(name, object.name) end
         end)");
  finger.Tap({350, 50}).Drag({50, 50}, {200, 50});
  // Without a prefab to copy, the drag carries nothing and calls nothing.
  EXPECT_EQ(Notes(), "");

  Lua("source.copyPrefab = icon");
  finger.Press({50, 50}).MoveTo({350, 50}).MoveTo({500, 50}).MoveTo({340, 60}, 20).Release();
  // The target is told the name of the dragged item, not of the copy. The drop comes before the
  // end, and the end handler gets the same copy as the begin handler.
  EXPECT_EQ(Notes(), "begin; enter item; exit item; enter item; drop item; end true");
  EXPECT_NEAR(Number("copy.transform.position.x"), 340, 0.01);
}

TEST_F(InputHandlerTest, APolygonTakesTapsOnlyInsideItself) {
  Clickable("beneath");
  SceneObject& shaped = Clickable("shaped");
  // The box's own image would take taps on its whole area, so it has to go at once, before the new
  // one is added.
  DestroyImmediate(shaped.GetComponent<Image>());
  auto& image = shaped.AddComponent<NonRectangularButtonImage>();
  EXPECT_EQ(Tapped({50, 20}), "beneath");
  EXPECT_GT(log.Take("\"shaped\" has no Engine.PolygonCollider2D"), 0);

  // The points count from the box's middle and cut a notch into the top. 50, 80 becomes 0, 30 and
  // lies in the notch, while 5, 80 becomes -45, 30 and lies beside it.
  shaped.AddComponent<PolygonCollider2D>().points = {{-50, -50}, {50, -50}, {50, 50}, {0, 0}, {-50, 50}};
  EXPECT_EQ(Tapped({50, 20}), "shaped");
  EXPECT_EQ(Tapped({5, 80}), "shaped");
  EXPECT_EQ(Tapped({50, 80}), "beneath");
  // The image only catches taps and draws nothing.
  EXPECT_EQ(image.GetMesh().VertexCount(), 0u);
}

TEST_F(InputHandlerTest, NearlyTransparentPixelsLetATapThrough) {
  Clickable("beneath");
  SceneObject& shaped = Clickable("shaped");
  // The alpha is 51 / 255 = 0.2 on the right half and 13 / 255 = 0.05 on the left, so the limit
  // lies between them.
  Bitmap pixels = Bitmap::Filled(4, 1, {255, 255, 255, 51});
  for (int x : {0, 1}) pixels.Set(x, 0, {255, 255, 255, 13});
  shaped.RequireComponent<Image>().SetSprite(Sprite::Whole(New<Texture>(pixels)));
  shaped.AddComponent<Zarn::UIPolygonClick>();
  Step();
  EXPECT_EQ(Tapped({20, 50}), "beneath");
  EXPECT_EQ(Tapped({80, 50}), "shaped");
}

TEST_F(InputHandlerTest, ATiltNudgesWithinReachAndDriftsBack) {
  LayoutRect& box = Box("box", {100, 100, 0, 0});
  Add("tilt", "box", "Zarn.AccelerationUI");
  // The large factor drives the box to the end of its reach in one frame: 30 across and 15 down.
  Lua("tilt.fTimeScale = 1000");
  Step();
  Input::Get().SetGravity({1, -0.05f, 0});
  Step();
  EXPECT_NEAR(box.Position().x, 130, 0.1f);
  EXPECT_NEAR(box.Position().y, 85, 0.1f);
  Step(300);
  Lua("tilt:EnableGyro(false)");
  Input::Get().SetGravity({-1, 0, 0});
  // The tilt turns round while the gyroscope is off. Once it is on again, that turn must not count
  // as a fresh nudge.
  Step();
  Lua("tilt:EnableGyro(true)");
  Step();
  EXPECT_NEAR(box.Position().x, 100, 0.1f);
}

TEST_F(InputHandlerTest, GyroscopeMoveFollowsPositiveTiltOnly) {
  auto& mover = SceneObject::Create("mover").AddComponent<GyroscopeMove>();
  mover.GetTransform().SetLocalPosition({1, 2, 3});
  Step();
  Input::Get().SetGravity({0.5f, -0.5f, 0});
  Step(2);
  // The positive x moves the object, while the negative y leaves it at 2.
  EXPECT_EQ(mover.GetTransform().LocalPosition(), Vector3(1.25f, 2, 3));
}

}  // namespace
