/*
 * Drives simulated fingers over boxes in a canvas and compares the exact order of the events their
 * handlers receive. Listening components write "name:event" into one shared string of the fixture,
 * which a test reads and empties after each gesture. A test can also plant a reaction that runs
 * inside a chosen handler, to destroy or disable the object or to fail in the middle of a gesture.
 * The last test leaves gestures aside and checks which graphics a raycast finds, topmost first.
 */
#include "platform/engine/input/event_system.h"

#include "platform/base/failure.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/masks.h"
#include "platform/engine/input/handlers.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/render/camera.h"
#include "rig/touch_test.h"

using namespace Engine;

namespace {

/// Tells `hear` of each event that it gets.
struct Pressable : Component, PressHandler, ClickHandler, HoverHandler, DropHandler {
  void OnPointerDown(PointerEvent&) override { hear("down"); }
  void OnPointerUp(PointerEvent&) override { hear("up"); }
  void OnPointerClick(PointerEvent&) override { hear("click"); }
  void OnPointerEnter(PointerEvent&) override { hear("enter"); }
  void OnPointerExit(PointerEvent&) override { hear("exit"); }
  void OnDrop(PointerEvent&) override { hear("drop"); }
  std::function<void(std::string)> hear;
};

struct Draggable : Component, DragHandler {
  void OnBeginDrag(PointerEvent&) override { hear("begin"); }
  void OnDrag(PointerEvent&) override { hear("drag"); }
  // A drag ends through this one call either way; only the event's flag tells a cancelled drag
  // from a finished one.
  void OnEndDrag(PointerEvent& event) override { hear(event.cancelled ? "cancel" : "end"); }
  std::function<void(std::string)> hear;
};

class EventSystemTest : public TouchTest {
 protected:
  template <class Handler>
  SceneObject& Listen(const LayoutRect& box) {
    // The name is copied, so the log does not depend on the box still being there.
    box.GetSceneObject().AddComponent<Handler>().hear = [this, name = box.Name()](const std::string& what) {
      heard += (heard.empty() ? "" : " ") + name + ":" + what;
      // The reaction is swapped for an empty one before it runs, so a repeated event cannot run it
      // twice, even if it throws. It comes last because it may destroy the component that holds
      // this very lambda.
      if (what == trigger) std::exchange(reaction, [] {})();
    };
    return box.GetSceneObject();
  }
  // Reading also clears, so each expectation covers only what happened since the last call.
  std::string Heard() { return std::exchange(heard, {}); }

  static std::string Under(Vector2 point) {
    std::string names;
    for (const RaycastHit& hit : RaycastAll(point)) names += hit.object->Name();
    return names;
  }

  std::string heard;
  /// The reaction runs once, inside the handler of that event.
  std::string trigger;
  std::function<void()> reaction;
};

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnOneObjectOrItsChildren) {
  Listen<Pressable>(Box("a", {0, 0, 100, 100}));
  Box("label", {0, 0, 50, 50}, "a");
  // The press lands on the label, which has no handlers, and goes to its parent. The release at
  // 80, 80 is off the label but still on "a", so it counts as a click.
  finger.Press({20, 20}).MoveTo({80, 80}).Release();
  EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit");
  // Leaving before the release still delivers the up, after the exit, but no click.
  finger.Press({20, 20}).MoveTo({200, 20}).Release();
  EXPECT_EQ(Heard(), "a:enter a:down a:exit a:up");
  finger.Press({200, 20}).MoveTo({20, 20}).Release();
  EXPECT_EQ(Heard(), "a:enter a:exit");
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesThePressAwayAndEndsInADrop) {
  Listen<Draggable>(Box("list", {0, 0, 300, 300}));
  Listen<Pressable>(Box("a", {0, 0, 100, 100}, "list"));
  Listen<Pressable>(Box("bin", {400, 0, 100, 100}));
  // The threshold is 10 units: a move of 9 remains a click, a move of 10 starts a drag.
  finger.Press({20, 20}).MoveBy({9, 0}).Release();
  EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit");
  finger.Press({20, 20}).MoveBy({10, 0}).MoveTo({450, 20}).Release();
  // The list takes over the gesture, so "a" gets its up early and no click. On release the drop
  // target hears before the dragged object does.
  EXPECT_EQ(Heard(), "a:enter a:down list:begin a:up list:drag a:exit bin:enter list:drag bin:drop list:end bin:exit");
}

TEST_F(EventSystemTest, FingersAreIndependent) {
  Listen<Pressable>(Box("a", {0, 0, 100, 100}));
  Listen<Draggable>(Box("b", {200, 0, 100, 100}));
  finger.Press({20, 20});
  // The second finger starts its drag while the first is pressing; neither takes the other's press
  // away or ends it.
  second.Press({220, 20}).MoveBy({30, 0});
  finger.Release();
  second.Release();
  EXPECT_EQ(Heard(), "a:enter a:down b:begin b:drag a:up a:click a:exit b:end");
}

TEST_F(EventSystemTest, LosingTheFocusOrTheEventSystemCancelsWithoutAClickOrADrop) {
  const auto& box = Box("a", {0, 0, 100, 100});
  Listen<Pressable>(box);
  Listen<Draggable>(box);
  EventSystem& system = *EventSystem::Current();
  const std::function<void(bool)> switches[] = {[&](bool on) { application->SetFocused(on); },
                                                [&](bool on) { system.SetEnabled(on); }};
  for (const auto& turn : switches) {
    finger.Press({20, 20}).MoveBy({30, 0});
    // Discards the events of the start, so only the cancellation is compared.
    Heard();
    turn(false);
    Step();
    turn(true);
    // This release comes after the gesture was cancelled and must add nothing.
    finger.Release();
    EXPECT_EQ(Heard(), "a:up a:cancel a:exit");
  }
}

TEST_F(EventSystemTest, TheNextGestureWorksWhateverAHandlerDoes) {
  Listen<Pressable>(Box("next", {200, 0, 100, 100}));
  const std::function<void(SceneObject&)> mishaps[] = {[](SceneObject& object) { DestroyImmediate(&object); },
                                                       [](SceneObject& object) { object.SetActive(false); },
                                                       [](SceneObject&) { Fail("boom"); }};
  for (const auto& mishap : mishaps) {
    for (const char* event : {"enter", "down", "begin", "drag", "up", "click", "end", "exit"}) {
      // A new box for each round, since the mishap may have destroyed or disabled the last one.
      const auto& box = Box("a", {0, 0, 100, 100});
      Listen<Pressable>(box);
      // One object both pressed and dragged keeps its press during the drag. That is why a single
      // gesture delivers all eight events of the list, the click included.
      const Handle object = &Listen<Draggable>(box);
      trigger = event;
      reaction = [&] { mishap(*object); };
      finger.Drag({20, 20}, {80, 20}, 3);
      EXPECT_THAT(Heard(), testing::HasSubstr(event));
      finger.Tap({220, 20});
      // The trigger still matches events of "next", but the reaction has been used up by then.
      EXPECT_EQ(Heard(), "next:enter next:down next:up next:click next:exit") << event;
      DestroyImmediate(object.Get());
    }
  }
  // Only the third mishap logs this, once for each of the eight events.
  EXPECT_EQ(log.Take("boom"), 8);
}

TEST_F(EventSystemTest, ARaycastFollowsTheDrawingOrderAndWhatHidesOrExemptsAGraphic) {
  auto& a = Box("a", {0, 0, 100, 100}).GetSceneObject();
  auto& b = Box("b", {0, 0, 100, 100}).GetSceneObject();
  Box("c", {0, 0, 200, 100}, "b");
  // Children are drawn after their parent and later siblings after earlier ones, so "c" is on top
  // and "a" at the bottom.
  EXPECT_EQ(Under({50, 50}), "cba");

  auto& raised = a.AddComponent<Canvas>();
  EXPECT_EQ(Under({50, 50}), "cba");
  // A nested canvas changes nothing until it overrides sorting; then its order is compared with
  // that of the canvas around it.
  raised.SetOverridesSorting(true);
  EXPECT_EQ(Under({50, 50}), "acb");
  raised.SetSortingOrder(-1);
  EXPECT_EQ(Under({50, 50}), "cba");
  a.AddComponent<GraphicRaycaster>().SetEnabled(false);
  EXPECT_EQ(Under({50, 50}), "cb");

  EXPECT_EQ(Under({150, 50}), "c");
  // "c" reaches to 200 but the mask cuts it at the 100 of "b", so a point at 150 now hits nothing.
  b.AddComponent<RectMask>();
  EXPECT_EQ(Under({150, 50}), "");

  auto& overlay = SceneObject::Create("Overlay");
  // Order -5 would put it below the other boxes if the numbers alone decided, yet "t" comes first.
  overlay.AddComponent<Canvas>().SetSortingOrder(-5);
  overlay.AddComponent<GraphicRaycaster>();
  auto& top = Box("t", {0, 0, 100, 100}, "Overlay").GetSceneObject();
  Step();
  EXPECT_EQ(Under({50, 50}), "tcb");
  top.AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(Under({50, 50}), "cb");
  // The remaining boxes are seen through the main camera, so they cannot be hit once it draws no
  // layer.
  Camera::Main()->cullingMask = 0;
  EXPECT_EQ(Under({50, 50}), "");
}

}  // namespace
