/*
 * Derives a rectangle and a local position from the anchors, pivot, size delta and anchored
 * position. The setters store their values and then call `Refresh`, which passes a changed
 * rectangle down to the children. `SetLocalPosition` goes the other way and works out the anchored
 * position from the place given.
 */
#include "platform/engine/canvas/layout_rect.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(LayoutRect);

void LayoutRect::Describe(Fields<LayoutRect>& fields) {
  fields.Add("anchorMin", &LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin)
      .Add("anchorMax", &LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax)
      .Add("pivot", &LayoutRect::Pivot, &LayoutRect::SetPivot)
      .Add("offsetMin", &LayoutRect::OffsetMin, &LayoutRect::SetOffsetMin)
      .Add("offsetMax", &LayoutRect::OffsetMax, &LayoutRect::SetOffsetMax)
      .Add("sizeDelta", &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta)
      .Add("anchoredPosition", &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition);
}

LayoutRect& LayoutRect::Of(SceneObject& object) {
  LayoutRect* rect = As<LayoutRect>(&object.GetTransform());
  return rect ? *rect : object.AddComponent<LayoutRect>();
}

// Stores both anchors before the one refresh, so nobody is told of a rectangle made from one new
// and one old anchor.
void LayoutRect::SetAnchors(Vector2 min, Vector2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  Refresh();
}

void LayoutRect::SetLocalPosition(Vector3 position) {
  const Rect box = AnchorBox();
  // The rectangle does not depend on the position, so moving needs no `Refresh`.
  m_anchoredPosition = Vector2(position) - (box.Min() + box.Size() * m_pivot);
  Transform::SetLocalPosition(position);
}

void LayoutRect::SetOffsets(Vector2 min, Vector2 max) {
  m_sizeDelta = max - min;
  m_anchoredPosition = min + m_sizeDelta * m_pivot;
  Refresh();
}

// To be 300 wide between anchors that lie 400 apart, the delta becomes -100.
void LayoutRect::SetSize(Vector2 size) { SetSizeDelta(size - AnchorBox().Size()); }

void LayoutRect::SetSizeAlong(int axis, float size) {
  Vector2 delta = m_sizeDelta;
  delta[axis] = size - AnchorBox().Size()[axis];
  SetSizeDelta(delta);
}

void LayoutRect::Stretch() {
  m_anchorMin = Vector2(0);
  m_anchorMax = Vector2(1);
  SetOffsets(Vector2(0), Vector2(0));
}

std::array<Vector3, 4> LayoutRect::WorldCorners() const {
  const Vector2 min = m_rect.Min(), max = m_rect.Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

Rect LayoutRect::AnchorBox() const {
  const LayoutRect* parent = ParentRect();
  // Without a parent rectangle the anchors have no effect.
  if (!parent) return {};
  const Rect& outer = parent->m_rect;
  const Vector2 min = outer.Min() + outer.Size() * m_anchorMin, size = outer.Size() * (m_anchorMax - m_anchorMin);
  return {min.x, min.y, size.x, size.y};
}

void LayoutRect::Change(Vector2& member, Vector2 value) {
  if (std::exchange(member, value) != value) Refresh();
}

void LayoutRect::Refresh() {
  const Rect box = AnchorBox();
  // Calls the base version, because the override here would recompute the anchored position that
  // this line starts from.
  Transform::SetLocalPosition({box.Min() + box.Size() * m_pivot + m_anchoredPosition, LocalPosition().z});

  const Vector2 size = box.Size() + m_sizeDelta;
  const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
  // The new rectangle must be stored before the children refresh, since their anchor boxes read
  // it. A mere move ends here, as children depend only on the rectangle.
  if (std::exchange(m_rect, rect) == rect) return;

  // By index, because a component that is told may change either list.
  const SceneObject& object = GetSceneObject();
  for (std::size_t i = 0; i < object.Children().size(); ++i) {
    if (auto* child = As<LayoutRect>(&object.Children()[i]->GetTransform())) child->Refresh();
  }
  // Components come after the children, so they find those already fitted to the new rectangle.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Log::Guard([&] { object.Components()[i]->OnRectChanged(); });
  }
}

}  // namespace Engine
