/*
 * Loads one JSON object as a tree outside the scene, takes over its root and destroys that root
 * along with the asset.
 */
#include "platform/engine/scene/template.h"

#include "platform/engine/scene/tree_builder.h"

namespace Engine {

Template::Template(std::string name, const Json& json, const AssetResolver& assets) {
  TreeBuilder builder;
  builder.Load({json}, name, assets);
  // Keep() empties the builder's list of roots, so the builder's destructor leaves this one alone.
  m_root = builder.Keep().front();
  SetName(std::move(name));
}

Template::~Template() { DestroyImmediate(m_root.Get()); }

Ref<EngineObject> Template::RootOrSelf(const Ref<Asset>& asset) {
  if (const Template* tree = As<Template>(asset.Get())) return &tree->Root();
  return asset;
}

void Template::OnDestroy() { DestroyImmediate(m_root.Get()); }

}  // namespace Engine
