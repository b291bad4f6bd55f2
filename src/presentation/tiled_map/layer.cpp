/*
 * Sets up what the layer kinds have in common and builds image layers whole. The shared
 * constructor reads the fields, then the concrete layer calls `CreateSceneObject` to get its place
 * in the scene. `UniqueNames` works apart from both: its callers rename a layer or an object after
 * construction.
 */
#include "presentation/tiled_map/layer.h"

#include "platform/base/log.h"
#include "platform/engine/assets/resources.h"
#include "presentation/tiled_map/image_source.h"
#include "presentation/tiled_map/map.h"

namespace Tamrel {

using namespace Engine;

Layer::Layer(XmlElement element, int depth)
    : PropertyOwner{PropertyCollection::Read(element)},
      Name(element.Find("name").value_or("")),
      Width(element.IntWithin("width", 0, MapLayout::kMaxSide, 0)),
      Height(element.IntWithin("height", 0, MapLayout::kMaxSide, 0)),
      LayerDepth(depth),
      Visible(element.Int("visible", 1) == 1),
      Opacity(element.Float("opacity", 1)) {
  if (Name.empty()) Name = "Layer";
  // Each of the layer's objects and tiles carries a copy.
  if (constexpr std::size_t kLongest = 1024; Name.size() > kLongest)
    Fail("a layer's name is over {} bytes long", kLongest);
}

SceneObject& Layer::CreateSceneObject(const Map& map) {
  // `map.MapObject` must be set by now; `Map::Load` sees to that before it builds a layer.
  SceneObject& object = SceneObject::Create(Name, &*map.MapObject);
  object.SetActive(Visible);
  LayerSceneObject = &object;
  return object;
}

ImageLayer::ImageLayer(XmlElement element, const Map& map, int depth, std::string_view mapFolder)
    : Layer(element, depth) {
  SceneObject& object = CreateSceneObject(map);
  // Pixels become cells, and y is negated because the file counts downwards: (64, 32) with tiles
  // of 32 by 32 gives (2, -1).
  object.GetTransform().SetLocalPosition({Vector2(element.Float("x", 0), -element.Float("y", 0)) / map.TileSize(), 0});
  const XmlElement image = element.Child("image");
  // Without an image the layer still has its scene object, but no renderer and no `ColorKey`.
  if (!image) return;

  ColorKey = image.FindColor("trans");
  const std::string path = ImageSource(mapFolder, image.Text("source")).Path();
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sortingOrder = map.DefaultSortingOrder;
  renderer.SetSortingLayerName(Name);
  if (const auto texture = Resources::Load<Texture>(path)) {
    renderer.sprite = Sprite::Whole(texture, {0, 1}, map.TileWidth);
  } else {
    Log::Warning("The layer \"{}\" stays empty: there is no image \"{}\" among the built-in resources", Name, path);
  }
}

// A failed `emplace` leaves the old entry alone, so the counter of `wanted` goes on from where it
// stood. If "ground" and "ground2" are taken, the next "ground" tries 2, fails, and returns
// "ground3".
std::string UniqueNames::Claim(const std::string& wanted) {
  std::string name = wanted;
  while (!m_numbers.emplace(name, 1).second) name = wanted + std::to_string(++m_numbers[wanted]);
  return name;
}

}  // namespace Tamrel
