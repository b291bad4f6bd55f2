#pragma once

#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// A flat shape in its object's xy plane. While it is enabled it can be pressed; see collider_presses.h.
class Collider2D : public Component {
  OBJECT(Component, "Engine.Collider2D");

  static void Describe(Fields<Collider2D>& fields);

  /// Whether the shape covers the point, which is given in the object's own space.
  bool Covers(Vector2 localPoint) const { return ShapeContains(localPoint - offset); }

  /// Moves the shape within the object's space.
  Vector2 offset{0};
  /// Marks an area to be noticed rather than an obstacle. Only scripts heed it.
  bool isTrigger = false;

 private:
  virtual bool ShapeContains(Vector2 point) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
  OBJECT(Collider2D, "Engine.BoxCollider2D");

  static void Describe(Fields<BoxCollider2D>& fields);

  /// Around the offset. Added beside a sprite renderer or a layout rectangle, the box starts out covering that.
  Vector2 size{1};

 private:
  bool ShapeContains(Vector2 point) const override;
  void OnAttach() override;
};

class PolygonCollider2D : public Collider2D {
  OBJECT(Collider2D, "Engine.PolygonCollider2D");

  static void Describe(Fields<PolygonCollider2D>& fields);

  /// The even-odd test against the points as they stand, without the offset.
  bool ShapeContains(Vector2 point) const override;

  /// The outline, which closes by itself.
  std::vector<Vector2> points;
};

class CircleCollider2D : public Collider2D {
  OBJECT(Collider2D, "Engine.CircleCollider2D");

  static void Describe(Fields<CircleCollider2D>& fields);

  float radius = 0.5f;

 private:
  bool ShapeContains(Vector2 point) const override { return glm::length(point) <= radius; }
};

/// A line through points. It has no inside, and so cannot be pressed.
class EdgeCollider2D : public Collider2D {
  OBJECT(Collider2D, "Engine.EdgeCollider2D");

  static void Describe(Fields<EdgeCollider2D>& fields);

  std::vector<Vector2> points;

 private:
  bool ShapeContains(Vector2) const override { return false; }
};

}  // namespace Engine
