#pragma once

#include <array>

#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// The transform of an interface object: a rectangle that hangs in its parent's.
///
/// The anchors are two points of the parent's rectangle, (0, 0) being its lower left corner and (1, 1) its upper right.
/// The size is that of the box between them plus the size delta. The pivot, given likewise within this rectangle, is
/// the object's origin. Every change takes effect at once, down to the children, and raises `OnRectChanged` on the
/// components of each object whose rectangle it alters. An axis is 0 for x and 1 for y.
class LayoutRect : public Transform {
  OBJECT(Transform, "Engine.LayoutRect");

  static void Describe(Fields<LayoutRect>& fields);

  /// The object's rectangle, which takes the place of a plain transform when need be.
  static LayoutRect& Of(SceneObject& object);
  static LayoutRect& Of(const Component& component) { return Of(component.GetSceneObject()); }
  /// Null when the parent has a plain transform, or there is none.
  LayoutRect* ParentRect() const { return As<LayoutRect>(Parent()); }

  Vector2 AnchorMin() const { return m_anchorMin; }
  Vector2 AnchorMax() const { return m_anchorMax; }
  Vector2 Pivot() const { return m_pivot; }
  Vector2 SizeDelta() const { return m_sizeDelta; }
  /// The pivot's distance from the like point of the box between the anchors.
  Vector2 AnchoredPosition() const { return m_anchoredPosition; }
  /// Each of these five leaves the other four as they are.
  void SetAnchorMin(Vector2 anchor) { Change(m_anchorMin, anchor); }
  void SetAnchorMax(Vector2 anchor) { Change(m_anchorMax, anchor); }
  void SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }
  void SetSizeDelta(Vector2 delta) { Change(m_sizeDelta, delta); }
  void SetAnchoredPosition(Vector2 position) { Change(m_anchoredPosition, position); }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetLocalPosition(Vector3 position) override;

  /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
  Vector2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (1.f - m_pivot); }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  /// In the object's own space.
  const Rect& GetRect() const { return m_rect; }
  Vector2 Size() const { return m_rect.Size(); }
  /// Keeps the anchors and the pivot's place.
  void SetSize(Vector2 size);
  void SetSizeAlong(int axis, float size);
  /// Covers the parent exactly.
  void Stretch();

  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

 protected:
  void OnAttach() override { SetLocalPosition(LocalPosition()); }
  void OnParentChanged() override { Refresh(); }

 private:
  /// The box between the anchors, in the parent's space.
  Rect AnchorBox() const;
  void Change(Vector2& member, Vector2 value);
  void Refresh();

  Vector2 m_anchorMin{0.5f};
  Vector2 m_anchorMax{0.5f};
  Vector2 m_pivot{0.5f};
  Vector2 m_sizeDelta{100};
  Vector2 m_anchoredPosition{0};
  Rect m_rect{-50, -50, 100, 100};
};

}  // namespace Engine
