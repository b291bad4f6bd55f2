/*
 * Keeps enabled flat colliders listed for presses and tests points against their shapes. `Covers`
 * takes the offset away first, so the tests here work around the shape's own origin. A new box
 * also fits itself to what its object shows.
 */
#include "platform/engine/physics/collider_2d.h"

#include "platform/engine/canvas/layout_rect.h"
#include "platform/engine/physics/collider_presses.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/service.h"

namespace Engine {

STORED_BASE(Collider2D);
STORED_TYPE(BoxCollider2D);
STORED_TYPE(PolygonCollider2D);
STORED_TYPE(CircleCollider2D);
STORED_TYPE(EdgeCollider2D);

void Collider2D::Describe(Fields<Collider2D>& fields) {
  fields.Add("offset", &Collider2D::offset).Add("isTrigger", &Collider2D::isTrigger);
}

void Collider2D::OnEnable() { Service<ColliderPresses>().Add(*this); }

void Collider2D::OnDisable() {
  // Enabling may create the service, but disabling only looks for one: without it there is no list
  // to leave.
  if (auto* presses = FindService<ColliderPresses>()) presses->Remove(*this);
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) { fields.Add("size", &BoxCollider2D::size); }

bool BoxCollider2D::ShapeContains(Vector2 point) const {
  return Rect::Between(-size / 2.f, size / 2.f).Contains(point);
}

// A live sprite goes before a layout rectangle. With neither, the box stays as it was, by default
// 1 by 1 around the origin.
void BoxCollider2D::OnAttach() {
  const auto cover = [this](const Rect& area) {
    offset = area.Center();
    size = area.Size();
  };
  const auto* renderer = GetSceneObject().GetComponent<SpriteRenderer>();
  if (renderer && IsAlive(renderer->sprite)) {
    cover(renderer->sprite->Bounds());
  } else if (const auto* rect = As<LayoutRect>(&GetTransform())) {
    cover(rect->GetRect());
  }
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
  fields.Add("points", &PolygonCollider2D::points);
}

bool PolygonCollider2D::ShapeContains(Vector2 point) const {
  if (points.size() < 3) return false;
  bool inside = false;
  Vector2 previous = points.back();
  for (const Vector2& corner : points) {
    // Only one end counts as above when the other is level with the point, so a corner shared by
    // two edges is not counted twice. A level edge never crosses, which keeps the division below
    // from dividing by zero.
    const bool crosses = (point.y > corner.y) != (point.y > previous.y);
    // For an edge from (0, 0) to (2, 4) and a point at height 1, the crossing lies at x = 0.5: a
    // point at 0.2 flips `inside`, one at 1 does not.
    if (crosses && point.x < corner.x + (point.y - corner.y) / (previous.y - corner.y) * (previous.x - corner.x)) {
      inside = !inside;
    }
    previous = corner;
  }
  return inside;
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) { fields.Add("radius", &CircleCollider2D::radius); }

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) { fields.Add("points", &EdgeCollider2D::points); }

}  // namespace Engine
