// Where the content stands, and how that is reported. What moves it is in scroll_view_motion.cpp.

#include "platform/engine/widgets/scroll_view.h"

#include "platform/engine/canvas/layout.h"
#include "platform/engine/scene/fields.h"

namespace Engine {
namespace {

/// Distances below this are rounding.
constexpr float kTolerance = 0.01f;

/// Goes by the local placements where it can, so that moving the whole view changes no digit of the result.
Rect BoundsWithin(const LayoutRect& rect, const Transform& space) {
  Matrix toSpace(1);
  const Transform* step = &rect;
  for (; step && step != &space; step = step->Parent()) {
    toSpace = Placement(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * toSpace;
  }
  if (!step) toSpace = space.WorldToLocal() * toSpace;

  const Vector2 center = MultiplyPoint(toSpace, Vector3(rect.GetRect().Center(), 0));
  const Vector2 size = glm::abs(Vector2(toSpace[0]) * rect.Size().x) + glm::abs(Vector2(toSpace[1]) * rect.Size().y);
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace

STORED_TYPE(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Add("content", &ScrollView::content)
      .Add("viewport", &ScrollView::viewport)
      .Add("horizontal", &ScrollView::horizontal)
      .Add("vertical", &ScrollView::vertical)
      .Add("movementType", &ScrollView::movementType)
      .Add("elasticity", &ScrollView::elasticity)
      .Add("inertia", &ScrollView::inertia)
      .Add("decelerationRate", &ScrollView::decelerationRate)
      .Add("scrollSensitivity", &ScrollView::scrollSensitivity)
      .Add("horizontalScrollbar", &ScrollView::HorizontalScrollbar, &ScrollView::SetHorizontalScrollbar)
      .Add("verticalScrollbar", &ScrollView::VerticalScrollbar, &ScrollView::SetVerticalScrollbar);
}

Vector2 ScrollView::Extents::Correction(Vector2 shift) const {
  const Vector2 gapBefore = content.Min() + shift - view.Min();
  const Vector2 gapAfter = view.Max() - content.Max() - shift;
  Vector2 correction(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (gapBefore[axis] > kTolerance) correction[axis] = -gapBefore[axis];
    if (gapAfter[axis] > kTolerance) correction[axis] = gapAfter[axis];
  }
  return correction;
}

Vector2 ScrollView::Extents::Normalized() const {
  const Vector2 hidden = content.Size() - view.Size();
  const Vector2 passed = view.Min() - content.Min();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    position[axis] = hidden[axis] > kTolerance ? DivideOr(passed[axis], hidden[axis], 0) : passed[axis] > kTolerance;
  }
  return position;
}

ScrollView::Extents ScrollView::Measure() const {
  const Rect view = ViewRect().GetRect();
  if (!content) return {view, view};
  const Rect bounds = BoundsWithin(*content, ViewRect());
  const Vector2 lacking = glm::max(view.Size() - bounds.Size(), 0.f);
  const Vector2 min = bounds.Min() - lacking * content->Pivot();
  return {view, {min.x, min.y, bounds.width + lacking.x, bounds.height + lacking.y}};
}

Vector2 ScrollView::NormalizedPosition() const { return Measure().Normalized(); }

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAlong(0, position.x);
  SetNormalizedAlong(1, position.y);
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
  Layout::Settle();
  if (!content) return;
  const auto [view, bounds] = Measure();
  const float shift = (view.Min() - bounds.Min() - position * (bounds.Size() - view.Size()))[axis];
  if (!std::isfinite(shift) || std::abs(shift) <= kTolerance) return;
  Vector2 moved = content->AnchoredPosition();
  moved[axis] += shift;
  content->SetAnchoredPosition(moved);
  velocity[axis] = 0;
}

void ScrollView::SetScrollbar(int axis, Handle<Scrollbar> scrollbar) {
  auto& listener = m_scrollbarListeners[axis];
  if (m_scrollbars[axis]) m_scrollbars[axis]->onValueChanged->RemoveListener(listener);
  m_scrollbars[axis] = std::move(scrollbar);
  m_reported.reset();
  if (!m_scrollbars[axis]) return;
  listener = [view = Handle(this), axis](float value) {
    if (view && view->IsActiveAndEnabled()) view->SetNormalizedAlong(axis, value);
  };
  m_scrollbars[axis]->onValueChanged->AddListener(listener);
}

void ScrollView::OnDestroy() {
  for (int axis = 0; axis < 2; ++axis) SetScrollbar(axis, nullptr);
  onValueChanged->RemoveAllListeners();
}

void ScrollView::Report() {
  const Extents extents = Measure();
  if (std::exchange(m_reported, extents) == extents) return;
  const Vector2 position = extents.Normalized();
  // A handle shrinks by as much as the content is pulled past its edge.
  const Vector2 shown = extents.view.Size() - glm::abs(Correction(extents));
  for (int axis = 0; axis < 2; ++axis) {
    if (!m_scrollbars[axis]) continue;
    m_scrollbars[axis]->SetSize(DivideOr(shown[axis], extents.content.Size()[axis], 1));
    m_scrollbars[axis]->SetValueWithoutNotify(position[axis]);
  }
  onValueChanged->Invoke(position);
  // A listener that moved the content, as a veto or a loop's jump does, has it reported again in the next frame,
  // even when the next move brings it back to the place that the listener took it from.
  if (Measure() != extents) m_reported.reset();
}

}  // namespace Engine
