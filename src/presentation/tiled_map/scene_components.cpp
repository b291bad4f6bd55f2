/*
 * Connects a finished map to the scene through two components. TiledMapComponent holds the map and
 * fits its own scene object to it; SortingOrderAutoCalculator takes the map from the first such
 * component it finds and then updates its sprite's sorting order in Update.
 */
#include "presentation/tiled_map/scene_components.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"

namespace Tamrel {

STORED_TYPE(TiledMapComponent);

void TiledMapComponent::Describe(Engine::Fields<TiledMapComponent>& fields) {
  fields.Add("isToLoadOnStart", &TiledMapComponent::isToLoadOnStart);
}

void TiledMapComponent::Awake() {
  if (isToLoadOnStart) Initialize();
}

void TiledMapComponent::EraseMap() {
  // Walks a copy of the list, since destroying a child changes the original.
  for (const auto& child : Engine::SceneObjects(GetSceneObject().Children())) DestroyImmediate(child.Get());
}

void TiledMapComponent::LoadMap() {
  if (!TiledMap) return;
  // Multiplies the scale that the object already has: tiles 64 pixels wide give a factor of 0.64.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * static_cast<float>(TiledMap->TileWidth) / 100.f);
  GetTransform().SetPosition({0, 0, 100});
}

bool TiledMapComponent::Initialize() {
  // The children go even when there is no map to arrange.
  EraseMap();
  LoadMap();
  return static_cast<bool>(TiledMap);
}

namespace Utils {

STORED_TYPE(SortingOrderAutoCalculator);

void SortingOrderAutoCalculator::Describe(Engine::Fields<SortingOrderAutoCalculator>& fields) {
  fields.Add("Offset", &SortingOrderAutoCalculator::Offset);
}

void SortingOrderAutoCalculator::OnEnable() {
  for (const auto& root : Engine::World::Get().Roots()) {
    // The first owner found ends the search, even if its map is still null. If there is none, the
    // map set earlier stays.
    if (const auto* owner = root->GetComponentInChildren<TiledMapComponent>()) return SetMap(owner->TiledMap);
  }
}

void SortingOrderAutoCalculator::Update() {
  auto* renderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
  if (!m_map || !renderer) return;
  const Vector2 cell = m_map->WorldPointToTileIndex(Vector2(GetTransform().Position()) + Offset);
  renderer->sortingOrder = m_map->GetSortingOrder(cell.x, cell.y);
}

}  // namespace Utils
}  // namespace Tamrel
