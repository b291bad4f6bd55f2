/*
 * Tests how a list moves: jumps, flings, the wrap of a loop, and snapping after a finger or a
 * script has moved it. Each test builds a list with MakeList, sets it going through Lua or the
 * simulated finger, steps frames of 20 ms, and compares positions with the notes its callbacks
 * left. Reading the notes empties them, so each check covers only what happened since the one
 * before.
 */
#include "rig/list_test.h"

using testing::HasSubstr;

namespace {

// Snaps a cell's middle to the viewport's. Each snap notes one "true" if the index it reports is
// that of the cell it hands over, so the notes both count the snaps and check them. The cell stays
// in the global snapped.
constexpr char kCarousel[] = R"(
  list.Loop, list.snapping, list.snapVelocityThreshold = true, true, 200
  list.snapWatchOffset, list.snapJumpToOffset, list.snapCellCenterOffset = 0.5, 0.5, 0.5
  list.snapTweenType, list.snapTweenTime = Enum("TweenType", "easeOutQuad"), 0.2
  list.scrollerSnapped = function(_, _, dataIndex, cell) snapped = cell; note(dataIndex == cell.dataIndex) end)";

TEST_F(ListTest, AJumpPutsAPointOfTheCellAtAPlaceOfTheViewport) {
  MakeList("list.spacing = 10; list.padding = {bottom = 7}");
  // Cell 4 starts at 4 * 110 = 440, and a jump that counts the gap goes to 430. With both offsets
  // at 0.5 it is 440 - 150 + 50 = 340. With both at 1 the cell counts as 100, two gaps and the
  // bottom padding, 127: 430 - 300 + 127 = 257. Results below 0 stop at 0, an index far past the
  // end gives 980, and offsets that are not finite give 0.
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
  // Halfway through its ten frames easeInQuad has covered a quarter of the way: 400 * 0.25 = 100.
  EXPECT_NEAR(list->ScrollPosition(), 100, 0.1);
  EXPECT_TRUE(list->IsTweening());
  Step(6);
  Lua("Go(4, 'linear'); Go(1, 'immediate')");
  // The callback runs with the list exactly at its goal and before tweening is reported as over. A
  // jump to where the list already is calls back without a "true".
  EXPECT_EQ(Notes(), "true; there 400; false; there 400; there 100; false");
}

TEST_F(ListTest, ALoopJumpsToTheChosenSetAndAFlingOutlastsTheWrap) {
  MakeList("list.Loop = true; list.scrollerScrollingChanged = function(_, scrolling) note(scrolling) end");
  // A set is 1000 long and cell 5 lies 500 into each, so the three sets offer 500, 1500 and 2500.
  const std::pair<const char*, float> jumps[] = {{"Up", 500}, {"Down", 2500}, {"Closest", 1500}};
  for (const auto& [direction, position] : jumps) {
    Lua(fmt::format(
        "list.ScrollPosition = 1000; list:JumpToDataIndex(5, 0, 0, false, Enum('TweenType', 'immediate'), 0,"
        "nil, Enum('LoopJumpDirectionEnum', '{}'))",
        direction));
    EXPECT_EQ(list->ScrollPosition(), position) << direction;
  }

  // One frame slows the fling to about 960 and moves it 19, to 691. That is more than a viewport
  // before the middle set at 1000, so the list wraps one set on, to 1691, and keeps its velocity.
  Lua("list.ScrollPosition = 710; list.LinearVelocity = -1000");
  Step();
  EXPECT_NEAR(list->ScrollPosition(), 1691, 1);
  EXPECT_NEAR(list->LinearVelocity(), -960, 1);
  Step(200);
  // The wrap must not pass for a stop and a new start.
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
      // Data index and edge change together when the first view is replaced, so the phase runs on
      // smoothly. The four periods added keep the argument of fmod positive.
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
      // remainder folds a pass over the period's end: from 1050 to 35 is -1015, which becomes 85.
      // Frames without movement are left out, so the 14 frames stepped must yield exactly ten
      // moves.
      if (const float move = std::remainder(now - std::exchange(last, now), kPeriod); std::abs(move) > 0.5f) {
        moves.push_back(move);
      }
    }
    EXPECT_THAT(moves, testing::Each(testing::FloatNear(step, 0.5f))) << direction;
    EXPECT_EQ(moves.size(), 10u) << direction;
  }
}

TEST_F(ListTest, SnapsOnceWhenTheFingerLetsGoAndNeverUnderIt) {
  const auto centred = [&] {
    // A cell of 100 in the middle of a viewport of 300 starts at 100.
    return std::abs(Edges(*list->GetCellByIndex(ToInt(Number("snapped.cellIndex")))).x - 100) < 0.05f;
  };
  for (const char* kind : {"count = 30", "list.Loop = true"}) {
    SCOPED_TRACE(kind);
    // kCarousel turns the loop on, so it is turned off again before the kind decides.
    MakeList(std::string(kCarousel) + "; list.Loop = false; " + kind);

    // 300 at 150 a second, slower than the threshold: the list stays under the finger.
    const float start = list->ScrollPosition();
    finger.Press({250, 110}).MoveBy({0, 300}, 100);
    EXPECT_EQ(Notes(), "");
    EXPECT_NEAR(list->ScrollPosition() - start, 300, 15) << "less what the drag threshold takes";
    finger.Release().Hold(40);
    EXPECT_EQ(Notes(), "true");
    EXPECT_TRUE(centred());

    // A finger that stops dead, and a fling.
    finger.Press({250, 150}).MoveBy({0, 130}, 10).Hold(30);
    EXPECT_EQ(Notes(), "");
    finger.Release().Hold(40);
    EXPECT_EQ(Notes(), "true");
    EXPECT_TRUE(centred());
    // Clearing it makes StepUntil wait for the fling's own snap; the 40 frames after it would show
    // a second one.
    Lua("snapped = nil");
    finger.Drag({250, 150}, {250, 350});
    StepUntil("snapped");
    Step(40);
    EXPECT_EQ(Notes(), "true");
    EXPECT_TRUE(centred());
    EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");

    // Scripts that move it, and one that flings it.
    Lua("list.ScrollPosition = 1234; list:JumpToDataIndex(3, 0, 0, false, Enum('TweenType', 'linear'), 0.2)");
    Step(20);
    EXPECT_EQ(Notes(), "");
    // The fling has to slow below the threshold of 200 before the list snaps.
    Lua("list.LinearVelocity = 1500");
    Step(90);
    EXPECT_EQ(Notes(), "true");
    EXPECT_TRUE(centred());

    // Without inertia the list never moves of itself, and a finger that lifts has it snap all the same.
    Lua("list.ScrollRect.inertia = false");
    finger.Press({250, 150}).MoveBy({0, 80}, 60).Release().Hold(40);
    EXPECT_EQ(Notes(), "true");
    EXPECT_TRUE(centred());
    Engine::DestroyImmediate(&box->GetSceneObject());
  }

  // Content shorter than the viewport springs back from a pull.
  MakeList(std::string(kCarousel) + "; list.Loop = false; count = 2");
  finger.Press({250, 150}).MoveBy({0, 150}, 5).Release().Hold(60);
  EXPECT_EQ(Notes(), "true");
}

TEST_F(ListTest, IsAtRestUnderAFingerThatStops) {
  MakeList("list.scrollerScrollingChanged = function(_, scrolling) note(scrolling) end");
  finger.Press({250, 150}).MoveBy({0, 100}, 10).Hold(60);
  // Scrolling ends while the finger is still down, and lifting it reports nothing more.
  EXPECT_EQ(Notes(), "true; false");
  EXPECT_EQ(list->Velocity(), Vector2(0));
  finger.Release().Hold(5);
  EXPECT_EQ(Notes(), "");
}

TEST_F(ListTest, ASnapThatIsRepeatedOrCutShortGivesTheInertiaBack) {
  MakeList(kCarousel);
  // 1230 is 30 off a centred position, so there is a way to go. The second Snap interrupts the
  // first and must not take the inertia it finds then for the value to give back.
  Lua("list.ScrollPosition = 1230; list:Snap(); list:Snap()");
  Step(20);
  EXPECT_EQ(Eval("list.ScrollRect.inertia"), "true");
  // Hiding the list ends the snap at once, with no frame stepped in between.
  Lua("list.ScrollPosition = 1230; list:Snap(); box:SetActive(false)");
  EXPECT_EQ(Eval("list.ScrollRect.inertia, list.IsTweening"), "true false");
}

}  // namespace
