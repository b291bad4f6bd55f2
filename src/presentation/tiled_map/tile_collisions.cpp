#include <polyclipping/clipper.hpp>

#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/collider_2d.h"
#include "presentation/tiled_map/map_colliders.h"

namespace Tamrel {
namespace {

using namespace Engine;

/// The clipper works in integers, this many to a unit.
constexpr double kClipperScale = 100000;

ClipperLib::Path ToPath(const std::vector<glm::dvec2>& outline) {
  ClipperLib::Path path;
  for (const glm::dvec2& point : outline) {
    if (!(glm::length(point) < 16 * MapLayout::kMaxSide)) Fail("a tile's collision shape reaches far outside the map");
    path.emplace_back(std::llround(point.x * kClipperScale), std::llround(point.y * kClipperScale));
  }
  // Shapes of opposite windings would cancel where they overlap.
  if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
  return path;
}

ClipperLib::Paths Union(const ClipperLib::Paths& paths, bool strictlySimple) {
  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(strictlySimple);
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  ClipperLib::Paths merged;
  clipper.Execute(ClipperLib::ctUnion, merged, ClipperLib::pftNonZero);
  // Where two tiles met along a straight edge, a needless corner is left.
  ClipperLib::CleanPolygons(merged);
  std::erase_if(merged, [](const ClipperLib::Path& path) { return path.empty(); });
  return merged;
}

void AddShapesOfCell(const TileLayer& layer, int x, int y, ClipperLib::Paths& paths) {
  const Ref<Tile> tile = layer.TemplateAt(x, y);
  if (!tile || !tile->TileSet) return;
  const auto shapes = tile->TileSet->TilesObjects.find(tile->OriginalID);
  if (shapes == tile->TileSet->TilesObjects.end()) return;
  for (const TileObject& shape : shapes->second)
    paths.push_back(ToPath(shape.GetPath(x, y, tile->SpriteEffects.Get())));
}

/// The merged shapes of a block of cells. It goes half by half, since the clipper takes far more than twice as long
/// over twice as many edges, and most edges vanish between neighbours.
ClipperLib::Paths MergeBlock(const TileLayer& layer, glm::ivec2 corner, glm::ivec2 size) {
  ClipperLib::Paths paths;
  if (constexpr int kSmallBlock = 16; size.x * size.y <= kSmallBlock) {
    for (int i = 0; i < size.x * size.y; ++i)
      AddShapesOfCell(layer, corner.x + i % size.x, corner.y + i / size.x, paths);
  } else {
    const glm::ivec2 axis = size.x > size.y ? glm::ivec2(1, 0) : glm::ivec2(0, 1);
    const glm::ivec2 half = size / 2 * axis, rest = size * axis - half;
    paths = MergeBlock(layer, corner, size - rest);
    std::ranges::move(MergeBlock(layer, corner + half, size - half), std::back_inserter(paths));
  }
  return paths.empty() ? paths : Union(paths, false);
}

void AddOutline(SceneObject& target, const ClipperLib::Path& path, const ColliderOptions& options) {
  std::vector<Vector2> outline;
  for (const auto& point : path) outline.emplace_back(point.X / kClipperScale, point.Y / kClipperScale);
  if (options.is2D) {
    auto& edge = target.AddComponent<EdgeCollider2D>();
    edge.points = outline;
    edge.points.push_back(outline.front());
    edge.isTrigger = options.isTrigger;
  } else {
    AddWalls(target, outline, true, options).isTrigger = options.isTrigger;
  }
}

}  // namespace

SceneObject& GenerateTileCollisions(const Map& map, const ColliderOptions& options) {
  SceneObject& all = SceneObject::Create("Tile Collisions", &*map.MapObject);
  for (const Ref<TileLayer>& layer : map.LayersOf<TileLayer>()) {
    SceneObject& ofLayer = SceneObject::Create("Tile Collisions " + layer->Name, &all);
    const auto outlines = Union(MergeBlock(*layer, {0, 0}, {layer->Width, layer->Height}), true);
    for (int number = 0; const ClipperLib::Path& path : outlines) {
      AddOutline(SceneObject::Create(fmt::format("TileCollider_{}", number++), &ofLayer), path, options);
    }
  }
  return all;
}

}  // namespace Tamrel
