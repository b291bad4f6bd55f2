#pragma once

#include "presentation/tiled_map/map_layout.h"
#include "presentation/tiled_map/properties.h"

namespace Tamrel {

class MapObjectLayer;

enum class ObjectType : std::uint8_t { Box, Ellipse, Polygon, Polyline };

/// How a tile is mirrored.
class SpriteEffects : public Object {
  OBJECT(Object, "Tamrel.SpriteEffects");

  bool flippedHorizontally = false;
  bool flippedVertically = false;
  bool flippedAntiDiagonally = false;
};

/// The geometry of an "object" element, scaled from pixels to cells, with y down.
struct Shape {
  /// The number of points that stand for an ellipse.
  static constexpr int kEllipsePoints = 16;

  Shape(XmlElement element, const MapLayout& map);

  /// Relative to the corner of `Bounds`, and not rotated.
  std::vector<Vector2> Outline() const;

  Tamrel::ObjectType ObjectType = Tamrel::ObjectType::Box;
  Rect Bounds;
  /// In degrees, about the corner of `Bounds`.
  float Rotation;
  /// Of a polygon or a polyline.
  std::vector<Vector2> Points;
};

/// A collision shape of a tile.
struct TileObject : Shape {
  using Shape::Shape;

  /// The outline for a tile in that cell, with y up.
  std::vector<glm::dvec2> GetPath(int tileX, int tileY, const SpriteEffects* effects) const;
};

/// An object of an object layer.
class MapObject : public Object, public Shape, public PropertyOwner {
  OBJECT(Object, "Tamrel.MapObject");

  MapObject(XmlElement element, const MapLayout& map, MapObjectLayer& layer);

  /// What the object's "type" says of its collider.
  bool Collides() const { return m_type != "NoCollider"; }
  bool IsTrigger() const { return m_type == "Trigger"; }

  /// The layer's name, "_" and the object's own, with a number if the layer has that already.
  std::string Name;
  /// The tile that it shows, or 0.
  int GID;
  bool Visible;
  Handle<MapObjectLayer> ParentObjectLayer;

 private:
  std::string m_type;
};

}  // namespace Tamrel
