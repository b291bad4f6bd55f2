/*
 * Converts the geometry of map objects and tile collision shapes from pixels to cells and produces
 * their outlines. The Shape constructor reads bounds, kind and points; Outline turns these into
 * corners relative to the bounds, and GetPath rotates, mirrors and moves those corners into a
 * given cell. Coordinates have y down until the last step of GetPath.
 */
#include "presentation/tiled_map/shape.h"

#include "platform/base/failure.h"
#include "platform/base/text.h"
#include "presentation/tiled_map/map_object_layer.h"
#include "presentation/tiled_map/triangulator.h"

namespace Tamrel {
namespace {

std::vector<Vector2> ReadPoints(XmlElement element, Vector2 cellSize) {
  std::vector<Vector2> points;
  for (const std::string_view pair : Split(element.Text("points"), ' ')) {
    const auto numbers = Split(pair, ',');
    const auto x = ParseFloat(numbers.front()), y = ParseFloat(numbers.back());
    // The count must be checked too: for a lone "5" front and back are the same number, and for
    // "1,2,3" the middle one would be lost.
    if (numbers.size() != 2 || !x || !y) Fail("a point of <{}> must be \"x,y\", not \"{}\"", element.Name(), pair);
    points.push_back(Vector2(*x, *y) / cellSize);
  }
  return points;
}

}  // namespace

Shape::Shape(XmlElement element, const MapLayout& map) : Rotation(element.Float("rotation", 0)) {
  // The rows of a staggered map are half a tile apart.
  const bool staggered = map.Orientation == Orientation::Staggered;
  // Tiles of 64 by 32 pixels give cells of 64 by 32, or 64 by 16 when staggered.
  const Vector2 cellSize = map.TileSize() * Vector2(1, staggered ? 0.5f : 1);
  Bounds = {element.Float("x", 0) / cellSize.x, element.Float("y", 0) / cellSize.y,
            element.Float("width", 1) / cellSize.x, element.Float("height", 1) / (staggered ? cellSize.x : cellSize.y)};
  // The row is known only once y is in cells, so the shift has to follow the division.
  if (staggered && IsOddRow(Bounds.y)) Bounds.x -= 0.5f;

  // An element with none of these children stays a box.
  if (element.Child("ellipse")) {
    ObjectType = ObjectType::Ellipse;
  } else if (const XmlElement polygon = element.Child("polygon")) {
    ObjectType = ObjectType::Polygon;
    Points = ReadPoints(polygon, cellSize);
  } else if (const XmlElement polyline = element.Child("polyline")) {
    ObjectType = ObjectType::Polyline;
    Points = ReadPoints(polyline, cellSize);
  }
}

std::vector<Vector2> Shape::Outline() const {
  if (ObjectType == ObjectType::Box) return {{0, Bounds.height}, {0, 0}, {Bounds.width, 0}, Bounds.Size()};
  if (ObjectType != ObjectType::Ellipse) return Points;
  std::vector<Vector2> outline;
  for (int i = 0; i < kEllipsePoints; ++i) {
    const float angle = glm::two_pi<float>() * i / kEllipsePoints;
    // Adding 1 moves the centre from the corner to the middle: for a size of 2 by 1, point 0 is
    // (2, 0.5) and point 4 is (1, 1).
    outline.push_back(Bounds.Size() / 2.f * Vector2(1 + std::cos(angle), 1 + std::sin(angle)));
  }
  return outline;
}

std::vector<glm::dvec2> TileObject::GetPath(int tileX, int tileY, const SpriteEffects* effects) const {
  std::vector<glm::dvec2> path;
  for (const Vector2& corner : Outline()) {
    Vector2 point = Bounds.Min() + Utils::RotatePoint(corner, Vector2(0), glm::radians(-Rotation));
    // The swap must precede the mirroring. With the diagonal and horizontal flips, (0.25, 0)
    // becomes (0, 0.25) and then (1, 0.25); the other way round it would end at (0, 0.75).
    if (effects && effects->flippedAntiDiagonally) std::swap(point.x, point.y);
    // Mirrors within a cell of side 1, so it has to happen before the cell's index is added.
    if (effects && effects->flippedHorizontally) point.x = 1 - point.x;
    if (effects && effects->flippedVertically) point.y = 1 - point.y;
    // Negating y after the offset flips the whole map: (0.25, 0.5) in cell (3, 2) becomes (3.25,
    // -2.5).
    path.push_back((glm::dvec2(point) + glm::dvec2(tileX, tileY)) * glm::dvec2(1, -1));
  }
  return path;
}

// An object without a name in layer "Items" becomes "Items_Object". A missing "visible" counts as
// 1, so such an object is shown.
MapObject::MapObject(XmlElement element, const MapLayout& map, MapObjectLayer& layer)
    : Shape(element, map),
      PropertyOwner{PropertyCollection::Read(element)},
      Name(fmt::format("{}_{}", layer.Name, element.Find("name").value_or("Object"))),
      GID(element.Int("gid", 0)),
      Visible(element.Int("visible", 1) == 1),
      ParentObjectLayer(&layer),
      m_type(element.Find("type").value_or("")) {}

}  // namespace Tamrel
