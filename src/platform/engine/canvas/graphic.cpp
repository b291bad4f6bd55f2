/*
 * Holds what graphics have in common: colour, material, a mesh that is built on demand, and the
 * test for pointer hits. The setters mark the vertices dirty; GetMesh() later rebuilds them
 * through PopulateMesh() and the enabled mesh effects, and a raised mesh version tells the
 * canvas's batch to take up the result.
 */
#include "platform/engine/canvas/graphic.h"

#include "platform/base/log.h"
#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/canvases.h"
#include "platform/engine/canvas/layout.h"
#include "platform/engine/canvas/mesh_effect.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_BASE(Graphic);

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Add("color", &Graphic::GetColor, &Graphic::SetColor)
      .Add("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Add("raycastTarget", &Graphic::raycastTarget);
}

Canvas* Graphic::GetCanvas() const { return Canvas::Around(&GetSceneObject()); }

void Graphic::SetColor(Color color) {
  if (std::exchange(m_color, color) != color) SetVerticesDirty();
}

void Graphic::SetMaterial(Ref<Material> material) {
  if (std::exchange(m_material, material) != material) SetVerticesDirty();
}

Material* Graphic::MaterialForDrawing() const { return IsAlive(m_material) ? m_material.Get() : nullptr; }

void Graphic::SetLayoutDirty() { Layout::MarkDirty(GetSceneObject()); }

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

const VertexStream& Graphic::GetMesh() {
  // The mark is cleared before the build, so one set during it survives and brings another build.
  if (!std::exchange(m_verticesDirty, false)) return m_mesh;
  Service<Canvases>().CountMeshBuild();
  ++m_meshVersion;
  m_mesh.Clear();
  Log::Guard([this] {
    PopulateMesh(m_mesh);
    const auto& components = GetSceneObject().Components();
    // Effects run in component order, each on the result of the one before.
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto* effect = As<MeshEffect>(components[i].Get());
      if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(m_mesh);
    }
  });
  return m_mesh;
}

void Graphic::PopulateMesh(VertexStream& mesh) { mesh.AddQuad(GetLayoutRect().GetRect(), Color32::From(m_color)); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
  if (!raycastTarget || !IsActiveAndEnabled() || !ContainsScreenPoint(GetLayoutRect(), screenPoint, camera)) {
    return false;
  }
  for (const SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* filter = component->IsEnabled() ? dynamic_cast<const RaycastFilter*>(component.Get()) : nullptr;
      if (filter && !filter->IsRaycastLocationValid(screenPoint, camera)) return false;
    }
    const auto* canvas = object->GetComponent<Canvas>();
    // Tested after the filters on the same object, so those beside the overriding canvas still
    // count while those above it do not.
    if (canvas && canvas->OverridesSorting()) break;
  }
  // Groups are asked apart from the filters because they reach past a canvas that overrides
  // sorting.
  return CanvasGroup::AllowRaycasts(GetSceneObject());
}

}  // namespace Engine
