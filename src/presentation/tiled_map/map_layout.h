#pragma once

#include <cstdint>

#include "platform/base/enum_names.h"
#include "presentation/tiled_map/xml_element.h"

namespace Tamrel {

class TileSet;

enum class Orientation : std::uint8_t { Orthogonal, Isometric, Staggered };
ENUM_NAMES(Orientation, "Tamrel.Orientation", Orthogonal, Isometric, Staggered);

enum class RenderOrder : std::uint8_t { Right_Down, Right_Up, Left_Down, Left_Up };
ENUM_NAMES(RenderOrder, "Tamrel.RenderOrder", Right_Down, Right_Up, Left_Down, Left_Up);

/// How a map's cells lie, and the sums that follow from it.
///
/// A position counts cells from the map's top corner. A "world" point is in the space of the map's own object, where a
/// cell is one unit wide and y points up.
struct MapLayout {
  /// The longest side of a map or a layer in cells, and of a tile in pixels.
  static constexpr int kMaxSide = 1 << 16;
  static constexpr int kMaxTileSide = 1 << 13;

  void ReadLayout(XmlElement map);

  /// What draws things in the map's render order. Halves round to the even cell.
  int GetSortingOrder(float x, float y) const;

  Vector2 WorldPointToTiledPosition(Vector2 world) const;
  Vector2 WorldPointToTileIndex(Vector2 world) const;
  /// For sprites whose unit is the width of tiles of that size.
  Vector2 PositionToWorld(Vector2 position, Vector2 tileSize) const;
  /// Where the lower left corner of a tile of that set goes.
  Vector3 GetTileWorldPosition(int x, int y, const TileSet& tileSet) const;

  Vector2 TileSize() const { return {TileWidth, TileHeight}; }
  int PixelWidth() const { return TileWidth * Width; }
  int PixelHeight() const { return TileHeight * Height; }

  Tamrel::Orientation Orientation = Tamrel::Orientation::Orthogonal;
  RenderOrder MapRenderOrder = RenderOrder::Right_Down;
  int Width = 0;
  int Height = 0;
  int TileWidth = 1;
  int TileHeight = 1;

 private:
  /// In pixels, with y down.
  Vector2 WorldToPixels(Vector2 world) const;
  /// From the diamond in the cell-sized box at `origin` to its neighbour, if the point lies in a corner of that box.
  Vector2 StaggeredCell(Vector2 pixels, Vector2 origin) const;
};

/// Whether a position of a staggered map lies in one of the rows that are shifted by half a cell. Above the map the
/// rows count outwards from its top edge, so that the half row just above it is even, like the one just below.
inline bool IsOddRow(float y) { return std::fmod(std::floor(std::abs(y)), 2.f) != 0; }

}  // namespace Tamrel
