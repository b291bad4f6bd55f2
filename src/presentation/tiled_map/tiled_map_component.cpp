/*
 * Loads a map and keeps count of the asset references taken for it. `LoadMap` passes the two
 * loaders to the new `Map`, and they add to `m_abPaths` as pictures are loaded. The counts grow
 * over repeated loads, and `OnDestroy` gives them back together.
 */
#include "presentation/tiled_map/tiled_map_component.h"

#include "content/assets_utils.h"
#include "platform/engine/scene/fields.h"

namespace Zarn {

using Tamrel::TileSet;

STORED_TYPE(TiledMapComponent);

void TiledMapComponent::Describe(Engine::Fields<TiledMapComponent>& fields) {
  fields.Add("materialDefaultFile", &TiledMapComponent::materialDefaultFile);
}

void TiledMapComponent::LoadMap(const std::string& mapPath) {
  const auto text = AssetsUtils::LoadTextAsset(mapPath);
  // Counted before the map is built, so that the reference is given back even if building fails.
  if (text) ++m_abPaths[mapPath];
  if (TiledMap) Destroy(TiledMap->MapObject.Get());
  const auto map = New<Tamrel::Map>(text.Get(), mapPath, GetSceneObject(), materialDefaultFile, 0,
                                    TileSet::LoaderTexture(this, &TiledMapComponent::LoaderTexture),
                                    TileSet::LoaderSprite(this, &TiledMapComponent::LoaderSprite));
  TiledMap = map;

  // Keeping the first scale stops loads from multiplying: tile widths of 32 and then 16 give 16
  // times the scale, not 512.
  if (!m_scaleBeforeLoads) m_scaleBeforeLoads = GetTransform().LocalScale();
  GetTransform().SetLocalScale(*m_scaleBeforeLoads * static_cast<float>(map->TileWidth));
  GetTransform().SetPosition({0, 0, 100});
}

Ref<Engine::Texture> TiledMapComponent::LoaderTexture(const std::string& path) {
  const auto texture = AssetsUtils::LoadTexture2D(path);
  if (texture) ++m_abPaths[path];
  return texture;
}

Ref<Engine::Sprite> TiledMapComponent::LoaderSprite(const std::string& path) {
  const auto sprite = AssetsUtils::LoadSpriteFromAltas(path);
  // A lookup holds the atlas whether or not that has the sprite.
  ++m_abPaths[AssetsUtils::AltasPath(path)];
  return sprite;
}

void TiledMapComponent::OnDestroy() {
  TiledMap = nullptr;
  // The table is emptied by the exchange, so a second call, through `Unlink`, unloads nothing
  // twice.
  for (const auto& [path, count] : std::exchange(m_abPaths, {})) AssetsUtils::Unload(path, count);
}

}  // namespace Zarn
