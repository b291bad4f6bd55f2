/*
 * Turns a layer's grid of tile ids into scene tiles, cell by cell. The constructor reads the ids
 * into `Data`; `SetupTile` and `SetTile` then look up a template and pass it to `Place`, which
 * clones it and records the clone in `Tiles->placed` under its cell index. The query methods and
 * the destroy methods work from that record, not from `Data`. `IndexOf` gives -1 for a cell
 * outside the layer, and as no tile is stored under -1, lookups there find nothing.
 */
#include "presentation/tiled_map/tile_layer.h"

#include "platform/bridge/collection_values.h"
#include "presentation/tiled_map/cell_data.h"
#include "presentation/tiled_map/cell_renderer.h"
#include "presentation/tiled_map/map.h"

namespace Tamrel {
namespace {

Ref<Tile> Find(const TileTable& tiles, int id) {
  const Ref<Tile>* tile = tiles.Find(id);
  return tile ? *tile : nullptr;
}

}  // namespace

TileLayer::TileLayer(XmlElement element, Map& map, int layerDepth, bool makeUnique, Ref<MaterialList> materials)
    : Layer(element, layerDepth), MakeUniqueTiles(makeUnique), m_map(&map), m_materials(std::move(materials)) {
  // `Concerning` wraps the reading so that a failure in the data can be tied to the layer's name.
  Concerning(fmt::format("layer \"{}\"", Name),
             [&] { SetData(ReadCells(element.RequiredChild("data"), Width, Height)); });
  CreateSceneObject(map);
}

void TileLayer::SetData(std::vector<std::uint32_t> cells) {
  Data = New<Bridge::Array<std::uint32_t>>(std::move(cells));
}

Ref<Tile> TileLayer::TemplateAt(int x, int y) const {
  const int index = IndexOf(x, y);
  // The second test is needed because `SetData` takes an array of any length, which may be shorter
  // than the grid.
  if (index < 0 || index >= std::ssize(Data->items)) return nullptr;
  return Find(*m_map->Tiles, static_cast<int>(Data->items[index]));
}

// The check for a shown tile comes first, so a tile that `SetTile` put there is kept even where
// the data names another.
void TileLayer::SetupTile(int x, int y) {
  if (GetTile(x, y)) return;
  if (const Ref<Tile> pattern = TemplateAt(x, y)) Place(*pattern, x, y);
}

// The cell must be inside the layer and empty: both callers check this. Otherwise the entry for
// the former tile would be overwritten without `Recycle`.
void TileLayer::Place(const Tile& pattern, int x, int y) {
  using enum RenderOrder;
  // Among diamonds the lower one is the nearer, whatever order the file names.
  const RenderOrder order = m_map->Orientation == Orientation::Orthogonal ? m_map->MapRenderOrder : Right_Down;
  // Counts the cells that come later in the drawing order, by mirroring the axes that run upwards
  // in it. In a 10 by 5 layer with `Right_Down`, cell (2, 1) gives `IndexOf(7, 3)`, which is 37:
  // its own index is 12, and 37 of the 50 cells follow it.
  const int cellsInFront = IndexOf(order == Right_Down || order == Right_Up ? Width - 1 - x : x,
                                   order == Right_Down || order == Left_Down ? Height - 1 - y : y);
  const Vector3 position = m_map->GetTileWorldPosition(x, y, *pattern.TileSet);
  Engine::Transform& parent = LayerSceneObject->GetTransform();

  const Ref<Tile> tile = pattern.Clone();
  tile->CreateTileObject(fmt::format("{}[{}, {}]", Name, x, y), &parent, Name, SortingOrderStart, position,
                         *m_materials, Opacity);
  CellRenderer::Rank(*tile->TileRenderer, cellsInFront);
  Tiles->placed[IndexOf(x, y)] = tile;
}

void TileLayer::DestroyTile(int x, int y) {
  // The entry leaves the map before `Recycle` runs, so `GetTile` no longer finds a tile that is
  // being recycled.
  if (const auto removed = Tiles->placed.extract(IndexOf(x, y))) removed.mapped()->Recycle();
}

void TileLayer::DestroyAllTile() {
  // The cells are copied first because `DestroyTile` erases from the map that would be iterated.
  // Sorting makes the order column by column instead of that of the hash map. With a width of 10,
  // index 12 becomes (2, 1).
  std::vector<std::pair<int, int>> cells;
  for (const auto& [index, tile] : Tiles->placed) cells.emplace_back(index % Width, index / Width);
  std::ranges::sort(cells);
  for (const auto& [x, y] : cells) DestroyTile(x, y);
}

bool TileLayer::SetTile(float x, float y, int newTileID, const TileSet* tileSet) {
  const int column = FloorToInt(x), row = FloorToInt(y);
  // Flooring sends -0.5 to -1, which is outside, where a plain cast would give column 0. A NaN in
  // either coordinate makes the sum NaN, so one test covers both.
  if (std::isnan(x + y) || IndexOf(column, row) < 0 || !MakeUniqueTiles) return false;
  if (newTileID < 0) {
    DestroyTile(column, row);
    return true;
  }
  // Both tables are keyed by global id, so `newTileID` means the same with or without a set. An
  // unknown id returns before the cell is touched.
  const Ref<Tile> pattern = Find(tileSet ? *tileSet->Tiles : *m_map->Tiles, newTileID);
  if (!pattern) return false;
  if (const Ref<Tile> tile = GetTile(column, row)) {
    // A shown tile keeps its scene object, position and rank; just its id and sprite change.
    tile->CurrentID = pattern->OriginalID;
    tile->TileRenderer->sprite = tile->TileSprite = pattern->TileSprite;
  } else {
    Place(*pattern, column, row);
  }
  return true;
}

Ref<Tile> TileLayer::GetTile(int x, int y) const {
  const auto found = Tiles->placed.find(IndexOf(x, y));
  return found == Tiles->placed.end() ? nullptr : found->second;
}

std::string TileLayer::GetProperty(int x, int y, std::string_view name) const {
  const Ref<Tile> tile = GetTile(x, y);
  return tile ? tile->GetPropertyAsString(name) : "";
}

bool TileLayer::HasPropertyValue(int x, int y, std::string_view name, std::string_view value) const {
  // The tile is tested first because `GetProperty` gives "" for an empty cell, which would
  // otherwise match an empty `value`.
  return GetTile(x, y) && GetProperty(x, y, name) == value;
}

std::size_t TileLayer::HeldBytes() const { return Data ? sizeof(*Data) + UnseenBytes(Data.Get()) : 0; }

}  // namespace Tamrel
