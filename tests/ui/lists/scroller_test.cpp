/*
 * Tests the list's layout, reloads, scrollbar, loop and error handling, and the small type list
 * that scripts can use. Most tests build a list of cells 100 long in a viewport of 300, whose
 * source calls the Lua globals count, size, fill and view, then change a global or property and
 * reload or step. They compare the visible indices, the views' edges within the viewport and the
 * notes from callbacks. At the end a list is driven at random for 3000 frames and checked after
 * each against a layout computed by hand.
 */
#include <random>

#include "rig/list_test.h"
#include "script_api/extensions/scroller_extensions.h"

using testing::HasSubstr;

namespace {

TEST_F(ListTest, ShowsWhatMeetsTheViewportAndUsesItsViewsAgain) {
  // Assigning padding to itself hands the list the table whose bottom was just changed in place.
  MakeList("list.spacing = 10; list.padding = {top = 20}; list.padding.bottom = 5; list.padding = list.padding");
  EXPECT_EQ(Shown(), "0 1 2");
  // The content is 20 + 10 * 100 + 9 * 10 + 5 = 1115 long, which leaves 1115 - 300 = 815 to
  // scroll.
  EXPECT_EQ(Eval("list.ScrollSize, list.ScrollRectSize, list.NumberOfCells, list.padding.top"), "815 300 10 20");
  EXPECT_EQ(Edges(*Views()[1]), Vector2(130, 230));
  Lua("before, after = Enum('CellViewPositionEnum', 'Before'), Enum('CellViewPositionEnum', 'After')");
  // Cell 2 starts at 20 + 2 * 110 = 240. Index -1 counts as cell 0, which ends at 120, and 99
  // gives 980 instead of an error. Position 230 is the very end of cell 1 and still belongs to it.
  EXPECT_EQ(Eval("list:GetScrollPositionForDataIndex(2, before), list:GetScrollPositionForCellViewIndex(-1, after),"
                 "list:GetScrollPositionForCellViewIndex(99, after), list:GetCellViewIndexAtPosition(230)"),
            "240 120 980 1");

  Lua(R"(list.cellViewWillRecycle = function(cell) note("recycle", cell.cellIndex) end
         list.cellViewVisibilityChanged = function(cell) note(cell.active, cell.cellIndex) end
         list.scrollerScrolled = function(_, _, position) note("at", position) end
         list.ScrollPosition = 130)");
  Step();
  // Cell 0 ends at 120 and leaves, while cell 3 starts at 350 and enters. Scrolling is reported
  // first, then what goes, then what comes.
  EXPECT_EQ(Notes(), "at 130; recycle 0; false 0; true 3");
  EXPECT_EQ(Edges(*Views()[0]), Vector2(0, 100));
  // Cell 3 took over the view of cell 0, so there are still three.
  EXPECT_EQ(LiveViews(), 3);
  // DataIndex counts from 1, unlike StartDataIndex and the argument of GetCellByIndex.
  EXPECT_EQ(Eval("list:GetCellByIndex(3).DataIndex, list:GetCellByIndex(0), list.StartDataIndex"), "4 nil 1");

  Lua("list:ClearActive()");
  // A frame alone does not bring the cells back.
  Step();
  EXPECT_EQ(Shown(), "");
}

TEST_F(ListTest, ReloadsToAShareOfTheWayOrInPlaceButNotBeforeItsStart) {
  Box("early", {0, 0, 50, 50});
  Add("early", "early", "VorelUI.VorelScroller.VorelScroller");
  Lua("early.Delegate = Zarn.LuaVorelScrollerDelegate.New(function(question) note(question) return 0 end)");
  // No frame has been stepped since the list was added, so a plain reload does not even ask for
  // the count; SetForceReload makes it ask.
  Lua("early:ReloadData()");
  EXPECT_EQ(Notes(), "");
  Lua("early:SetForceReload(); early:ReloadData()");
  EXPECT_EQ(Notes(), "GetNumberOfCells");

  MakeList("list.verticalAlign = Enum('VerticalAlign', 'Middle')");
  // The last cell may come to the top of the viewport, further than the scroll view goes of itself.
  const std::tuple<const char*, float, Vector2> reloads[] = {
      {"0.5", 350, {250, 350}}, {"1.5", 900, {0, 100}}, {"-1", 0, {200, 300}}};
  for (const auto& [factor, position, lastEdges] : reloads) {
    Lua(fmt::format("list:ReloadData({})", factor));
    EXPECT_EQ(list->ScrollPosition(), position) << factor;
    EXPECT_EQ(Edges(*Views().back()), lastEdges) << factor;
  }
  EXPECT_EQ((Lua("list:ReloadData(0.5)"), Eval("list.NormalizedScrollPosition")), "0.5");
  // With reloadKeepPosition the factor 1 is ignored and the list stays at 350.
  Lua("count = 20; list.reloadKeepPosition = true; list:ReloadData(1)");
  Step(2);
  EXPECT_EQ(Shown(), "3 4 5 6");
  EXPECT_EQ(Edges(*Views()[0]), Vector2(-50, 50));

  // 2.9 counts as two cells. Their 200 leave 100 of the viewport free, and the middle alignment
  // puts half of that before the first. Nothing can scroll, so 70 goes back to 0.
  Lua("count = 2.9; list:ReloadData(); list.ScrollPosition = 70");
  Step(2);
  EXPECT_EQ(Eval("list.ScrollPosition, list.NormalizedScrollPosition"), "0 0");
  EXPECT_EQ(Edges(*Views()[0]), Vector2(50, 150));
}

TEST_F(ListTest, ALoopReloadedPastItsEndRestsAtOnceOnTheSameSightInItsMiddleSet) {
  // Three sets of 2000; the last cell starts at 5900, which the middle set shows at 3900.
  MakeList("count = 20; list.Loop = true");
  // The share is of all three sets less the viewport, 5700: 0.5 gives 2850, which is already in
  // the middle set, and 0 gives 0, which is shown at 2000 instead.
  const std::pair<const char*, float> reloads[] = {{"1.5", 3900}, {"2", 3900},   {"1e30", 3900},
                                                   {"1/0", 3900}, {"0.5", 2850}, {"0", 2000}};
  for (const auto& [factor, position] : reloads) {
    Lua(fmt::format("list:ReloadData({})", factor));
    EXPECT_EQ(list->ScrollPosition(), position) << factor;
    // The list must not drift, spring back or wrap in the frames after the reload.
    Step(100);
    EXPECT_EQ(list->ScrollPosition(), position) << factor;
    EXPECT_EQ(list->LinearVelocity(), 0) << factor;
  }
}

TEST_F(ListTest, ShowsItsScrollbarWhenThatIsOfUse) {
  MakeList();
  Box("bar", {400, 100, 20, 300});
  Add("list.ScrollRect.verticalScrollbar", "bar", "Engine.UI.Scrollbar");
  // Each step builds on the one before. By default the bar shows only if the cells overflow the
  // viewport, and never for a loop; Always and Never override that.
  const std::pair<const char*, const char*> steps[] = {
      {"count = 2; list:ReloadData()", "false"},
      {"count = 9; list:ReloadData()", "true"},
      {"list:ToggleLoop()", "false"},
      {"list.ScrollbarVisibility = Enum('ScrollbarVisibilityEnum', 'Always')", "true"},
      {"list.Loop = false; list.ScrollbarVisibility = Enum('ScrollbarVisibilityEnum', 'Never')", "false"}};
  for (const auto& [script, shown] : steps) {
    Lua(script);
    EXPECT_EQ(Eval("bar.activeSelf"), shown) << script;
  }
}

TEST_F(ListTest, ABadAnswerIsAnErrorThatSaysWhichAndTheNextReloadMendsIt) {
  MakeList();
  // Keeps the working functions, since the cases replace the globals.
  Lua("good = {size = size, fill = fill, view = view}");
  // Scripts get indices from 1 while messages give data indices from 0, so a bad size for i == 3
  // is reported for data index 2.
  const std::pair<const char*, const char*> cases[] = {
      {"count = -1", "GetNumberOfCells gave -1"},
      {"count = 2e9", "GetNumberOfCells gave 2000000000"},
      {"count = 0/0", "GetNumberOfCells"},
      {"count = nil", "GetNumberOfCells"},
      {"function size(i) return i == 3 and -5 or 9 end", "GetCellViewSize gave -5 for data index 2"},
      {"function size() return 0/0 end", "GetCellViewSize gave"},
      {"function size() return 1e30 end", "long"},
      {"count = 1e5; function size() return 0 end", "too small"},
      {"function view() end", "GetCellView gave no cell view"},
      {"function view() return box end", "GetCellView"},
      {"function view(...) return list:GetCellByIndex(0) or good.view(...) end", "already shown"},
      {"function fill(_, i) assert(i ~= 2, 'broken cell') end", "broken cell"}};
  for (const auto& [script, error] : cases) {
    SCOPED_TRACE(script);
    Lua(script);
    EXPECT_THAT(LuaError("list:ReloadData()"), HasSubstr(error));
    // The list has to get through frames in the state the failed reload left.
    Step(2);
    Lua("count, size, fill, view = 10, good.size, good.fill, good.view; list:ReloadData()");
    EXPECT_EQ(Shown(), "0 1 2");
    // Views made before the error must have been used again or destroyed, not left over.
    EXPECT_EQ(LiveViews(), 3);
  }
  EXPECT_THAT(LuaError("list.Delegate = Zarn.LuaGridScrollerDelegate.New()"), HasSubstr("Delegate"));
}

// Goes through every pair of a hook that the list calls and a deed that changes the list from
// inside that call. The deed is done only once, or a reload within a reload would never end.
TEST_F(ListTest, ScriptsMayReloadClearOrDestroyItWhileItAsksThem) {
  for (const char* hook : {"fill = once", "size = once", "list.cellViewWillRecycle = once",
                           "list.cellViewVisibilityChanged = once", "list.scrollerScrolled = once"}) {
    for (const char* deed : {"count = 7; list:ReloadData()", "list:ClearAll()", "list:ToggleLoop()",
                             "list.Delegate = Source(); collectgarbage()", "Engine.Object.DestroyImmediate(box)"}) {
      SCOPED_TRACE(fmt::format("{} with {}", hook, deed));
      // Earlier rounds replaced these globals, so each starts from plain ones.
      Lua("count, fill, size = 10, function() end, function() return 100 end");
      MakeList();
      // The 100 returned is there for the size hook, which has to give a length.
      Lua(fmt::format("done = false; function once() if not done then done = true; {} end return 100 end; {}", deed,
                      hook));
      Lua("list:ReloadData(0.5)");
      Step(2);
      // Proves that the hook was called at all; without it a round could pass with nothing tested.
      EXPECT_EQ(Eval("done"), "true");
      // One deed destroys the list, after which box is null and nothing is left to look at.
      if (!box) continue;

      // Whatever the deed did, the list must lay out normally again: at 50, cell 3 starts at 300 -
      // 50 = 250.
      Lua("list.Loop = false; list.ScrollPosition = 50");
      Step();
      EXPECT_EQ(Shown(), "0 1 2 3");
      EXPECT_NEAR(Edges(*Views()[3]).x, 250, 0.01);
      Engine::DestroyImmediate(&box->GetSceneObject());
    }
  }
}

TEST_F(ListTest, ALoopRepeatsFewItemsAndShowsNothingOfNoLength) {
  MakeList("count = 2; list.Loop = true");
  // Two cells of 100 do not fill the viewport, so they are repeated to six in a set, and three
  // sets make 18.
  EXPECT_EQ(list->CellViewOffsetArray()->Count, 18);
  // Data index 1 occurs every 200, at 700 and 900 among others, and the jump takes the one nearest
  // to 850.
  Lua("list.ScrollPosition = 850; list:JumpToDataIndex(1)");
  EXPECT_EQ(list->ScrollPosition(), 900);
  EXPECT_EQ(Eval("list:GetScrollPositionForDataIndex(1, Enum('CellViewPositionEnum', 'Before'))"), "700")
      << "in the middle set";
  Step();
  EXPECT_EQ(Shown(), "0 1 0 1");

  Lua("count = 3; list:ReloadData()");
  // The drags go both ways, so that a gap would show at either end of the set.
  finger.Drag({250, 350}, {250, 150}).Drag({250, 150}, {250, 390});
  EXPECT_LE(Edges(*Views().front()).x, 0) << "a set as long as the viewport loops too";

  // Cells without length give the loop and the snap nothing to divide the way by, and both must
  // still return.
  Lua("function size() return 0 end list:ReloadData(); list:Snap()");
  Step();
  EXPECT_EQ(Shown(), "");
}

TEST_F(ListTest, GivesHostCodeACellOfItsTemplate) {
  MakeList();
  // The new cell is put under the list's Container.
  EXPECT_EQ(Zarn::VorelScrollerLuaExtension::GetCellViewByPrefab(*list).GetSceneObject().Parent()->Name(), "Container");
  list->SetCellPrefab(nullptr);
  EXPECT_THAT(FailureOf([&] { Zarn::VorelScrollerLuaExtension::GetCellViewByPrefab(*list); }), HasSubstr("CellView"));
}

TEST_F(ListTest, SmallListChecksEveryPosition) {
  Lua("a, b, types = typeof(Engine.Camera), typeof(Engine.Canvas), VorelUI.SmallList_Type.New()");
  // On an empty list First and RemoveEnd give nil, but reading an index is an error, as there is
  // no storage yet.
  EXPECT_EQ(Eval("types:First(), types:RemoveEnd(), types.data"), "nil nil nil");
  LuaError("return types[0]");
  Lua("for i = 1, 64 do types:Add(a) end types:Insert(b, 1); types.this[64] = b");
  // The 65th element doubles the storage from 64 to 128. Reads are checked against the storage,
  // not Count, so index 127 gives nil and 128 fails.
  EXPECT_EQ(Eval("types.Count, types.data.Length, types[1] == b, types:Last() == b, types[127]"),
            "65 128 true true nil");
  // Remove takes out the b at index 1 and RemoveEnd the one at the end: 65 - 2 = 63.
  EXPECT_EQ(Eval("types:Remove(b) == b, types:RemoveEnd() == b, types:Contains(b), types.Count"), "true true false 63");
  Lua("other = VorelUI.SmallList_Type.New(); other.data = {b}; first = other[0]; other.data = types.data");
  Lua("other.data[5] = b");
  EXPECT_EQ(Eval("first == b, types[5] == b"), "true true") << "the storage is shared, not copied";
  for (const char* bad :
       {"types[128] = a", "types:RemoveAt(63)", "types:Insert(a, -1)", "types.Count = 999; types:Last()",
        "types.Count = -1; types:Add(a)", "types.data = 1", "VorelUI.SmallList_Type.New(1)"}) {
    LuaError(bad);
  }
}

TEST_F(ListTest, SmallListTakesTypesNeverNil) {
  Lua("a, types = typeof(Engine.Camera), VorelUI.SmallList_Type.New(); types:Add(a)");
  for (const char* bad : {"types:Add(nil)", "types[0] = nil", "VorelUI.SmallList_Type.set_Item(types, 0, nil)",
                          "types.this[0] = nil", "types:AddStart(nil)", "types:Insert(nil, 0)", "types:Contains(nil)",
                          "types:Remove(nil)", "Engine.SceneObject.New():AddComponent(nil)"}) {
    EXPECT_THAT(LuaError(bad), HasSubstr("(Lib.Type expected, got nil)")) << bad;
  }
  // Nor does the sequence that becomes its storage hold nil anywhere.
  for (const auto& [bad, element] : {std::pair{"types.data = {a, nil, a}", 2}, {"types.data = {nil, a}", 1}}) {
    EXPECT_THAT(LuaError(bad), HasSubstr(fmt::format("(Lib.Type[] expected, got nil as element {})", element))) << bad;
  }
  // The refused calls have left the list as it was.
  EXPECT_EQ(Eval("types.Count, types[0] == a, types:Contains(a)"), "1 true true");
}

/// Drives a list at random, and compares it after each frame with the cells laid out by hand.
class RandomListTest : public ListTest, public testing::WithParamInterface<int> {
 protected:
  // The spacing and the leading padding that the test gives the list, the viewport's length, and
  // how far float positions may be off.
  static constexpr float kSpacing = 6, kLead = 14, kViewport = 300, kSlack = 0.05f;

  void ExpectTheCellsOfTheViewport() {
    const auto views = Views();
    // The position the list reports, and where its content really is.
    const float position = list->ScrollPosition(), scrolled = -Edges(*list->ScrollRect()->content, axis).x;
    // The two differ only while the content is pulled past an edge.
    if (scrolled >= 0 && scrolled <= list->ScrollSize() - 150) {
      ASSERT_NEAR(position, scrolled, kSlack);
    }

    const int cells = list->CellViewOffsetArray()->Count;
    // A loop has at least three sets, and more cells still if one set is too short for the
    // viewport.
    ASSERT_TRUE(list->Loop() ? cells >= 3 * count : cells == count);
    auto view = views.begin();
    float start = kLead;
    for (int cell = 0; cell < cells; ++cell) {
      // The same formula as the Lua size function, with the index from 1: cell 0 is 40 + 37 = 77
      // long and runs from 14 to 91, cell 1 is 74 long and runs from 97 to 171.
      const float end = start + 40 + (cell % count + 1) * 37 % 90;
      // A gap, and the padding, count as part of a cell.
      const float from = cell == 0 ? 0 : start - kSpacing, to = cell == cells - 1 ? INFINITY : end;
      const float overlap = std::min(to - position, position + kViewport - from);
      const bool shown = view != views.end() && (*view)->cellIndex == cell;
      // A cell that only just touches the viewport's edge may be shown or not, as rounding
      // decides.
      if (std::abs(overlap) > kSlack) {
        ASSERT_EQ(shown, overlap > 0) << "cell " << cell << " at " << position;
      }
      if (shown) {
        ASSERT_EQ((*view)->dataIndex, cell % count);
        // Views come in cell order, so the iterator moves on only when its cell has been matched.
        const Vector2 edges = Edges(**view++, axis);
        ASSERT_NEAR(edges.x, start - scrolled, kSlack) << "cell " << cell;
        ASSERT_NEAR(edges.y, end - scrolled, kSlack) << "cell " << cell;
      }
      start = end + kSpacing;
    }
    // No view may be left that matched no cell.
    ASSERT_EQ(view, views.end());
    mostShown = std::max(mostShown, static_cast<int>(views.size()));
    // Views are used again: those alive may exceed the most ever shown at once by two at most.
    ASSERT_LE(LiveViews(), mostShown + 2);
  }

  const int axis = GetParam();
  // Mirrors the Lua global count; whatever changes one must change the other.
  int count = 10;
  int mostShown = 0;
};

TEST_P(RandomListTest, AlwaysShowsExactlyTheCellsOfTheViewport) {
  MakeList(fmt::format(R"(
    function size(i) return 40 + i * 37 % 90 end
    list.scrollDirection = Enum("ScrollDirectionEnum", "{}")
    list.spacing, list.padding = 6, {{left = 14, top = 14, right = 9, bottom = 9}})",
                       axis == 1 ? "Vertical" : "Horizontal"));
  // The seed is fixed for each axis, so a failing frame can be met again in the next run.
  std::mt19937 random(axis);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

  for (int frame = 0, dragging = 0; frame < 3000; ++frame) {
    // An empty list has no item to choose, and below(0) would divide by zero.
    const int item = below(std::max(count, 1));
    std::string deed;
    // Five of 40 values have a deed, so about one frame in eight changes something.
    switch (below(40)) {
      case 0: deed = fmt::format("list:JumpToDataIndex({}, {} / 2, 0.5)", item, below(3)); break;
      case 1:
        deed = fmt::format("list:JumpToDataIndex({}, 0, 0, true, Enum('TweenType', 'easeOutBack'), 0.2)", item);
        break;
      case 2:
        // One time in three the count is 0 to 3, so that empty lists and content shorter than the
        // viewport come up often. The assignment keeps the C++ count equal to the Lua one.
        deed = fmt::format("count = {}; list:ReloadData({} / 4)", count = below(below(3) ? 50 : 4), below(5));
        break;
      case 3: deed = "list:ToggleLoop()"; break;
      case 4: deed = "list.reloadKeepPosition = not list.reloadKeepPosition"; break;
    }
    Lua(deed);

    if (dragging > 0) {
      // The counter starts at 2 to 9, which gives one to eight moves and then the release. Deeds
      // go on meanwhile, so the list is also reloaded and looped under the finger.
      --dragging > 0 ? finger.MoveBy(Vector2(below(200) - 100)) : finger.Release();
    } else if (below(15) == 0) {
      dragging = 2 + below(8);
      finger.Press({250, 250});
    } else {
      Step();
    }
    // An ASSERT in the helper returns only from the helper; this ends the test at the first bad
    // frame.
    ASSERT_NO_FATAL_FAILURE(ExpectTheCellsOfTheViewport()) << "frame " << frame << " " << deed;
  }
}

// 0 runs the list horizontally and 1 vertically.
INSTANTIATE_TEST_SUITE_P(Axis, RandomListTest, testing::Values(0, 1));

}  // namespace
