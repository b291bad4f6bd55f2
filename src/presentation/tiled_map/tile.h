#pragma once

#include "platform/base/collections.h"
#include "platform/engine/render/sprite_renderer.h"
#include "presentation/tiled_map/shape.h"

namespace Tamrel {

class TilePool;
class TileSet;

using MaterialList = SharedList<Ref<Engine::Material>>;

/// A template in a tile set, which has a sprite and no scene object; or a clone of one, which is placed or pooled.
class Tile : public Object, public PropertyOwner {
  OBJECT(Object, "Tamrel.Tile");

  /// With a sprite cut from the set's texture. In both forms, a `mapTileWidth` of 0 stands for the set's tile width.
  Tile(Tamrel::TileSet* tileSet, Rect source, int id, Ref<PropertyCollection> properties, Vector2 pivot,
       int mapTileWidth);
  /// With that sprite, which is renamed to the id.
  Tile(Tamrel::TileSet* tileSet, Ref<Engine::Sprite> sprite, int id, int mapTileWidth);

  /// A copy to be placed: the oldest tile of the pool with its scene object, or else a new one.
  Ref<Tile> Clone() const;
  /// A new copy whose sprite has that pivot.
  Ref<Tile> CloneWithPivot(Vector2 pivot) const;

  /// Shows the tile, through the scene object that it has or a new one. It is drawn with the first of `materials` whose
  /// texture is named like its set's; an opacity below 1 goes into that material, for all who share it.
  void CreateTileObject(std::string objectName, Engine::Transform* parent, const std::string& sortingLayerName,
                        int sortingLayerOrder, Vector3 position, const MaterialList& materials, float opacity);
  /// Hides the tile and puts it into the pool.
  void Recycle();

  /// Unlike the other reads, this looks among the properties that the set has for the tile.
  std::string GetPropertyAsString(std::string_view name) const;

  int OriginalID = 0;
  /// The id of the tile whose sprite it shows.
  int CurrentID = 0;
  /// A set lives as long as its map, or a script, holds it.
  Handle<Tamrel::TileSet> TileSet;
  /// In the set's texture; empty for a tile that was given its sprite.
  Rect Source;
  ::Color Color;
  Ref<Tamrel::SpriteEffects> SpriteEffects;
  Ref<Engine::Sprite> TileSprite;
  /// The pixels of a unit.
  int MapTileWidth = 0;
  Handle<Engine::SceneObject> TileSceneObject;
  Handle<Engine::SpriteRenderer> TileRenderer;

 private:
  friend class TilePool;

  Tile() = default;
  void Identify(Tamrel::TileSet* tileSet, int id, int mapTileWidth);
  void ShowAsCopyOf(const Tile& original);
  void SetSprite(Ref<Engine::Sprite> sprite);

  /// The pool that it waits in.
  Handle<TilePool> m_pool;
};

}  // namespace Tamrel
