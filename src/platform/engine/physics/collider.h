#pragma once

#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/component.h"

namespace Engine {

/// A solid shape in its object's space, for scripts to read. Nothing is simulated.
class Collider : public Component {
  OBJECT(Component, "Engine.Collider");

  static void Describe(Fields<Collider>& fields);

  /// Marks an area to be noticed rather than an obstacle.
  bool isTrigger = false;
};

class BoxCollider : public Collider {
  OBJECT(Collider, "Engine.BoxCollider");

  static void Describe(Fields<BoxCollider>& fields);

  Vector3 center{0};
  Vector3 size{1};
};

class SphereCollider : public Collider {
  OBJECT(Collider, "Engine.SphereCollider");

  static void Describe(Fields<SphereCollider>& fields);

  Vector3 center{0};
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
  OBJECT(Collider, "Engine.CapsuleCollider");

  static constexpr int kAlongY = 1, kAlongZ = 2;

  static void Describe(Fields<CapsuleCollider>& fields);

  Vector3 center{0};
  float radius = 0.5f;
  /// From tip to tip, along the axis whose number is `direction`.
  float height = 1;
  int direction = kAlongY;
};

class MeshCollider : public Collider {
  OBJECT(Collider, "Engine.MeshCollider");

  static void Describe(Fields<MeshCollider>& fields);

  Ref<Mesh> sharedMesh;
};

}  // namespace Engine
