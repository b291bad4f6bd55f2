/*
 * Answers requests about a loaded map by passing them to its layers, tile table and layout. Work
 * on cells goes through `VisitTileLayers`, which picks the tile layers out of the mixed list.
 * Lookups by name use the separate table that `LoadLayers` fills.
 */
#include "presentation/tiled_map/map.h"

#include "platform/base/numbers.h"

namespace Tamrel {

// By index, since showing or hiding a tile can reach a script, which can change the list.
template <class Visit>
void Map::VisitTileLayers(const Visit& visit) {
  // The size is read anew in each round, and the `Ref` holds the layer during its visit even if it
  // leaves the list.
  for (std::size_t i = 0; i < Layers->items.size(); ++i) {
    if (const Ref<TileLayer> layer = As<TileLayer>(Layers->items[i].Get())) visit(*layer);
  }
}

void Map::SetupTile(int x, int y, bool needLayerActiveInHierarchy) {
  // A layer has a size of its own, so cells past the map's right or lower edge are dropped here.
  if (x >= Width || y >= Height) return;
  VisitTileLayers([&](TileLayer& layer) {
    if (!needLayerActiveInHierarchy || layer.LayerSceneObject->IsActiveInHierarchy()) layer.SetupTile(x, y);
  });
}

void Map::DestroyTile(int x, int y) {
  VisitTileLayers([&](TileLayer& layer) { layer.DestroyTile(x, y); });
}

void Map::DestroyAllTile() {
  VisitTileLayers([](TileLayer& layer) { layer.DestroyAllTile(); });
}

Vector2 Map::TiledPositionToWorldPoint(Vector2 position, const Tile* tile) const {
  // In a map without tiles `tile` stays null, and the map's own cell size is used.
  if (!tile && !Tiles->Entries().empty()) tile = Tiles->Entries().front().second.Get();
  return PositionToWorld(position, tile && tile->TileSet ? tile->TileSet->TileSize() : TileSize());
}

Layer* Map::FindLayer(const OptionalText& name) const {
  // A missing name is a failure, while an unknown one gives null.
  if (!name) Fail("a layer's name is needed");
  const auto found = m_namedLayers.find(*name);
  return found == m_namedLayers.end() ? nullptr : found->second.Get();
}

TileLayer* Map::GetLayerAt(int index) const {
  return As<TileLayer>(Layers->items[CheckIndex(index, Layers->items.size())].Get());
}

Ref<Engine::Material> Map::NewMaterial() const {
  // A copy lets the caller set a texture, as `LoadLayers` does, without changing the base
  // material.
  return (IsAlive(BaseTileMaterial) ? *BaseTileMaterial : Engine::Material::Stock()).Copy();
}

std::string Map::ToString() const {
  return fmt::format("Map Size ({}, {})\nTile Size ({}, {})\nOrientation: {}\nTiled Version: {}", Width, Height,
                     TileWidth, TileHeight, NameOf(Orientation), Version);
}

}  // namespace Tamrel
