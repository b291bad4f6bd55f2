/*
 * Builds cubes and spheres from square grids of quads, each bent into place by a function from
 * texture coordinates to positions. The centre goes into the vertices, and the object itself is
 * not moved.
 */
#include "platform/engine/physics/primitives.h"

#include <array>

#include "platform/engine/render/mesh_renderer.h"

namespace Engine {
namespace {

/// Adds a surface of `steps` by `steps` quads, whose points `place` gives for texture coordinates.
template <class Place>
void AddSurface(Mesh& mesh, int steps, const Place& place) {
  const auto vertex = [&](int column, int row) {
    const Vector2 uv = Vector2(column, row) / static_cast<float>(steps);
    return Vertex{.position = place(uv), .uv = uv};
  };
  for (int x = 0; x < steps; ++x) {
    for (int y = 0; y < steps; ++y) {
      mesh.AddQuad(std::array{vertex(x, y), vertex(x + 1, y), vertex(x + 1, y + 1), vertex(x, y + 1)});
    }
  }
}

SceneObject& Show(std::string name, SceneObject& parent, const Ref<Mesh>& mesh) {
  SceneObject& object = SceneObject::Create(std::move(name), &parent);
  object.AddComponent<MeshRenderer>().mesh = mesh;
  return object;
}

}  // namespace

SceneObject& CreateCube(std::string name, SceneObject& parent, Vector3 center) {
  const auto mesh = New<Mesh>();
  for (int face = 0; face < 6; ++face) {
    AddSurface(*mesh, 1, [&](Vector2 uv) {
      // The third coordinate is 0 for faces 0 to 2 and 1 for faces 3 to 5, which gives the two
      // opposite sides.
      const Vector3 corner(uv, face / 3);
      // Rotating the coordinates picks the axis that the face stands on. Face 4 gives (v, 1, u),
      // the side at y = 1, which ends up half a unit above the centre.
      return center - 0.5f + Vector3(corner[face % 3], corner[(face + 1) % 3], corner[(face + 2) % 3]);
    });
  }
  return Show(std::move(name), parent, mesh);
}

SceneObject& CreateSphere(std::string name, SceneObject& parent, Vector3 center, float radius) {
  const auto mesh = New<Mesh>();
  AddSurface(*mesh, 16, [&](Vector2 uv) {
    // `up` runs from the bottom pole at 0 to the top one at pi; halfway, the ring has the full
    // radius.
    const float around = uv.x * glm::two_pi<float>(), up = uv.y * glm::pi<float>();
    return center + radius * Vector3(std::sin(up) * std::cos(around), -std::cos(up), std::sin(up) * std::sin(around));
  });
  return Show(std::move(name), parent, mesh);
}

}  // namespace Engine
