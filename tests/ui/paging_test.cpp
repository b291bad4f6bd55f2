/*
 * Drives page turning with simulated fingers and Lua calls, and checks where the content comes to
 * rest and which callbacks ran. The fixture builds a scroll view of three pages with a pager on
 * it, and can lay a slider over them that tells swipes from taps and passes events on. Callbacks
 * leave notes, and reading the notes also clears them, so each check covers what happened since
 * the last one. The last fixture puts the pager on a list with recycled cells instead.
 */
#include "platform/base/numbers.h"
#include "rig/list_test.h"
#include "ui/gestures/gesture_slider.h"

using namespace Engine;

namespace {

class PagingTest : public TouchTest {
 protected:
  /// Three pages in a view at the screen's corner.
  void Build(bool horizontal, Vector2 size = {600, 600}) {
    Box("box", Rect::Between(Vector2(0), size));
    // Three pages of 600 make 1800. The upright content starts at -1200 so that its top page fills
    // the view, and there a finger moving up goes forward.
    pages = &Box("pages", horizontal ? Rect{0, 0, 1800, 600} : Rect{0, -1200, 600, 1800}, "box");
    start = pages->AnchoredPosition();
    Add("view", "box", "Engine.UI.ScrollView");
    Add("pager", "box", "Zarn.ScrollPage");
    // The Lua code reaches the objects by the names given above. LuaCurPage counts from 1, so the
    // second page is noted as "page 2", while CurPage counts from 0.
    Lua(
        fmt::format("view.content = pages.transform; view.horizontal = {}; view.vertical = {};"
                    "pager.OnPageChange = function() note('page', pager:LuaCurPage()) end",
                    horizontal, !horizontal));
    Step();
  }

  /// The content follows the whole of `distance`.
  Finger& Pull(Vector2 distance, int frames) {
    // The first 11 only get past the drag threshold. `distance` must not be zero, as it is
    // normalized for the direction.
    return finger.Press({300, 300}).MoveBy(glm::normalize(distance) * 11.f).MoveBy(distance, frames);
  }
  int Settled() {
    // 70 frames let a turn finish. The result is a distance without a sign, so it does not tell
    // which way the content went.
    Step(70);
    return RoundToInt(glm::distance(pages->AnchoredPosition(), start));
  }

  /// A slider over the pages and a button along their foot, with paging off.
  GestureSlider& BuildSlider() {
    Build(true);
    Box("button", {0, 0, 600, 100});
    // Made after the button and covering it, so a tap at the foot meets the slider first and
    // reaches the button only if it is passed on.
    Box("layer", {0, 0, 600, 600});
    Add("slider", "layer", "GestureSlider");
    // With the pager and the inertia off, the content moves by the drag alone and the notes come
    // only from the slider and the button.
    Lua("pager.enabled = false; view.inertia = false; slider.scrollRect = view; slider.passToGO = {layer, button};"
        "button:AddComponent(typeof(Engine.UI.Button)).onClick:AddListener(function() note('click') end);"
        "slider.OnPrePage = function() note('back') end; slider.OnNextPage = function() note('on') end");
    return SceneObject::Find("layer")->RequireComponent<GestureSlider>();
  }

  LayoutRect* pages = nullptr;
  Vector2 start;
};

TEST_F(PagingTest, ASlowDragSnapsAndAFlingTurnsAlongEitherAxis) {
  for (const Vector2& forward : {Vector2(-1, 0), Vector2(0, 1)}) {
    Build(forward.x != 0);
    Pull(forward * -200.f, 1).Release();
    EXPECT_EQ(Settled(), 0) << "there is no page before the first";
    // Half a page is 300. A slow drag of 290 falls back and one of 310 goes on, while the 200 in a
    // single frame below turns the page by its speed.
    Pull(forward * 290.f, 20).Release();
    EXPECT_EQ(Settled(), 0);
    Pull(forward * 310.f, 20).Release();
    EXPECT_EQ(Settled(), 600);
    Pull(forward * 200.f, 1).Release();
    EXPECT_EQ(Settled(), 1200);
    Pull(forward * 200.f, 1).Release();
    EXPECT_EQ(Settled(), 1200) << "there is no page beyond the last";
    // Only the quick turn back counts, not the long way forward.
    Pull(forward * 50.f, 30).MoveBy(forward * -200.f, 2).MoveBy(forward * -100.f).Release();
    // From where the content began to follow, the finger ends at 50 - 200 - 100 = -250. That is
    // short of half a page, so the speed must have turned it.
    EXPECT_EQ(Settled(), 600);
    // Falling back, or pulling beyond either end, leaves no note.
    EXPECT_EQ(Notes(), "page 2; page 3; page 2");
    // The next round uses the same names, so the old objects must be gone at once, not at the end
    // of the frame.
    DestroyImmediate(SceneObject::Find("box"));
  }
}

TEST_F(PagingTest, PagesWaitForTheLastFingerAndAPressStopsATurn) {
  Build(true);
  const auto place = [&] { return RoundToInt(start.x - pages->AnchoredPosition().x); };
  // A press in the middle of a turn holds the content until it lifts, and it goes to the nearest page.
  Pull({-300, 0}, 2).Release().Hold(3);
  const int turned = place();
  EXPECT_GT(turned, 300);
  EXPECT_LT(turned, 600);
  finger.Press({300, 300}).Hold(20);
  // Past 300 the nearest page is the second, so the turn goes on after the release without a
  // second note.
  EXPECT_EQ(place(), turned);
  finger.Release();
  EXPECT_EQ(Settled(), 600);
  EXPECT_EQ(Notes(), "page 2");

  // Two fingers: the first to lift leaves the content to the other.
  pages->SetAnchoredPosition(start);
  Step();
  Pull({-250, 0}, 20);
  second.Press({400, 300}).MoveBy({-11, 0}).MoveBy({-100, 0}, 10);
  finger.Release().Hold(20);
  // 250 from the first finger and 100 from the second. The 20 frames show that no snap starts
  // while a finger is still down.
  EXPECT_EQ(place(), 350);
  // The hold lets the speed die away, so the place at 410 decides and not a fling.
  second.MoveBy({-60, 0}, 10).Hold(10).Release();
  EXPECT_EQ(Settled(), 600);
  // Moving the content by hand did not change the pager's current page, which was the second
  // already, so arriving there is no change to note.
  EXPECT_EQ(Notes(), "");
}

TEST_F(PagingTest, ScriptsTurnPagesAsFarAsThereAreAny) {
  Build(true);
  Pull({200, 0}, 1).Release();
  EXPECT_EQ(Settled(), 0);
  for (const auto& [call, offset] : {std::pair("Previous", 0), {"Next", 600}, {"Next", 1200}, {"Next", 1200}}) {
    Lua(fmt::format("pager:{}Page()", call));
    EXPECT_EQ(Settled(), offset);
  }
  EXPECT_EQ(Notes(), "page 2; page 3");
}

TEST_F(PagingTest, APageOfNoSizeAndADragOfNoDurationDoNoHarm) {
  Build(true, {0, 600});
  // All three events arrive in the same frame, so the drag has a distance but no time to divide it
  // by.
  Input::Get().PushPointer(InputEvent::Kind::PointerDown, {300, 300});
  Input::Get().PushPointer(InputEvent::Kind::PointerMove, {280, 300});
  Input::Get().PushPointer(InputEvent::Kind::PointerUp, {250, 300});
  Step();
  Lua("view:StopMovement(); pager:NextPage()");
  Step(20);
  // A position that is not a number would fail this comparison too.
  EXPECT_LT(glm::distance(pages->AnchoredPosition(), start), 100);
  EXPECT_EQ(Eval("pager.CurPage"), "0");
}

TEST_F(PagingTest, ASliderTellsSwipesFromTapsAndPassesOnWhatItIsToldTo) {
  BuildSlider();
  // Passing is off at first, so the tap on the button leaves no click and the swipe does not move
  // the view.
  finger.Tap({300, 50}).Drag({300, 300}, {150, 300});
  EXPECT_EQ(Notes(), "on");
  EXPECT_EQ(Settled(), 0);

  Lua("slider.enableEventPass = true");
  Pull({-100, 0}, 2).Release();
  EXPECT_EQ(Settled(), 100);
  // A swipe needs 150. For a tap the limit of 5 holds on each axis: (5, 5) is about 7 long and
  // still clicks, while (0, 6) does not.
  const std::pair<Vector2, const char*> cases[] = {{{150, 0}, "back"}, {{149, 0}, ""}, {{5, 5}, "click"}, {{0, 6}, ""}};
  for (const auto& [distance, notes] : cases) {
    finger.Press({300, 50}).MoveBy(distance).Release();
    EXPECT_EQ(Notes(), notes);
  }

  finger.Press({300, 50});
  application->SetFocused(false);
  Step();
  EXPECT_EQ(Notes(), "") << "a lost finger is no tap";
}

TEST_F(PagingTest, ASliderMeasuresEachFingerFromItsOwnPress) {
  GestureSlider& slider = BuildSlider();
  Lua("slider.enableEventPass = true");
  // The presses are 300 apart. Measured from the other finger's press, a release would count as a
  // swipe.
  finger.Press({100, 50});
  second.Press({400, 50});
  finger.Release();
  second.Release();
  EXPECT_EQ(Notes(), "click; click") << "two taps turn no page";

  finger.Press({100, 50});
  second.Press({400, 50}).MoveBy({-200, 0}).Release();
  finger.Release();
  EXPECT_EQ(Notes(), "on; click");

  const Ref<PointerEvent> stray = New<PointerEvent>();
  stray->position = {400, 50};
  slider.OnPointerUp(*stray);
  EXPECT_EQ(Notes(), "") << "a release without a press";
}

TEST_F(PagingTest, ASliderPassesTheDragOfEachFingerPressedOnTheViewAndOfNoOther) {
  // The slider reaches 300 beyond the view's right edge.
  Build(true);
  Box("layer", {0, 0, 900, 600});
  Add("slider", "layer", "GestureSlider");
  Lua("pager.enabled = false; view.inertia = false; slider.enableEventPass = true; slider.scrollRect = view");
  const auto moved = [&] { return RoundToInt(start.x - pages->AnchoredPosition().x); };
  // Each moves 20 first, for the drag threshold.
  finger.Press({300, 300}).MoveBy({-20, 0}).MoveBy({-100, 0}, 5);
  EXPECT_EQ(moved(), 100);
  second.Press({750, 300}).MoveBy({-20, 0}).MoveBy({-200, 0}, 5);
  EXPECT_EQ(moved(), 100) << "a finger beside the view does not take its drag";
  second.Release();
  finger.MoveBy({-60, 0}, 5);
  EXPECT_EQ(moved(), 160) << "nor does it end it";
  finger.Release();
  // The content stands 160 on, so 500 back pulls it past its start. It can only spring back if the
  // end of the drag is passed on as well.
  finger.Press({300, 300}).MoveBy({-20, 0}).MoveBy({500, 0}, 5).Release();
  EXPECT_EQ(Settled(), 0) << "the view springs back once the finger lifts";
}

TEST_F(PagingTest, ASliderOnItsOwnScrollViewPassesNothingToItself) {
  Build(true);
  Add("slider", "box", "GestureSlider");
  // The slider, the view and the receiver of passed events are all on one object, so whatever is
  // passed on would come straight back.
  Lua("pager.enabled = false; view.inertia = false; slider.enableEventPass = true; slider.scrollRect = view;"
      "slider.passToGO = {box}");
  finger.Tap({300, 300});
  Pull({-100, 0}, 2).Release();
  EXPECT_EQ(Settled(), 100);
}

/// Pages of a list that recycles its cells, one cell to a page.
class PagedListTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    // Cells of 300 put data index 6 at 1800, and the pages on either side of it at 2100 and 1500.
    Lua("function size() return 300 end");
    MakeList();
    Add("pager", "box", "Zarn.ScrollPage");
    Lua("pager.OnPageChange = function() note('page', pager:LuaCurPage()) end");
    Step();
  }
};

TEST_F(PagedListTest, PagesTurnFromWhereAJumpLeftTheList) {
  const auto jumpAndTurn = [&](const std::function<void()>& turn) {
    // The pager last knew another page. Had it counted from there, the second call would go back
    // from page 8 to 1800 instead of 1500.
    Lua("list:JumpToDataIndex(6)");
    turn();
    Step(70);
    return fmt::format("{} {}", list->ScrollPosition(), Notes());
  };
  EXPECT_EQ(jumpAndTurn([&] { Lua("pager:NextPage()"); }), "2100 page 8");
  EXPECT_EQ(jumpAndTurn([&] { Lua("pager:PreviousPage()"); }), "1500 page 6");
  const auto fling = [&] { finger.Press({250, 250}).MoveBy({0, 20}).MoveBy({0, 200}).Release(); };
  EXPECT_EQ(jumpAndTurn(fling), "2100 page 8");
}

}  // namespace
