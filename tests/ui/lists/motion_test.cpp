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

TEST_F(ListTest, EasedJumpsAcrossTheEndsOfALoopMoveTheCellsEvenly) {
  // A set is ten cells, one every 110. A jump of 850 in ten frames, into the first set or the third, wraps on its way.
  MakeList("list.Loop = true; list.spacing = 10");
  constexpr float kPeriod = 1100;
  const std::tuple<float, const char*, float> jumps[] = {{1900, "Down", 85}, {1400, "Up", -85}};
  for (const auto& [from, direction, step] : jumps) {
    Lua(fmt::format("list.ScrollPosition = {}", from));
    Step();
    // Where the content is in its period, as the screen shows it.
    const auto phase = [&] {
      const auto* first = Views().front();
      return std::fmod(first->dataIndex * 110 - Edges(*first).x + kPeriod * 4, kPeriod);
    };
    float last = phase();
    Lua(
        fmt::format("list:JumpToDataIndex(5, 0, 0, false, Enum('TweenType', 'linear'), 0.2, nil,"
                    "Enum('LoopJumpDirectionEnum', '{}'))",
                    direction));
    std::vector<float> moves;
    for (int frame = 0; frame < 14; ++frame) {
      Step();
      const float now = phase();
      if (const float move = std::remainder(now - std::exchange(last, now), kPeriod); std::abs(move) > 0.5f) {
        moves.push_back(move);
      }
    }
    EXPECT_THAT(moves, testing::Each(testing::FloatNear(step, 0.5f))) << direction;
    EXPECT_EQ(moves.size(), 10u) << direction;
  }
}

TEST_F(ListTest, SnapsAfterAFlingAndUnderASlowDragButNeverAtRest) {
  MakeList(kCarousel);
  finger.Drag({250, 150}, {250, 350});
  StepUntil("snapped");
  Step(20);
  EXPECT_EQ(Notes(), "true");
  EXPECT_NEAR(Edges(*list->GetCellByIndex(ToInt(Number("snapped.cellIndex")))).x, 100, 0.05);
  EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");

  finger.Press({250, 150}).MoveBy({0, 80}, 60);
  EXPECT_THAT(Notes(), HasSubstr("true")) << "the finger is still down";
  finger.Release();
  Step(40);
  Notes();  // what the lift brings depends on the finger's last speed

  // Without inertia the list never moves of itself, so a finger that lifts leaves it where it is.
  Lua("list.ScrollRect.inertia = false");
  finger.Press({250, 150}).MoveBy({0, 80}, 60).Release();
  Step(40);
  EXPECT_EQ(Notes(), "");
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
