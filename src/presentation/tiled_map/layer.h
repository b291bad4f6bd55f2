#pragma once

#include <unordered_map>

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/tiled_map/properties.h"

namespace Tamrel {

class Map;

/// What the three kinds of layer share. Writing a field changes nothing that is in the scene already.
class Layer : public Object, public PropertyOwner {
  OBJECT(Object, "Tamrel.Layer");

  std::string Name;
  /// In cells.
  int Width;
  int Height;
  /// 1 for the first layer, and one less for each further one.
  int LayerDepth;
  bool Visible;
  float Opacity;
  Handle<Engine::SceneObject> LayerSceneObject;

 protected:
  Layer(XmlElement element, int depth);

  /// Under the map's own, and active if the layer is visible.
  Engine::SceneObject& CreateSceneObject(const Map& map);
};

/// One picture from the built-in resources, which hangs from its upper left corner.
class ImageLayer : public Layer {
  OBJECT(Layer, "Tamrel.ImageLayer");

  ImageLayer(XmlElement element, const Map& map, int depth, std::string_view mapFolder);

  std::optional<Color> ColorKey;
};

/// Hands out each name once: "ground", then "ground2", then "ground3".
class UniqueNames {
 public:
  std::string Claim(const std::string& wanted);

 private:
  /// For each name that is taken, the last number that was tried after it.
  std::unordered_map<std::string, int> m_numbers;
};

}  // namespace Tamrel
