/*
 * Places a layout rectangle by its pivot, corners or anchors, and reads or sets its size. The
 * corner setters go through `PlaceCorner`, which turns a corner's position into the pivot's.
 */
#include "core/layout_rect_extensions.h"

namespace LayoutRectExtensions {
namespace {

// The pivot lies away from the corner by their difference as a fraction of the size. With pivot
// (0.5, 0.5), size (100, 40) and corner (0, 1) at (10, 20), the pivot goes to (60, 0).
void PlaceCorner(LayoutRect& rect, Vector2 corner, Vector2 position) {
  SetPositionOfPivot(rect, position + (rect.Pivot() - corner) * rect.Size());
}

}  // namespace

void SetDefaultScale(LayoutRect& rect) { rect.SetLocalScale(Vector3(1)); }

void SetPivotAndAnchors(LayoutRect& rect, Vector2 place) {
  rect.SetPivot(place);
  rect.SetAnchors(place, place);
}

Vector2 GetSize(const LayoutRect& rect) { return rect.Size(); }
float GetWidth(const LayoutRect& rect) { return rect.Size().x; }
float GetHeight(const LayoutRect& rect) { return rect.Size().y; }
void SetSize(LayoutRect& rect, Vector2 size) { rect.SetSize(size); }
void SetWidth(LayoutRect& rect, float width) { rect.SetSizeAlong(0, width); }
void SetHeight(LayoutRect& rect, float height) { rect.SetSizeAlong(1, height); }

void SetPositionOfPivot(LayoutRect& rect, Vector2 position) {
  rect.SetLocalPosition({position, rect.LocalPosition().z});
}
void SetLeftBottomPosition(LayoutRect& rect, Vector2 position) { PlaceCorner(rect, {0, 0}, position); }
void SetLeftTopPosition(LayoutRect& rect, Vector2 position) { PlaceCorner(rect, {0, 1}, position); }
void SetRightBottomPosition(LayoutRect& rect, Vector2 position) { PlaceCorner(rect, {1, 0}, position); }
void SetRightTopPosition(LayoutRect& rect, Vector2 position) { PlaceCorner(rect, {1, 1}, position); }

void SetAnchoredPositionXY(LayoutRect& rect, float x, float y) { rect.SetAnchoredPosition({x, y}); }

std::tuple<float, float> GetAnchoredPositionXY(const LayoutRect& rect) {
  return {rect.AnchoredPosition().x, rect.AnchoredPosition().y};
}

void ModifyPivot(LayoutRect& rect, Vector2 pivot) {
  // Needs the old pivot, so it is worked out before `SetPivot`. At scale 2 and size delta (100,
  // 40), going from pivot (0, 0) to (0.5, 0.5) shifts the position by (100, 40).
  const Vector2 shift = rect.LocalScale().x * rect.SizeDelta() * (pivot - rect.Pivot());
  const Vector2 position = Vector2(rect.LocalPosition()) + shift;
  rect.SetPivot(pivot);
  rect.SetLocalPosition({position, 0});
}

}  // namespace LayoutRectExtensions
