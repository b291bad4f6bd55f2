#pragma once

#include <unordered_map>

#include "platform/base/callback.h"
#include "platform/base/collections.h"
#include "presentation/tiled_map/shape.h"
#include "presentation/tiled_map/tile.h"

namespace Tamrel {

/// Tiles by their global ids.
using TileTable = SharedMap<int, Ref<Tile>>;

/// A "tileset" element and its template tiles: one for each per-tile image, or else those cut from its one sheet.
class TileSet : public Object {
  OBJECT(Object, "Tamrel.TileSet");

  using LoaderTexture = Callback<Ref<Engine::Texture>(std::string), "Tamrel.TileSet.LoaderTexture">;
  using LoaderSprite = Callback<Ref<Engine::Sprite>(std::string), "Tamrel.TileSet.LoaderSprite">;

  /// Where the pictures come from. A picture that a loader does not find leaves its tiles out.
  struct Images {
    std::string mapFolder;
    LoaderTexture texture;
    LoaderSprite sprite;
  };

  struct TileFrame {
    int TileID;
    float Duration;
  };

  /// The most template tiles of a set, and of a map.
  static constexpr std::size_t kMaxTiles = 1 << 18;

  TileSet(XmlElement element, const MapLayout& map, const Images& images);

  Vector2 TileSize() const { return {TileWidth, TileHeight}; }

  int FirstId;
  std::string Name;
  int TileWidth;
  int TileHeight;
  int Spacing;
  int Margin;
  /// In pixels, with y up.
  Vector2 TileOffset{0};
  std::optional<Color> ColorKey;
  /// The sheet, or the atlas of the per-tile images.
  Ref<Engine::Texture> Texture;

  /// These four are keyed by global id.
  Ref<TileTable> Tiles = New<TileTable>();
  std::unordered_map<int, Ref<PropertyCollection>> TileProperties;
  std::unordered_map<int, std::vector<TileObject>> TilesObjects;
  std::unordered_map<int, std::vector<TileFrame>> AnimatedTiles;

 private:
  int GlobalId(int localId) const;
  void ReadTile(XmlElement tile, int id, const MapLayout& map);
  void BuildTileFromImage(XmlElement image, int id, const Images& images);
  void CutSheet(XmlElement image, const MapLayout& map, const Images& images);
};

}  // namespace Tamrel
