/*
 * Builds a layer of map objects and keeps them both as a list in file order and as a table by
 * name. The two must hold the same objects, so `AddObject` and `RemoveObject` change them
 * together. While loading, an object first gets a unique name, then its tile if it has one, and is
 * added last.
 */
#include "presentation/tiled_map/map_object_layer.h"

#include "presentation/tiled_map/map.h"

namespace Tamrel {

MapObjectLayer::MapObjectLayer(XmlElement element, const Map& map, int layerDepth, const MaterialList& materials)
    : Layer(element, layerDepth), Color(element.FindColor("color")) {
  // `ShowTile` hangs its tiles under this object, so it has to exist before the loop.
  CreateSceneObject(map);
  UniqueNames names;
  for (const XmlElement child : element.Children("object")) {
    const auto object = New<MapObject>(child, map, *this);
    // Must come before the next two steps: the tile's scene object takes this name, and
    // `AddObject` fails on a duplicate.
    object->Name = names.Claim(object->Name);
    if (object->GID > 0) ShowTile(*object, map, materials);
    AddObject(*object);
  }
}

void MapObjectLayer::AddObject(MapObject& object) {
  // `emplace` keeps an existing entry, so `named` shows who holds the name. If it is this same
  // object, nothing changes.
  const auto [named, isNew] = m_namedObjects.emplace(object.Name, &object);
  if (named->second != &object) Fail("the layer \"{}\" has an object \"{}\" already", Name, object.Name);
  if (isNew) m_objects.push_back(&object);
}

MapObject& MapObjectLayer::GetObject(const std::string& name) const {
  const auto named = m_namedObjects.find(name);
  if (named == m_namedObjects.end()) Fail("the layer \"{}\" has no object \"{}\"", Name, name);
  return *named->second;
}

bool MapObjectLayer::RemoveObject(const std::string& name) {
  // The extracted node still holds its `Ref`, so the object lives on while it is erased from the
  // list.
  const auto removed = m_namedObjects.extract(name);
  return removed && std::erase(m_objects, removed.mapped());
}

void MapObjectLayer::ShowTile(MapObject& object, const Map& map, const MaterialList& materials) {
  const Ref<Tile>* pattern = map.Tiles->Find(object.GID);
  if (!pattern) Fail("the object \"{}\" shows the unknown tile {}", object.Name, object.GID);
  const Ref<Tile> tile =
      map.Orientation == Orientation::Orthogonal ? (*pattern)->Clone() : (*pattern)->CloneWithPivot(Vector2(0.5f));
  // Saved before `Bounds` is overwritten, as the order and the place both go by the lower corner.
  // An object given at (3, 5) ends with its bounds at (3, 4), one cell wide and high.
  const Vector2 foot = object.Bounds.Min();
  // Added as doubles, since the sum of two ints may not fit in one.
  const int order = ToInt(static_cast<double>(map.GetSortingOrder(foot.x, foot.y)) + map.DefaultSortingOrder);
  tile->CreateTileObject(object.Name, &LayerSceneObject->GetTransform(), Name, order,
                         {map.TiledPositionToWorldPoint(foot), LayerDepth}, materials, 1);
  tile->TileSceneObject->SetActive(object.Visible);
  // The file gives a tile's lower corner, and every other shape's upper one.
  object.Bounds = {foot.x, foot.y - 1, 1, 1};
}

}  // namespace Tamrel
