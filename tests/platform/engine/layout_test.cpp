/*
 * Builds trees of rectangles in code and checks where anchors, templates, layout groups and size
 * fitters put them. Anchored rectangles follow their parent immediately, so those tests never
 * step. Groups do their work in a frame step or in an explicit rebuild, which must come before the
 * bounds are read. The rectangles start at 100 by 100 unless a test gives a size.
 */
#include "platform/engine/canvas/content_size_fitter.h"
#include "platform/engine/canvas/layout_element.h"
#include "platform/engine/canvas/layout_group.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"
#include "rig/engine_test.h"

using namespace Engine;

namespace {

class LayoutTest : public EngineTest {
 protected:
  using Settings = LayoutGroup::Settings;

  static LayoutRect& NewRect(LayoutRect* parent, Vector2 size = Vector2(100)) {
    LayoutRect& rect = LayoutRect::Of(SceneObject::Create("Rect", parent ? &parent->GetSceneObject() : nullptr));
    rect.SetSize(size);
    return rect;
  }

  template <class T>
  static T& Add(LayoutRect& rect) {
    return rect.GetSceneObject().AddComponent<T>();
  }

  /// Counted from the parent's lower left corner.
  static Vector4 Bounds(const LayoutRect& rect) {
    // A local position is that of the pivot, so adding the rectangle's own minimum gives its
    // corner. The parent's minimum is taken off to count from its corner; the rectangle must have
    // a parent.
    return {Vector2(rect.LocalPosition()) + rect.GetRect().Min() - rect.ParentRect()->GetRect().Min(), rect.Size()};
  }
};

TEST_F(LayoutTest, ARectangleFollowsItsParentAtOnce) {
  LayoutRect& outer = NewRect(nullptr, {400, 200});
  LayoutRect& bar = NewRect(&outer);
  bar.SetAnchors({0, 1}, {1, 1});
  // The anchors span the parent's top edge, so the offsets are insets from it: 400 - 10 - 20 = 370
  // wide, and from 200 - 30 = 170 up.
  bar.SetOffsets({10, -30}, {-20, 0});
  LayoutRect& half = NewRect(&bar);
  half.Stretch();
  // Only the left anchor moves to the middle: half of the bar's later width of 200 leaves 100 for
  // it.
  half.SetAnchorMin({0.5f, 0});
  EXPECT_EQ(Bounds(bar), Vector4(10, 170, 370, 30));

  outer.SetSize({230, 100});
  EXPECT_EQ(Bounds(bar), Vector4(10, 70, 200, 30));
  EXPECT_EQ(Bounds(half), Vector4(100, 0, 100, 30));

  bar.SetLocalPosition(bar.LocalPosition() + Vector3(5, -5, 0));
  // Moving the rectangle rewrites its offsets rather than being undone by them: 10 + 5 and -30 -
  // 5.
  EXPECT_EQ(bar.OffsetMin(), Vector2(15, -35));
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
  LayoutRect& outer = NewRect(nullptr, {400, 200});
  for (const bool keepWorld : {false, true}) {
    LayoutRect& rect = NewRect(nullptr);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetLocalPosition({10, 20, 0});
    rect.GetSceneObject().SetParent(&outer.GetSceneObject(), keepWorld);
    // The outer rectangle is centred on the origin, so its lower left corner is at -200, -100.
    // Keeping the world position makes 10, 20 count from there: 210, 120.
    EXPECT_EQ(rect.AnchoredPosition(), keepWorld ? Vector2(210, 120) : Vector2(10, 20));
  }
}

TEST_F(LayoutTest, ACopyOfATemplateHangsInItsNewParent) {
  const Json json = Json::Parse(R"({"components": [{"type": "Engine.LayoutRect", "anchorMin": [0, 0],
      "anchorMax": [1, 1], "pivot": [0, 1], "offsetMin": [10, 20], "offsetMax": [-30, -40]}]})");
  const auto panel = New<Template>("Panel", json, nullptr);
  Destination destination;
  destination.parent = &NewRect(nullptr, {400, 200}).GetSceneObject();
  // The offsets apply to the new parent's 400 by 200: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  EXPECT_EQ(Bounds(LayoutRect::Of(Instantiate(panel->Root(), destination))), Vector4(10, 20, 360, 140));
}

TEST_F(LayoutTest, ARowGivesOutMinimumThenPreferredThenFlexibleWidth) {
  LayoutRect& row = NewRect(nullptr);
  auto& group = Add<HorizontalLayoutGroup>(row);
  group.Set<&Settings::childForceExpandWidth>(false);
  // In the order left, right, top, bottom, which leaves a height of 50 - 2 - 8 = 40 at y 8.
  group.Set<&Settings::padding>({5, 15, 2, 8});
  group.Set<&Settings::spacing>(10);
  LayoutRect &first = NewRect(&row), &second = NewRect(&row);
  auto &fixed = Add<LayoutElement>(first), &flexible = Add<LayoutElement>(second);
  fixed.SetMinWidth(20);
  fixed.SetPreferredWidth(60);
  flexible.SetMinWidth(30);
  flexible.SetFlexibleWidth(1);
  // Neither this child nor the inactive one below may take width or spacing.
  Add<LayoutElement>(NewRect(&row)).SetIgnoresLayout(true);
  NewRect(&row).GetSceneObject().SetActive(false);

  // Padding and spacing use 30. A row of 50 leaves 20, yet the minimums 20 and 30 stand and
  // overflow. A row of 100 leaves 70: after the minimums 20 remain, which lift the first to 40. A
  // row of 200 leaves 170: the first stops at its preferred 60 and the flexible one gets 110.
  const struct { float row, first, second; } cases[] = {{50, 20, 30}, {100, 40, 30}, {200, 60, 110}};
  for (const auto& widths : cases) {
    row.SetSize({widths.row, 50});
    Step();
    EXPECT_EQ(Bounds(first), Vector4(5, 8, widths.first, 40));
    EXPECT_EQ(Bounds(second), Vector4(15 + widths.first, 8, widths.second, 40));
  }

  flexible.SetFlexibleWidth(0);
  group.Set<&Settings::childAlignment>(Alignment::UpperRight);
  Step();
  // With nothing flexible the spare width stays empty and the row moves right: 200 - 15 - 30 =
  // 155.
  EXPECT_EQ(Bounds(second), Vector4(155, 8, 30, 40));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithTheGroupsInsideIt) {
  LayoutRect& column = NewRect(nullptr);
  Add<VerticalLayoutGroup>(column).Set<&Settings::spacing>(4);
  Add<ContentSizeFitter>(column).SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Add<LayoutElement>(NewRect(&column)).SetMinHeight(10);
  LayoutRect& inner = NewRect(&column);
  Add<VerticalLayoutGroup>(inner);
  LayoutRect& leaf = NewRect(&inner);
  auto& element = Add<LayoutElement>(leaf);
  element.SetMinHeight(30);
  // Gives the result without a frame step: 10 + 4 + 30 = 44, where the 30 comes up through the
  // inner group.
  Layout::RebuildNow(column.GetSceneObject());
  EXPECT_EQ(column.Size().y, 44);
  Step();

  element.SetMinHeight(50);
  Step();
  EXPECT_EQ(Bounds(inner), Vector4(0, 0, 100, 50));

  DestroyImmediate(&leaf.GetSceneObject());
  Step();
  // The inner group is empty now but still a child, so its spacing counts: 10 + 4 + 0.
  EXPECT_EQ(column.Size().y, 14);
}

}  // namespace
