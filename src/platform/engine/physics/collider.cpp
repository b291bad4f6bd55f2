/*
 * Gives the solid colliders' fields the names they are stored under; no shape is tested or moved
 * here.
 */
#include "platform/engine/physics/collider.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_BASE(Collider);
STORED_TYPE(BoxCollider);
STORED_TYPE(SphereCollider);
STORED_TYPE(CapsuleCollider);
STORED_TYPE(MeshCollider);

// The one field that the shapes share is named here, so each shape below lists only its own.
void Collider::Describe(Fields<Collider>& fields) { fields.Add("isTrigger", &Collider::isTrigger); }

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Add("center", &SphereCollider::center).Add("radius", &SphereCollider::radius);
}

// `direction` is held as a plain number: 1 for the y axis, 2 for the z axis.
void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  fields.Add("center", &CapsuleCollider::center)
      .Add("radius", &CapsuleCollider::radius)
      .Add("height", &CapsuleCollider::height)
      .Add("direction", &CapsuleCollider::direction);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) { fields.Add("sharedMesh", &MeshCollider::sharedMesh); }

}  // namespace Engine
