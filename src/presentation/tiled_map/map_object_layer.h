#pragma once

#include "presentation/tiled_map/layer.h"
#include "presentation/tiled_map/shape.h"
#include "presentation/tiled_map/tile.h"

namespace Tamrel {

/// A layer of shapes. Those that name a tile are shown as soon as the map is loaded.
class MapObjectLayer : public Layer {
  OBJECT(Layer, "Tamrel.MapObjectLayer");

  MapObjectLayer(XmlElement element, const Map& map, int layerDepth, const MaterialList& materials);

  std::optional<::Color> Color;
  /// In the order of the file.
  const std::vector<Ref<MapObject>>& Objects() const { return m_objects; }

  /// Nothing for an object that is here already; a failure when another has its name.
  void AddObject(MapObject& object);
  /// A failure when there is none.
  MapObject& GetObject(const std::string& name) const;
  /// Each tells whether there was an object of that name.
  bool RemoveObject(const std::string& name);
  bool RemoveObject(const MapObject& object) { return RemoveObject(object.Name); }

 private:
  void ShowTile(MapObject& object, const Map& map, const MaterialList& materials);

  std::vector<Ref<MapObject>> m_objects;
  std::unordered_map<std::string, Ref<MapObject>> m_namedObjects;
};

}  // namespace Tamrel
