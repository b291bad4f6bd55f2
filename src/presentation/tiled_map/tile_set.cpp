/*
 * Builds a tile set's templates from its XML element. The constructor reads the measurements, then
 * the "tile" children with their properties, frames and shapes, and then makes templates from
 * per-tile images or, if there are none, from the single sheet. Local ids pass through `GlobalId`
 * first, so the tables share one key. Properties must be read before `CutSheet`, which hands them
 * to the tiles it cuts.
 */
#include "presentation/tiled_map/tile_set.h"

#include <unordered_set>

#include "presentation/tiled_map/image_source.h"

namespace Tamrel {
namespace {

constexpr int kMaxTileSide = MapLayout::kMaxTileSide;

template <class Loader>
auto Load(const Loader& loader, const std::string& path) {
  // A missing loader is a failure, while a loader that returns null is left to the caller.
  if (!loader) Fail("there is no loader for \"{}\"", path);
  return loader(path);
}

// Runs before the tile sizes are read, so an external set is reported as such and not as one that
// lacks a width.
std::string_view NameOfSet(XmlElement element) {
  const auto source = element.Find("source");
  if (source && !element.Find("name")) Fail("the external tile set \"{}\" is not supported: embed it", *source);
  return element.Text("name");
}

}  // namespace

TileSet::TileSet(XmlElement element, const MapLayout& map, const Images& images)
    : FirstId(ParseInt(element.Find("firstgid").value_or("")).value_or(1)),
      Name(NameOfSet(element)),
      TileWidth(element.IntWithin("tilewidth", 1, kMaxTileSide)),
      TileHeight(element.IntWithin("tileheight", 1, kMaxTileSide)),
      Spacing(element.IntWithin("spacing", 0, kMaxTileSide, 0)),
      Margin(element.IntWithin("margin", 0, kMaxTileSide, 0)) {
  if (const XmlElement offset = element.Child("tileoffset")) {
    // The file's y points down, so an offset of (3, 5) becomes (3, -5).
    TileOffset = Vector2(offset.Int("x"), offset.Int("y")) * Vector2(1, -1);
  }
  std::unordered_set<int> pictured;
  for (const XmlElement tile : element.Children("tile")) {
    const int id = GlobalId(tile.Int("id"));
    ReadTile(tile, id, map);
    const XmlElement image = tile.Child("image");
    if (!image) continue;
    // The id counts as pictured even if its sprite is then not found, so a set with per-tile
    // images never falls back to its sheet.
    if (!pictured.insert(id).second) Fail("the tile {} has two images", id);
    BuildTileFromImage(image, id, images);
  }
  if (const XmlElement sheet = element.Child("image"); sheet && pictured.empty()) CutSheet(sheet, map, images);
}

int TileSet::GlobalId(int localId) const {
  // The sum is made in 64 bits so that it cannot overflow before the check: a `FirstId` of 1 plus
  // the largest int is refused instead of wrapping round.
  const std::int64_t id = std::int64_t{FirstId} + localId;
  if (id < 1 || id > std::numeric_limits<int>::max()) Fail("a tile of \"{}\" cannot have the id {}", Name, id);
  return static_cast<int>(id);
}

// If two "tile" elements share an id, later properties replace the earlier ones, whereas frames
// and shapes are appended. A tile without "animation" or "objectgroup" simply yields no children.
void TileSet::ReadTile(XmlElement tile, int id, const MapLayout& map) {
  if (const auto properties = PropertyCollection::Read(tile)) TileProperties[id] = properties;
  for (const XmlElement frame : tile.Child("animation").Children("frame")) {
    AnimatedTiles[id].push_back({GlobalId(frame.Int("tileid")), static_cast<float>(frame.Int("duration"))});
  }
  for (const XmlElement shape : tile.Child("objectgroup").Children("object")) TilesObjects[id].emplace_back(shape, map);
}

void TileSet::BuildTileFromImage(XmlElement image, int id, const Images& images) {
  const int width = image.Int("width");
  image.Int("height");  // Required, although the sprite's own holds.
  const ImageSource source(images.mapFolder, image.Text("source"));
  // Loaded once for the set: the first image whose atlas is found decides it.
  if (!Texture) Texture = Load(images.texture, source.AtlasPath());
  if (const auto sprite = Load(images.sprite, source.Path())) Tiles->Add(id, New<Tile>(this, sprite, id, width));
}

void TileSet::CutSheet(XmlElement image, const MapLayout& map, const Images& images) {
  ColorKey = image.FindColor("trans");
  Texture = Load(images.texture, ImageSource(images.mapFolder, image.Text("source")).Path());
  // A sheet that is not found leaves a set without tiles, not a failure.
  if (!Texture) return;

  const glm::ivec2 size = TileSize(), step = size + Spacing;
  // The last tile needs no spacing after it, hence the added `Spacing`. With a sheet 68 wide, a
  // margin of 2, a spacing of 2 and tiles of 32, (68 - 2 + 2) / 34 gives 2 columns; without it
  // there would be 1. The clamp keeps two negative counts from multiplying to a positive one.
  const glm::ivec2 count = glm::max((glm::ivec2(Texture->Size()) - Margin + Spacing) / step, 0);
  if (std::cmp_greater(count.x * count.y, kMaxTiles)) Fail("\"{}\" has more than {} tiles", Name, kMaxTiles);
  // What a unit is to the sums that place the tiles.
  const int unit = map.Orientation == Orientation::Staggered ? TileWidth : map.TileWidth;
  for (int index = 0; index < count.x * count.y; ++index) {
    const glm::ivec2 fromTop = glm::ivec2(index % count.x, index / count.x) * step + Margin;
    // Rows are counted from the top but the rectangle from the bottom: in a texture 68 high, a
    // tile of 32 that starts 2 from the top has its lower edge at 34.
    const Vector2 corner(fromTop.x, Texture->Height() - fromTop.y - size.y);
    const int id = GlobalId(index);
    const auto properties = TileProperties.find(id);
    Tiles->Add(id, New<Tile>(this, Rect::Between(corner, corner + TileSize()), id,
                             properties == TileProperties.end() ? nullptr : properties->second, Vector2(0), unit));
  }
}

}  // namespace Tamrel
