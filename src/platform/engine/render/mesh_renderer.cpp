#include "platform/engine/render/mesh_renderer.h"

#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(MeshRenderer);

// A mesh is made in code and has no file, so only copying meets this field.
void MeshRenderer::Describe(Fields<MeshRenderer>& fields) { fields.Add("mesh", &MeshRenderer::mesh); }

void MeshRenderer::Draw(Painter& painter, const View&) {
  painter.Draw({.mesh = mesh.Get(),
                .toWorld = GetTransform().LocalToWorld(),
                .material = sharedMaterial.Get(),
                .properties = &properties});
}

}  // namespace Engine
