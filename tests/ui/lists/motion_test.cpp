#include "rig/list_test.h"

using testing::HasSubstr;

namespace {

constexpr char kCarousel[] = R"(
  list.Loop, list.snapping, list.snapVelocityThreshold = true, true, 200
  list.snapWatchOffset, list.snapJumpToOffset, list.snapCellCenterOffset = 0.5, 0.5, 0.5
  list.snapTweenType, list.snapTweenTime = Enum("TweenType", "easeOutQuad"), 0.2
  list.scrollerSnapped = function(_, _, dataIndex, cell) snapped = cell; note(dataIndex == cell.dataIndex) end)";

TEST_F(ListTest, AJumpPutsAPointOfTheCellAtAPlaceOfTheViewport) {
  MakeList("list.spacing = 10; list.padding = {bottom = 7}");
  const std::pair<const char*, float> jumps[] = {
      {"4", 430},       {"4, 0, 0, false", 440}, {"4, 0.5, 0.5, false", 340}, {"4, 1, 1", 257},
      {"9, 1, 1", 797}, {"1, 1, 0", 0},          {"2e9, 0, 0, false", 980},   {"4, 0/0, 1/0", 0}};
  for (const auto& [arguments, position] : jumps) {
    Lua(fmt::format("list:JumpToDataIndex({})", arguments));
    EXPECT_EQ(list->ScrollPosition(), position) << arguments;
  }
  EXPECT_THAT(LuaError("list:JumpToDataIndex()"),
              HasSubstr("invalid arguments to method: VorelUI.VorelScroller.VorelScroller.JumpToDataIndex"));
}

TEST_F(ListTest, AnEasedJumpReportsItsCourseAndEndsExactly) {
  MakeList(R"(list.scrollerTweeningChanged = function(_, tweening) note(tweening) end
              function Go(index, tween) list:JumpToDataIndex(index, 0, 0, true, Enum("TweenType", tween), 0.2,
                                                             function() note("there", list.ScrollPosition) end) end)");
  Lua("Go(4, 'easeInQuad')");
  Step(5);
  EXPECT_NEAR(list->ScrollPosition(), 100, 0.1);
  EXPECT_TRUE(list->IsTweening());
  Step(6);
  Lua("Go(4, 'linear'); Go(1, 'immediate')");
  EXPECT_EQ(Notes(), "true; there 400; false; there 400; there 100; false");
}

TEST_F(ListTest, ALoopJumpsToTheChosenSetAndAFlingOutlastsTheWrap) {
  MakeList("list.Loop = true; list.scrollerScrollingChanged = function(_, scrolling) note(scrolling) end");
  const std::pair<const char*, float> jumps[] = {{"Up", 500}, {"Down", 2500}, {"Closest", 1500}};
  for (const auto& [direction, position] : jumps) {
    Lua(fmt::format(
        "list.ScrollPosition = 1000; list:JumpToDataIndex(5, 0, 0, false, Enum('TweenType', 'immediate'), 0,"
        "nil, Enum('LoopJumpDirectionEnum', '{}'))",
        direction));
    EXPECT_EQ(list->ScrollPosition(), position) << direction;
  }

  Lua("list.ScrollPosition = 710; list.LinearVelocity = -1000");
  Step();
  EXPECT_NEAR(list->ScrollPosition(), 1691, 1);
  EXPECT_NEAR(list->LinearVelocity(), -960, 1);
  Step(200);
  EXPECT_EQ(Notes(), "true; false");
}

TEST_F(ListTest, SnapsAfterAFlingAndAfterASlowDragButNotUnderTheFinger) {
  MakeList(kCarousel);
  const auto expectOneCentredCell = [&] {
    StepUntil("snapped");
    Step(20);
    EXPECT_EQ(Notes(), "true");
    EXPECT_NEAR(Edges(*list->GetCellByIndex(ToInt(Number("snapped.cellIndex")))).x, 100, 0.05);
    EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");
    Lua("snapped = nil");
  };
  finger.Drag({250, 150}, {250, 350});
  expectOneCentredCell();

  finger.Press({250, 150}).MoveBy({0, 80}, 60).Hold(40);
  EXPECT_EQ(Notes(), "");
  finger.Release();
  expectOneCentredCell();
}

TEST_F(ListTest, ASnapThatIsRepeatedOrCutShortGivesTheInertiaBack) {
  MakeList(kCarousel);
  Lua("list.ScrollPosition = 1230; list:Snap(); list:Snap()");
  Step(20);
  EXPECT_EQ(Eval("list.ScrollRect.inertia"), "true");
  Lua("list.ScrollPosition = 1230; list:Snap(); box:SetActive(false)");
  EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");
}

}  // namespace
