/*
 * Moves a scroll view with simulated fingers, wheel, scrollbar and script and checks where its
 * content comes to rest. The fixture shows 200 units of a content 1000 high, so the way runs from
 * 0 at the top to 800, and the normalized position falls from 1 to 0 along it. Pull starts a drag
 * and leaves the finger down, so that a test decides between holding, which lets the speed die
 * away, and releasing at once, which flings. The last test does the same with a packed template on
 * a larger screen.
 */
#include "platform/engine/widgets/scroll_view.h"

#include "platform/engine/scene/instantiate.h"
#include "rig/touch_test.h"

using namespace Engine;

namespace {

/// A vertical list that shows 200 of its 1000 units, at its top.
class ScrollViewTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    view = &Box("box", {0, 200, 200, 200}).GetSceneObject().AddComponent<ScrollView>();
    // The content reaches from -800 to 200 in the box, so its upper edge meets the top of the
    // view.
    view->content = &Box("content", {0, -800, 200, 1000}, "box");
    view->horizontal = false;
    Lua("view = box:GetComponent(typeof(Engine.UI.ScrollView))");
    Step();
  }

  // At the top the middle of the content lies at -300, so adding 300 makes that zero.
  float Scrolled() const { return view->content->AnchoredPosition().y + 300; }
  /// Leaves the finger down, with the content moved by `distance` as far as the view lets it.
  Finger& Pull(float distance, int frames = 5) {
    // The sideways move gets the drag going. As horizontal scrolling is off it does not shift the
    // content, and the whole distance after it counts.
    return finger.Press({100, 300}).MoveBy({20, 0}).MoveBy({0, distance}, frames);
  }

  ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndReportsOnlyChanges) {
  Lua("view.onValueChanged:AddListener(function(at) note(('%.2f'):format(at.y)) end)");
  // Two frames of 80 units each give 1 - 80/800 = 0.90 and 1 - 160/800 = 0.80. The long hold
  // leaves no speed for a fling.
  Pull(160, 2).Hold(30).Release().Hold(5);
  EXPECT_NEAR(Scrolled(), 160, 0.01f);
  EXPECT_EQ(view->content->AnchoredPosition().x, 100);
  // Moving the view itself leaves the scroll position alone, so no report may come of it.
  view->GetTransform().SetLocalPosition({33.3f, 77.7f, 0});
  Step();
  EXPECT_EQ(Notes(), "0.90; 0.80");

  // A quarter from the bottom is 0.75 * 800 = 600. The 0/0 is not a number and must leave the
  // position as it is.
  Lua("view.verticalNormalizedPosition = 0.25; view.verticalNormalizedPosition = 0/0");
  EXPECT_NEAR(Scrolled(), 600, 0.01f);
  finger.Scroll(Finger::On("box"), {0, -1});
  EXPECT_NEAR(Scrolled(), 640, 0.01f);
  finger.Scroll(Finger::On("box"), {0, -100});
  EXPECT_NEAR(Scrolled(), 800, 0.01f);
}

TEST_F(ScrollViewTest, AFlingCoastsToARestUnlessItIsCaught) {
  Pull(200, 20).Release();
  // Ten units in a frame of 0.02 seconds make 500 a second.
  EXPECT_NEAR(view->velocity.y, 500, 25);
  Step(200);
  // After four seconds the decay alone would leave about 0.17, so a small remainder has to be cut
  // to a plain zero.
  EXPECT_EQ(view->velocity, Vector2(0));
  // Speed falls to 0.135 of itself each second, which adds up to a way of v / -ln(0.135), here
  // about 250.
  EXPECT_NEAR(Scrolled(), 200 + 500 / -std::log(0.135f), 10);

  Pull(-100, 10).Release();
  const float caught = Scrolled();
  finger.Tap({100, 300}).Hold(5);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, EachMovementTypeTreatsTheEdgeInItsOwnWay) {
  Pull(-150);
  // Past the edge the content gives way by less than half of the 150 that the finger moved.
  EXPECT_GT(Scrolled(), -75);
  EXPECT_LT(Scrolled(), -40);
  EXPECT_GT(view->VerticalNormalizedPosition(), 1);
  // The finger is now 50 beyond its start. Position follows its whole way, so the stretch leaves
  // no offset behind.
  finger.MoveBy({0, 200}, 7);
  EXPECT_NEAR(Scrolled(), 50, 0.1f) << "the content is back under the finger";
  finger.MoveBy({0, -200}).Release().Hold(60);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);
  EXPECT_EQ(view->velocity, Vector2(0));

  view->movementType = ScrollView::MovementType::Clamped;
  Pull(-150).Release();
  EXPECT_NEAR(Scrolled(), 0, 0.02f);
  // One frame at this speed would cover 1000 units, more than the whole way, so it must stop at
  // 800 and lose its speed.
  view->velocity.y = 50000;
  Step(2);
  EXPECT_NEAR(Scrolled(), 800, 0.02f);
  EXPECT_EQ(view->velocity, Vector2(0));

  view->movementType = ScrollView::MovementType::Unrestricted;
  Pull(100).Hold(30).Release().Hold(10);
  EXPECT_NEAR(Scrolled(), 900, 0.02f);
}

TEST_F(ScrollViewTest, AnyFingerDownHoldsTheContentAndTheLastToLiftLetsItGo) {
  // A pull past the top that a finger lifts from springs back, until a press holds it where it is.
  Pull(-150).Release().Hold(2);
  const float pulled = Scrolled();
  EXPECT_LT(pulled, -20);
  finger.Press({100, 300}).Hold(30);
  EXPECT_EQ(Scrolled(), pulled);
  finger.Release().Hold(60);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);

  // Of two fingers the later moves the content; whichever lifts first, the other goes on with it and flings it.
  for (bool laterLiftsFirst : {true, false}) {
    SCOPED_TRACE(laterLiftsFirst);
    const float before = Scrolled();
    Pull(100, 10);
    second.Press({150, 300}).MoveBy({20, 0}).MoveBy({0, 50}, 5);
    EXPECT_NEAR(Scrolled() - before, 150, 0.1f);
    (laterLiftsFirst ? second : finger).Release().Hold(20);
    EXPECT_NEAR(Scrolled() - before, 150, 0.1f) << "no coasting under the other finger";
    Finger& left = laterLiftsFirst ? finger : second;
    left.MoveBy({0, 40}, 4);
    EXPECT_NEAR(Scrolled() - before, 190, 0.1f);
    left.Release();
    EXPECT_GT(view->velocity.y, 200);
    // Lets the fling run out, so that the next round measures from content at rest.
    Step(200);
  }
}

TEST_F(ScrollViewTest, AJumpInMidDragHoldsAndIsNoFling) {
  Pull(50).Hold(30);
  view->SetVerticalNormalizedPosition(0.5f);
  // The drag has to go on from the new place: 400 plus 1. Counting from the old start would throw
  // the content back to 51, and taking the jump for movement would give a huge speed.
  finger.MoveBy({0, 1}).Release();
  EXPECT_NEAR(Scrolled(), 401, 1);
  EXPECT_LT(view->velocity.y, 50);
}

TEST_F(ScrollViewTest, BeingHiddenInMidDragLeavesNoFingerOnIt) {
  Pull(-150);
  view->GetSceneObject().SetActive(false);
  // The hidden view does not hear of this release. If it still counted the finger, the content
  // would stay stretched once shown.
  finger.Release();
  view->GetSceneObject().SetActive(true);
  Step(60);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(ScrollViewTest, ItsScrollbarShowsAndMovesItAndSoDoesThatOfACopy) {
  Box("bar", {200, 0, 20, 200}, "box");
  const auto& knob = Box("knob", {0, 0, 0, 0}, "bar");
  Add("scrollbar", "bar", "Engine.UI.Scrollbar");
  Lua("scrollbar.handleRect = knob.transform; scrollbar.direction = Engine.UI.Direction.BottomToTop;"
      "view.verticalScrollbar = scrollbar");
  Step();
  // The view shows a fifth of the content, so the knob takes 40 of the bar's 200. At the top its
  // middle is 20 below the bar's end at 400.
  EXPECT_NEAR(knob.Size().y, 40, 0.01f);
  EXPECT_NEAR(knob.Position().y, 380, 0.01f);
  // The knob has 160 units to travel, so 80 is half of the way. It was gripped off its middle and
  // must not jump there.
  finger.Press({210, 390}).MoveBy({0, -80}).Release();
  EXPECT_NEAR(Scrolled(), 400, 0.1f);

  const auto& copy = Instantiate(*view, {.parent = SceneObject::Find("Screen")});
  finger.Hold(1).Tap({210, 205});
  // A page is the view's height, 200 of 800, which takes 0.5 to 0.25. The first view stays put, so
  // the copy's bar is tied to the copy.
  EXPECT_NEAR(copy.VerticalNormalizedPosition(), 0.25f, 0.001f) << "a press beside the handle turns a page";
  EXPECT_NEAR(Scrolled(), 400, 0.1f);
}

using StockSceneTouchTest = HostTest;

TEST_F(StockSceneTouchTest, AListFromATemplateScrollsWithTheFingerOnAScaledScreen) {
  options.width = 2668;
  options.height = 1500;
  Write("bundles/List.template", R"({
    "components": [{"type": "Engine.LayoutRect", "sizeDelta": [200, 200]}, {"type": "Engine.UI.RectMask"},
                   {"type": "Engine.UI.ScrollView", "content": "Row", "horizontal": false, "inertia": false}],
    "children": [{"name": "Row", "components": [{"type": "Engine.LayoutRect", "sizeDelta": [200, 600]},
                                                {"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]})");
  Lua(R"(local layer = Engine.SceneObject.Find('midPriority').transform
         row = Zarn.AssetsUtils.NewSceneObjectWithParent(Zarn.AssetsUtils.Load('List'), layer).transform:Find('Row')
         row:GetComponent(typeof(Engine.UI.Button)):AddClickListener(function() note('click') end))");
  Finger finger;
  const Vector2 middle = Finger::On("Row");
  // The second tap is 105 units above the middle, as two pixels make a unit here. The row reaches
  // that far but the mask ends at 100, so it must not click.
  finger.Hold(1).Tap(middle).Tap(middle + Vector2(0, 210));
  finger.Press(middle).MoveBy({0, 20}).MoveBy({0, 100}, 4).Release();
  EXPECT_EQ(Notes(), "click");
  // The first 20 pixels only start the drag, and the next 100 are 50 units.
  EXPECT_NEAR(Number("row.anchoredPosition.y"), 50, 0.1);
}

}  // namespace
