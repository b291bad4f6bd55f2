#pragma once

#include "platform/engine/canvas/mesh_effect.h"

/// Replaces the mesh of its graphic by a filled radar chart around the object's origin.
class UIDrawRadar : public Engine::MeshEffect {
  OBJECT(MeshEffect, "UIDrawRadar");

  static void Describe(Engine::Fields<UIDrawRadar>& fields);

  /// Takes each axis's full value and its value, and refreshes. The first call fixes the number of points.
  void UpdateDate(std::vector<float> limit, std::vector<float> property);
  /// Works out the points anew. A failure when the lists do not match; an axis whose full value is 0 shows as empty.
  void Refresh();
  void ModifyMesh(Engine::VertexStream& mesh) override;

  /// The tip of each axis at its full value.
  std::vector<Handle<Engine::LayoutRect>> maxPoints;
  Color meshColor;

 private:
  std::vector<float> m_maxValue;
  std::vector<float> m_values;
  /// The centre, and then a point on each axis.
  std::vector<Vector2> m_vertexes;
};
