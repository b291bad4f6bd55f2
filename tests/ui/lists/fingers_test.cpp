// Fingers against the list's own motion: while any finger is down the list follows the fingers, and it snaps once
// when the last has lifted; a script that reloads, hides or stops it leaves it at rest.

#include <ranges>

#include "rig/list_test.h"

namespace {

/// A carousel of cells 100 long that snaps their middles to the viewport's, as a plain list, a loop and a grid of three
/// columns, each the global `list`. It notes each snap with its data index.
class HeldListTest : public ListTest, public testing::WithParamInterface<const char*> {
 protected:
  HeldListTest() {
    Write("bundles/Prefabs/Ext/GridScrollerCell.template",
          R"({"components": [{"type": "Engine.LayoutRect"}, {"type": "Zarn.GridScrollerCell"}]})");
    Write("bundles/Item.template", R"({"components": [{"type": "Engine.LayoutRect"}, {"type": "Zarn.GridCell"}]})");
  }

  void SetUp() override {
    ListTest::SetUp();
    constexpr char kSnapping[] = R"(
      list.snapping, list.snapVelocityThreshold = true, 200
      list.snapWatchOffset, list.snapJumpToOffset, list.snapCellCenterOffset = 0.5, 0.5, 0.5
      list.snapTweenType, list.snapTweenTime = Enum("TweenType", "easeOutQuad"), 0.2
      list.scrollerSnapped = function(_, _, dataIndex) note('snapped', dataIndex) end)";
    if (Grid()) {
      box = &Box("box", {100, 100, 300, 300});
      Lua(fmt::format(R"(
        box:SetActive(false)
        list = box:AddComponent(typeof(Zarn.GridScroller))
        list.NumOfColumns, list.SizeOfGrid = 3, 100
        list.GridScrollerDelegate = Zarn.LuaGridScrollerDelegate.Create(
          function() return count * 3 end, function(grid) grid:GetGridByPrefab("Item") end)
        {}
        box:SetActive(true))",
                      kSnapping));
      list = box->GetSceneObject().GetComponent<VorelUI::VorelScroller>();
      Step();
    } else {
      MakeList(fmt::format("count = 30; list.Loop = {}; {}", Kind() == "loop", kSnapping));
    }
  }

  std::string_view Kind() const { return GetParam(); }
  bool Grid() const { return Kind() == "grid"; }

  /// A cell's middle is at the viewport's.
  bool Centred() const { return std::abs(std::remainder(list->ScrollPosition(), 100.f)) < 0.05f; }
  /// How far the list has moved since the last call.
  float Moved() { return list->ScrollPosition() - std::exchange(m_last, list->ScrollPosition()); }
  /// How many snaps were noted, and nothing else, with data indices that the data has: a grid's rows are its cells.
  std::string Snaps(int items = 30) {
    int snaps = 0;
    for (const auto part : std::views::split(Notes(), std::string_view("; "))) {
      const std::string note(part.begin(), part.end());
      if (note.empty()) continue;
      EXPECT_TRUE(note.starts_with("snapped ")) << note;
      EXPECT_LT(std::stoi(note.substr(note.find(' ') + 1)), items) << note;
      ++snaps;
    }
    return fmt::format("{} snaps", snaps);
  }

  float m_last = 0;
};

INSTANTIATE_TEST_SUITE_P(Kinds, HeldListTest, testing::Values("plain", "loop", "grid"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(HeldListTest, AFingerTakesItFromAFlingOrASnapAndItSnapsOnceWhenTheFingerLifts) {
  // A press stops a fling, and the list lies still under the finger.
  finger.Drag({250, 150}, {250, 350});
  Step(3);
  finger.Press({250, 250});
  Moved();
  finger.Hold(30);
  EXPECT_EQ(Moved(), 0);
  EXPECT_EQ(Snaps(), "0 snaps");
  // Then it follows the finger back, less what the drag threshold takes.
  finger.MoveBy({0, -80}, 20);
  EXPECT_NEAR(Moved(), -68, 0.5f);
  finger.Release().Hold(40);
  EXPECT_EQ(Snaps(), "1 snaps");
  EXPECT_TRUE(Centred());

  // A finger that takes the list in the middle of its snap.
  finger.Press({250, 150}).MoveBy({0, 60}, 30).Release().Hold(3);
  EXPECT_TRUE(list->IsTweening());
  finger.Press({250, 150});
  Moved();
  finger.MoveBy({0, 90}, 15);
  EXPECT_NEAR(Moved(), 78, 0.5f);
  EXPECT_FALSE(list->IsTweening());
  finger.Hold(30);
  EXPECT_EQ(Snaps(), "0 snaps");
  finger.Release().Hold(40);
  EXPECT_EQ(Snaps(), "1 snaps");
  EXPECT_TRUE(Centred());
  EXPECT_EQ(Eval("list.ScrollRect.inertia"), "true");

  // A tap on a list at rest makes no snap.
  finger.Tap({250, 250}).Hold(20);
  EXPECT_EQ(Snaps(), "0 snaps");

  // Nor does a script's jump, which a finger stops as it stops a snap.
  Lua("list:JumpToDataIndex(20, 0, 0, false, Enum('TweenType', 'linear'), 0.5, function() note('there') end)");
  finger.Hold(5).Press({250, 250});
  Moved();
  finger.Hold(20);
  EXPECT_EQ(Moved(), 0);
  finger.Release().Hold(40);
  EXPECT_EQ(Snaps(), "1 snaps");
  EXPECT_TRUE(Centred());
}

TEST_P(HeldListTest, TwoFingersHoldItUntilBothHaveLifted) {
  for (bool firstLiftsFirst : {false, true}) {
    SCOPED_TRACE(firstLiftsFirst);
    Finger& early = firstLiftsFirst ? second : finger;
    Finger& late = firstLiftsFirst ? finger : second;
    finger.Press({200, 150}).MoveBy({0, 50}, 10);
    second.Press({300, 150}).MoveBy({0, 50}, 10);
    early.Release();
    Moved();
    finger.Hold(30);
    EXPECT_EQ(Moved(), 0);
    EXPECT_EQ(Snaps(), "0 snaps");
    late.MoveBy({0, 60}, 20);
    EXPECT_NEAR(Moved(), 60, 0.5f) << "the finger that is left moves it on";
    late.Release().Hold(40);
    EXPECT_EQ(Snaps(), "1 snaps");
    EXPECT_TRUE(Centred());
  }
}

TEST_P(HeldListTest, AScriptThatStopsItUnderAFingerLeavesItWhereItIs) {
  const std::string stop = Grid() ? "list:StopScrollImdy()" : "list.ScrollRect.enabled = false";
  const std::string run = Grid() ? "list:RunScrollImdy()" : "list.ScrollRect.enabled = true";
  finger.Press({250, 150}).MoveBy({0, 130}, 30);
  Lua(stop);
  Moved();
  finger.Hold(30).MoveBy({0, 40}, 10).Release().Hold(40);
  EXPECT_EQ(Moved(), 0);
  EXPECT_EQ(Snaps(), "0 snaps");

  Lua(run);
  finger.Press({250, 150}).MoveBy({0, 70}, 30).Release().Hold(40);
  EXPECT_EQ(Snaps(), "1 snaps");
  EXPECT_TRUE(Centred());
}

TEST_P(HeldListTest, AReloadInTheMiddleOfASnapLeavesTheListAtRestWhereItSays) {
  for (const char* factor : {"0", "0.5"}) {
    SCOPED_TRACE(factor);
    Lua("count = 30; list:ReloadData()");
    finger.Press({250, 150}).MoveBy({0, 760}, 60).Hold(30).Release().Hold(3);
    EXPECT_TRUE(list->IsTweening());
    Lua(fmt::format("count = 5; list:ReloadData({})", factor));
    Moved();
    Step(40);
    EXPECT_EQ(Moved(), 0);
    EXPECT_EQ(Snaps(5), "0 snaps");
    EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");
  }
}

TEST_P(HeldListTest, AListHiddenInTheMiddleOfASnapOrAFlingComesBackSnapped) {
  for (const char* hidden : {"box", "box.transform.parent.sceneObject"}) {
    SCOPED_TRACE(hidden);
    finger.Press({250, 150}).MoveBy({0, 60}, 30).Release().Hold(3);
    Lua(fmt::format("{}:SetActive(false)", hidden));
    EXPECT_EQ(Snaps(), "1 snaps");
    Lua(fmt::format("{}:SetActive(true)", hidden));
    Step(20);
    EXPECT_TRUE(Centred()) << list->ScrollPosition();
    EXPECT_EQ(Snaps(), "0 snaps");

    finger.Drag({250, 150}, {250, 350});
    Step(2);
    EXPECT_NE(list->LinearVelocity(), 0);
    Lua(fmt::format("{}:SetActive(false); {}:SetActive(true)", hidden, hidden));
    EXPECT_EQ(Snaps(), "1 snaps");
    Step(20);
    EXPECT_TRUE(Centred()) << list->ScrollPosition();
    EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");
  }
}

TEST_F(ListTest, ATapOnACellMayStartAJumpThatTheTappingFingerDoesNotStop) {
  MakeList(R"(function fill(cell, i)
                local button = cell:GetComponent(typeof(Engine.UI.Button))
                if not button then
                  cell.sceneObject:AddComponent(typeof(Engine.UI.Image))
                  button = cell.sceneObject:AddComponent(typeof(Engine.UI.Button))
                end
                button:AddClickListener(function()
                  list:JumpToDataIndex(i - 1, 0, 0, false, Enum("TweenType", "linear"), 0.2, function() note("there") end)
                end, false)
              end)");
  finger.Tap({250, 250}).Hold(20);
  EXPECT_EQ(Notes(), "there");
  EXPECT_EQ(list->ScrollPosition(), 100);
}

}  // namespace
