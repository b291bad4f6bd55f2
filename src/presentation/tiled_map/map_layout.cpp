/*
 * Reads how a map's cells lie and converts between cells, world points and pixels for the three
 * orientations. `ReadLayout` comes first, since the sums divide by the tile sizes it reads.
 * Isometric and staggered lookups go from the world to pixels and from there to cells;
 * `StaggeredCell` then corrects a guess made from upright boxes.
 */
#include "presentation/tiled_map/map_layout.h"

#include "platform/base/failure.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "presentation/tiled_map/tile_set.h"

namespace Tamrel {
namespace {

using enum Orientation;

/// The member of that name in any case, with "-" for "_".
template <NamedEnum Enum>
Enum Choose(std::string_view subject, std::string_view text) {
  // The file's "right-down" becomes "right_down", which matches `Right_Down` in lower case. The
  // failure text turns the names back into the file's spelling.
  const std::string wanted = ToLower(ReplaceAll(text, "-", "_"));
  std::string known;
  for (const auto& [name, value] : DescribeEnum(Enum()).Members()) {
    if (ToLower(name) == wanted) return static_cast<Enum>(value);
    known += (known.empty() ? "" : ", ") + ToLower(ReplaceAll(name, "_", "-"));
  }
  Fail("unknown {} \"{}\"; expected one of {}", subject, text, known);
}

}  // namespace

void MapLayout::ReadLayout(XmlElement map) {
  Orientation = Choose<Tamrel::Orientation>("orientation", map.Text("orientation"));
  MapRenderOrder = Choose<RenderOrder>("render order", map.Find("renderorder").value_or("right-down"));
  Width = map.IntWithin("width", 0, kMaxSide);
  Height = map.IntWithin("height", 0, kMaxSide);
  // A map may have no cells, but a tile side of 0 would be a divisor in the sums below.
  TileWidth = map.IntWithin("tilewidth", 1, kMaxTileSide);
  TileHeight = map.IntWithin("tileheight", 1, kMaxTileSide);
}

int MapLayout::GetSortingOrder(float x, float y) const {
  using enum RenderOrder;
  // Doubles, because width times row can pass the range of an int. In a map 10 wide drawn right
  // and down, column 3 of row 2 gets 10 * 2 + 3 = 23.
  const double column = RoundToInt(x), row = RoundToInt(y);
  const bool down = MapRenderOrder == Right_Down || MapRenderOrder == Left_Down;
  const bool right = MapRenderOrder == Right_Down || MapRenderOrder == Right_Up;
  // Leftwards counts from the height, not the width: that shifts all orders alike, and scripts may count on the
  // numbers.
  return ToInt(Width * (down ? row : Height - row) + (right ? column : Height - column));
}

Vector2 MapLayout::WorldToPixels(Vector2 world) const {
  const Vector2 tile = TileSize();
  // With tiles of 64 by 32, the world point (1, -0.5) is one cell across and one down, and gives
  // (64, 32).
  return {world.x * tile.x, -world.y / (tile.y / tile.x) * tile.y};
}

Vector2 MapLayout::StaggeredCell(Vector2 pixels, Vector2 origin) const {
  const Vector2 tile = TileSize();
  const float half = tile.y * 0.5f;
  // The height of the diamond's edge at this x. With tiles of 64 by 32, a point 4 pixels from the
  // box's left has a slope of 2, so the diamond spans 14 to 18 there; at 5 pixels down the point
  // belongs to the upper left neighbour. The four tests take the corners in the order upper left,
  // upper right, lower left, lower right.
  const float slope = tile.y / tile.x * (pixels.x - origin.x * tile.x);
  const float down = pixels.y - origin.y * 0.5f * tile.y;
  // Odd rows are shifted to the right, so their left neighbours have the same column, while those
  // of an even row have one less.
  const float left = std::fmod(origin.y, 2.f) > 0 ? origin.x : origin.x - 1;
  if (half - slope > down) return {left, origin.y - 1};
  if (slope - half > down) return {left + 1, origin.y - 1};
  if (half + slope < down) return {left, origin.y + 1};
  if (3 * half - slope < down) return {left + 1, origin.y + 1};
  return origin;
}

Vector2 MapLayout::WorldPointToTiledPosition(Vector2 world) const {
  if (Orientation == Orthogonal) return {world.x, -world.y};
  const Vector2 pixels = WorldToPixels(world), tile = TileSize();
  if (Orientation == Staggered) return StaggeredCell(pixels, pixels / tile * Vector2(1, 2));
  // The map's top corner is moved to x = 0, then the two diagonals are separated. On a map of 10
  // by 10 cells of 64 by 32, pixel (352, 16) gives (0.5, 0.5) and so the position (1, 0).
  const Vector2 cells = (pixels - Vector2(tile.x * Height * 0.5f, 0)) / tile;
  return {cells.x + cells.y, cells.y - cells.x};
}

Vector2 MapLayout::WorldPointToTileIndex(Vector2 world) const {
  if (Orientation != Staggered) return glm::floor(WorldPointToTiledPosition(world));
  const Vector2 pixels = WorldToPixels(world);
  // A box is two rows high, so the guess is an even row: 40 pixels down with tiles 32 high is box
  // 1, row 2.
  return StaggeredCell(pixels, glm::floor(pixels / TileSize()) * Vector2(1, 2));
}

Vector2 MapLayout::PositionToWorld(Vector2 position, Vector2 tileSize) const {
  const Vector2 cell = TileSize();
  if (Orientation == Isometric) {
    return {cell.x * 0.5f * (Width - position.y + position.x) / cell.x,
            (Height - (position.x + position.y) / (cell.x / cell.y) * 0.5f) * cell.y / cell.y - Height};
  }
  const bool staggered = Orientation == Staggered;
  // Staggered rows lie half a cell apart, and odd ones start half a cell further right. With cells
  // and tiles of 64 by 32, position (0, 3) gives (0.5, -0.75).
  const float rowHeight = staggered ? cell.y * 0.5f : cell.y;
  return {cell.x / tileSize.x * position.x + (staggered && IsOddRow(position.y) ? 0.5f : 0),
          0 - tileSize.y / tileSize.x * (rowHeight / tileSize.y * position.y)};
}

Vector3 MapLayout::GetTileWorldPosition(int x, int y, const TileSet& tileSet) const {
  const Vector2 cell = TileSize(), tile = tileSet.TileSize();
  const float aspect = tile.y / tile.x;
  Vector2 corner;
  if (Orientation == Orthogonal) {
    // The extra -1 reaches the cell's lower edge: cell (0, 0) of a square grid gives (0, -1).
    corner = {x, aspect == 1 ? cell.y / cell.x * (-y - 1) : aspect * (cell.y / tile.y * (-y - 1))};
  } else if (Orientation == Isometric) {
    corner = {(cell.x * 0.5f * (x - y + Width) - tile.x * 0.5f) / cell.x,
              PositionToWorld(Vector2(x, y), tile).y - cell.y / cell.x};
  } else {
    const float step = cell.x / tile.x;
    // A tile covers two row steps, hence -2: row 0 with cells and tiles of 64 by 32 has its lower
    // edge at -0.5.
    corner = {step * x + (y % 2 > 0 ? step * 0.5f : 0), cell.y * 0.5f / tile.y * (-2 - y) * aspect};
  }
  // The offset is divided by the cell's width on both axes, since that is the length of a world
  // unit.
  return {corner + tileSet.TileOffset / cell.x, 0};
}

}  // namespace Tamrel
