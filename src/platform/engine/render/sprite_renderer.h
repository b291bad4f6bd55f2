#pragma once

#include <array>

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"

namespace Engine {

/// Shows a sprite with its pivot at the object. Sprites that follow each other in the drawing order and share a texture
/// and a material cost one draw call together; those out of sight cost none.
class SpriteRenderer : public Renderer {
  OBJECT(Renderer, "Engine.SpriteRenderer");

  static void Describe(Fields<SpriteRenderer>& fields);

  std::optional<DrawOrder> OrderIn(const View& view) override;
  void Draw(Painter& painter, const View& view) override;

  Ref<Sprite> sprite;
  Color color;
  /// Each mirrors the picture about the pivot.
  bool flipX = false;
  bool flipY = false;

 private:
  void PlaceCorners();

  /// In the world, anticlockwise from the picture's lower left.
  std::array<Vertex, 4> m_corners;
  /// Only for a renderer with properties of its own, which cannot share a call.
  Ref<Mesh> m_ownMesh;
};

}  // namespace Engine
