#pragma once

#include <unordered_map>

#include "platform/engine/physics/collider_2d.h"

namespace Engine {

/// A component beside a collider that hears when the first finger presses that.
class ColliderPressHandler {
 public:
  virtual void OnColliderDown() = 0;
  /// When that finger is lifted, wherever that is, or is lost.
  virtual void OnColliderUp() = 0;
};

/// The service that finds the collider under a press: the frontmost one that the topmost camera shows there.
/// It needs no event system, and interface objects do not shield a collider.
class ColliderPresses {
 public:
  ColliderPresses();

  void Add(const Collider2D& collider) { m_colliders.emplace(&collider, m_added++); }
  void Remove(const Collider2D& collider) { m_colliders.erase(&collider); }

 private:
  void Run();
  SceneObject* ObjectAt(Vector2 screenPoint) const;

  /// Each with its place in the order of enabling, which settles a tie.
  std::unordered_map<const Collider2D*, std::uint64_t> m_colliders;
  std::uint64_t m_added = 0;
  Handle<SceneObject> m_pressed;
};

}  // namespace Engine
