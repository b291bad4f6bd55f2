/*
 * Creates template tiles, copies them for placement and shows the copies in the scene. Clone
 * prefers a tile from the pool and overwrites its state through ShowAsCopyOf; CreateTileObject
 * then reuses or creates the scene object, and Recycle hides it for the next Clone. A clone shares
 * the sprite, the effects and any properties of its original, so changing one of those objects in
 * place affects both.
 */
#include "presentation/tiled_map/tile.h"

#include "presentation/tiled_map/cell_renderer.h"
#include "presentation/tiled_map/tile_pool.h"
#include "presentation/tiled_map/tile_set.h"

namespace Tamrel {
namespace {

using Engine::Material;
using Engine::SceneObject;
using Engine::Sprite;

Ref<Material> MaterialOf(const TileSet& tileSet, const MaterialList& materials) {
  for (const Ref<Material>& material : materials.items) {
    const auto texture = IsAlive(material) ? material->MainTexture() : nullptr;
    // Textures are compared by name, so two separate texture objects with the same name match.
    // Destroyed materials are passed over.
    if (texture && tileSet.Texture && texture->Name() == tileSet.Texture->Name()) return material;
  }
  return nullptr;
}

}  // namespace

Tile::Tile(Tamrel::TileSet* tileSet, Rect source, int id, Ref<PropertyCollection> properties, Vector2 pivot,
           int mapTileWidth)
    : PropertyOwner{properties ? properties : New<PropertyCollection>()},
      Source(source),
      SpriteEffects(New<Tamrel::SpriteEffects>()) {
  // Has to come first: the sprite needs the set and the pixel width, and SetSprite names it after
  // the id.
  Identify(tileSet, id, mapTileWidth);
  SetSprite(New<Sprite>(TileSet->Texture, source, pivot, MapTileWidth));
}

// Source stays empty, which is how CloneWithPivot recognises a tile that was given its sprite.
Tile::Tile(Tamrel::TileSet* tileSet, Ref<Sprite> sprite, int id, int mapTileWidth) {
  Identify(tileSet, id, mapTileWidth);
  SetSprite(std::move(sprite));
}

void Tile::Identify(Tamrel::TileSet* tileSet, int id, int mapTileWidth) {
  if (!tileSet) Fail("a tile needs a tileSet");
  TileSet = tileSet;
  OriginalID = CurrentID = id;
  MapTileWidth = mapTileWidth > 0 ? mapTileWidth : tileSet->TileWidth;
}

void Tile::SetSprite(Ref<Sprite> sprite) {
  sprite->SetName(std::to_string(OriginalID));
  TileSprite = std::move(sprite);
}

void Tile::ShowAsCopyOf(const Tile& original) {
  Identify(original.TileSet.Get(), original.OriginalID, original.MapTileWidth);
  Source = original.Source;
  // A tile from the pool may still carry the colour of its last use.
  Color = {};
  SpriteEffects = original.SpriteEffects;
  TileSprite = original.TileSprite;
  if (original.Properties) {
    Properties = original.Properties;
  } else if (!Properties || !Properties->Values().empty()) {
    // Leftover properties are replaced, not cleared, because the collection may be shared with the
    // tile copied before. An empty one is kept.
    Properties = New<PropertyCollection>();
  }
}

Ref<Tile> Tile::Clone() const {
  Ref<Tile> copy = TilePool::Shared()->Take();
  if (!copy) copy = new Tile();
  copy->ShowAsCopyOf(*this);
  // Recycle switched the scene object off; a new tile has none yet.
  if (copy->TileSceneObject) copy->TileSceneObject->SetActive(true);
  return copy;
}

Ref<Tile> Tile::CloneWithPivot(Vector2 pivot) const {
  // The sprite is cut afresh from Source, and the 0 selects the set's tile width.
  if (Source != Rect()) return New<Tile>(TileSet.Get(), Source, OriginalID, Properties, pivot, 0);
  // Only the sprite knows where in its atlas the picture lies.
  const Ref<Tile> copy = new Tile();
  copy->ShowAsCopyOf(*this);
  copy->MapTileWidth = TileSet->TileWidth;
  // Separate effects, so that mirroring this copy leaves the original as it is.
  copy->SpriteEffects = New<Tamrel::SpriteEffects>();
  // Needs the id and width assigned above. A new sprite is made because the old one is shared with
  // the original.
  copy->SetSprite(New<Sprite>(TileSprite->GetTexture(), TileSprite->GetRect(), pivot, copy->MapTileWidth));
  return copy;
}

void Tile::CreateTileObject(std::string objectName, Engine::Transform* parent, const std::string& sortingLayerName,
                            int sortingLayerOrder, Vector3 position, const MaterialList& materials, float opacity) {
  const Ref<Material> material = MaterialOf(*TileSet, materials);
  SceneObject& object = TileSceneObject ? *TileSceneObject : SceneObject::Create({});
  TileSceneObject = &object;
  object.SetName(std::move(objectName));
  // The parent is set before scale and position, which are relative to it.
  object.SetParent(parent ? &parent->GetSceneObject() : nullptr, false);
  object.GetTransform().SetLocalScale({1, 1, 0});
  object.GetTransform().SetLocalPosition(position);

  if (!TileRenderer) TileRenderer = &object.AddComponent<CellRenderer>();
  Engine::SpriteRenderer& renderer = *TileRenderer;
  CellRenderer::Rank(renderer, 0);
  renderer.sprite = TileSprite;
  renderer.SetSortingLayerName(sortingLayerName);
  renderer.sortingOrder = sortingLayerOrder;
  // Without a match the renderer keeps the material it has.
  if (material) renderer.sharedMaterial = material;
  if (opacity < 1 && IsAlive(renderer.sharedMaterial)) renderer.sharedMaterial->SetMainColor({1, 1, 1, opacity});
}

void Tile::Recycle() {
  TilePool::Shared()->Add(*this);
  // The tile keeps its scene object, so a later Clone can show it again without creating another.
  if (TileSceneObject) TileSceneObject->SetActive(false);
}

std::string Tile::GetPropertyAsString(std::string_view name) const {
  if (!Properties || !TileSet) return "";
  // Looks under OriginalID, so showing another tile's sprite does not change the answer. The
  // method is not virtual: the boolean, integer and float reads of PropertyOwner still use the
  // tile's own Properties.
  const auto found = TileSet->TileProperties.find(OriginalID);
  return found == TileSet->TileProperties.end() ? "" : PropertyOwner{found->second}.GetPropertyAsString(name);
}

}  // namespace Tamrel
