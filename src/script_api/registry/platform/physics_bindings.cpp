/*
 * Registers colliders, rigid bodies and meshes with the script state along two paths. BindPhysics
 * binds the 2D types, the base collider and the mesh directly. PreloadRareClasses instead hands
 * over a type key and a callback for each of the five 3D classes, and the binding calls sit inside
 * the callback.
 */
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/physics/rigidbody.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

// Copies one position per vertex in mesh order, so entry i still belongs to vertex i and the
// numbers from Indices stay valid against it. Vertices sharing a position are not merged, and
// edits to the returned list do not reach the mesh.
std::vector<Vector3> Positions(const Mesh& mesh) {
  std::vector<Vector3> positions;
  for (const Vertex& vertex : mesh.Vertices()) positions.push_back(vertex.position);
  return positions;
}

}  // namespace

void PlatformBindings::BindPhysics(State& state) {
  state.Class<Collider2D>().Variable<&Collider2D::offset>("offset").Variable<&Collider2D::isTrigger>("isTrigger");
  state.Class<BoxCollider2D>().Variable<&BoxCollider2D::size>("size");
  state.Class<PolygonCollider2D>().Variable<&PolygonCollider2D::points>("points");
  state.Class<CircleCollider2D>().Variable<&CircleCollider2D::radius>("radius");
  state.Class<EdgeCollider2D>().Variable<&EdgeCollider2D::points>("points");
  state.Class<Rigidbody2D>().Variable<&Rigidbody2D::isKinematic>("isKinematic");
  state.Class<Collider>().Variable<&Collider::isTrigger>("isTrigger");
  state.Class<Mesh>().Variable<&Positions>("vertices").Variable<&Mesh::Indices>("triangles");
}

// The callbacks capture nothing and use the State they are handed, so they do not depend on this
// call's locals still existing. The key and the class bound inside a callback must name the same
// type.
void PlatformBindings::PreloadRareClasses(State& state) {
  state.Preload(BoxCollider::kType, [](State& later) {
    later.Class<BoxCollider>().Variable<&BoxCollider::center>("center").Variable<&BoxCollider::size>("size");
  });
  state.Preload(MeshCollider::kType,
                [](State& later) { later.Class<MeshCollider>().Variable<&MeshCollider::sharedMesh>("sharedMesh"); });
  state.Preload(SphereCollider::kType, [](State& later) {
    later.Class<SphereCollider>().Variable<&SphereCollider::center>("center").Variable<&SphereCollider::radius>(
        "radius");
  });
  state.Preload(CapsuleCollider::kType, [](State& later) {
    later.Class<CapsuleCollider>()
        .Variable<&CapsuleCollider::center>("center")
        .Variable<&CapsuleCollider::radius>("radius")
        .Variable<&CapsuleCollider::height>("height")
        .Variable<&CapsuleCollider::direction>("direction");
  });
  state.Preload(Rigidbody::kType,
                [](State& later) { later.Class<Rigidbody>().Variable<&Rigidbody::isKinematic>("isKinematic"); });
}
