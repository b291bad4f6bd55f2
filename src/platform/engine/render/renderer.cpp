/*
 * Stores a renderer's sorting and material settings and works out, for a given view, whether and
 * where in the order it is drawn.
 */
#include "platform/engine/render/renderer.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_BASE(Renderer);

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("sortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
      .Add("sortingOrder", &Renderer::sortingOrder)
      .Add("sharedMaterial", &Renderer::sharedMaterial);
}

void Renderer::SetSortingLayerName(std::string name) {
  m_sortingLayer = DrawOrder::LayerOf(name);
  m_sortingLayerName = std::move(name);
}

Ref<Material> Renderer::OwnMaterial() {
  // A new copy is made when `sharedMaterial` has been replaced since the last call; otherwise
  // changes would reach a material that others may share.
  if (!m_ownMaterial || sharedMaterial != m_ownMaterial.Get()) {
    sharedMaterial = IsAlive(sharedMaterial) ? sharedMaterial->Copy() : Material::Stock().Copy();
    m_ownMaterial = sharedMaterial;
  }
  return sharedMaterial;
}

std::optional<DrawOrder> Renderer::OrderIn(const View& view) {
  if (!view.Shows(GetSceneObject().Layer())) return std::nullopt;
  return DrawOrder{m_sortingLayer, sortingOrder, view.DistanceTo(GetTransform().Position())};
}

}  // namespace Engine
