#pragma once

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace Engine {

/// Shows a mesh in its object's space, in one draw call.
class MeshRenderer : public Renderer {
  OBJECT(Renderer, "Engine.MeshRenderer");

  static void Describe(Fields<MeshRenderer>& fields);

  void Draw(Painter& painter, const View& view) override;

  Ref<Mesh> mesh;
};

}  // namespace Engine
