#include "presentation/tiled_map/map_object_layer.h"

#include "presentation/tiled_map/map.h"

namespace Tamrel {

MapObjectLayer::MapObjectLayer(XmlElement element, const Map& map, int layerDepth, const MaterialList& materials)
    : Layer(element, layerDepth), Color(element.FindColor("color")) {
  CreateSceneObject(map);
  UniqueNames names;
  for (const XmlElement child : element.Children("object")) {
    const auto object = New<MapObject>(child, map, *this);
    object->Name = names.Claim(object->Name);
    if (object->GID > 0) ShowTile(*object, map, materials);
    m_objects.push_back(object);
  }
}

void MapObjectLayer::ShowTile(MapObject& object, const Map& map, const MaterialList& materials) {
  const Ref<Tile>* pattern = map.Tiles->Find(object.GID);
  if (!pattern) Fail("the object \"{}\" shows the unknown tile {}", object.Name, object.GID);
  const Ref<Tile> tile =
      map.Orientation == Orientation::Orthogonal ? (*pattern)->Clone() : (*pattern)->CloneWithPivot(Vector2(0.5f));
  const Vector2 foot = object.Bounds.Min();
  const int order = ToInt(static_cast<double>(map.GetSortingOrder(foot.x, foot.y)) + map.DefaultSortingOrder);
  tile->CreateTileObject(object.Name, &LayerSceneObject->GetTransform(), Name, order,
                         {map.TiledPositionToWorldPoint(foot), LayerDepth}, materials, 1);
  tile->TileSceneObject->SetActive(object.Visible);
  // The file gives a tile's lower corner, and every other shape's upper one.
  object.Bounds = {foot.x, foot.y - 1, 1, 1};
}

}  // namespace Tamrel
