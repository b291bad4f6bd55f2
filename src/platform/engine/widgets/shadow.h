#pragma once

#include "platform/engine/canvas/mesh_effect.h"

namespace Engine {

/// Draws a copy of the graphic in one colour behind it, a little to one side.
class Shadow : public MeshEffect {
  OBJECT(MeshEffect, "Engine.UI.Shadow");

  static void Describe(Fields<Shadow>& fields);

  /// Its alpha is multiplied by the graphic's.
  Color EffectColor() const { return m_color; }
  Vector2 EffectDistance() const { return m_distance; }
  void SetEffectColor(Color color);
  void SetEffectDistance(Vector2 distance);

  void ModifyMesh(VertexStream& mesh) override;

 protected:
  /// Puts a copy behind the mesh for each direction, which multiplies the distance.
  void AddCopies(VertexStream& mesh, std::span<const Vector2> directions) const;

 private:
  Color m_color{0, 0, 0, 0.5f};
  Vector2 m_distance{1, -1};
};

/// A shadow toward each of the four corners.
class Outline : public Shadow {
  OBJECT(Shadow, "Engine.UI.Outline");

  void ModifyMesh(VertexStream& mesh) override;
};

}  // namespace Engine
