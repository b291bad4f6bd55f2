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

ClipperLib::Paths MergedOutlines(const TileLayer& layer) {
  ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
  for (int x = 0; x < layer.Width; ++x) {
    for (int y = 0; y < layer.Height; ++y) {
      const Ref<Tile> tile = layer.TemplateAt(x, y);
      if (!tile || !tile->TileSet) continue;
      const auto shapes = tile->TileSet->TilesObjects.find(tile->OriginalID);
      if (shapes == tile->TileSet->TilesObjects.end()) continue;
      for (const TileObject& shape : shapes->second) {
        clipper.AddPath(ToPath(shape.GetPath(x, y, tile->SpriteEffects.Get())), ClipperLib::ptSubject, true);
      }
    }
  }
  ClipperLib::Paths merged;
  clipper.Execute(ClipperLib::ctUnion, merged, ClipperLib::pftNonZero);
  // Where two tiles met along a straight edge, a needless corner is left.
  ClipperLib::CleanPolygons(merged);
  std::erase_if(merged, [](const ClipperLib::Path& path) { return path.empty(); });
  return merged;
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
    for (int number = 0; const ClipperLib::Path& path : MergedOutlines(*layer)) {
      AddOutline(SceneObject::Create(fmt::format("TileCollider_{}", number++), &ofLayer), path, options);
    }
  }
  return all;
}

}  // namespace Tamrel
