#pragma once

#include "presentation/tiled_map/layer.h"
#include "presentation/tiled_map/tile.h"

namespace Bridge {
template <class Element>
class Array;
}

namespace Tamrel {

/// The tiles of a layer that are set up, by the index of their cell.
class TileGrid : public Object {
  OBJECT(Object, "Tamrel.TileGrid");

  std::unordered_map<int, Ref<Tile>> placed;
};

/// A grid of tile ids. It shows only the cells that are set up, and a cell outside it is an empty one.
class TileLayer : public Layer {
  OBJECT(Layer, "Tamrel.TileLayer");

  TileLayer(XmlElement element, Map& map, int layerDepth, bool makeUnique, Ref<MaterialList> materials);

  /// Shows the tile that the cell's data names, unless the cell shows one already.
  void SetupTile(int x, int y);
  /// Each hands what is shown to the pool.
  void DestroyTile(int x, int y);
  void DestroyAllTile();

  /// Shows another tile of that set, or of the map, in the cell; a negative id shows none. The data stays as it is.
  /// False for an unknown cell or id, and unless `MakeUniqueTiles`.
  bool SetTile(float x, float y, int newTileID, const TileSet* tileSet);

  /// These three ask the tile that is set up.
  Ref<Tile> GetTile(int x, int y) const;
  std::string GetProperty(int x, int y, std::string_view name) const;
  bool HasPropertyValue(int x, int y, std::string_view name, std::string_view value) const;

  /// The template that the cell's data names. Null for an empty cell, an unknown id and an id with a flip bit.
  Ref<Tile> TemplateAt(int x, int y) const;

  void SetData(std::vector<std::uint32_t> cells);

  /// Its cells, unless a script holds them.
  std::size_t HeldBytes() const override;

  /// Row by row. Scripts share it, so that reading one cell does not copy them all.
  Ref<Bridge::Array<std::uint32_t>> Data;
  const Ref<TileGrid> Tiles = New<TileGrid>();
  /// The sorting order of the tiles that are set up from now on.
  int SortingOrderStart = 0;
  bool MakeUniqueTiles;

 private:
  /// -1 outside the layer.
  int IndexOf(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height ? x + y * Width : -1; }
  void Place(const Tile& pattern, int x, int y);

  Handle<Map> m_map;
  Ref<MaterialList> m_materials;
};

}  // namespace Tamrel
