#pragma once

#include "presentation/tiled_map/map.h"

namespace Zarn {

/// Loads a map from the game's content under its object, and gives all that it loaded back when it is destroyed.
class TiledMapComponent : public Engine::Component {
  OBJECT(Component, "Zarn.TiledMapComponent");

  static void Describe(Engine::Fields<TiledMapComponent>& fields);

  /// Takes the former map out of the scene, even if the new one then fails. Scales the object so that a pixel of the
  /// map is what a unit was before the first load, and moves it to (0, 0, 100) in the world.
  void LoadMap(const std::string& mapPath);
  /// A sprite of an atlas, held until the component is destroyed.
  Ref<Engine::Sprite> LoaderSprite(const std::string& path);

  /// What each tile set's material is copied from.
  Ref<Engine::Material> materialDefaultFile;
  Ref<Tamrel::Map> TiledMap;

 private:
  Ref<Engine::Texture> LoaderTexture(const std::string& path);
  void OnDestroy() override;
  /// A component whose object was never active can load maps too, but gets no `OnDestroy`.
  void Unlink() override { OnDestroy(); }

  /// The references that it holds, by asset path.
  std::map<std::string, int> m_abPaths;
  std::optional<Vector3> m_scaleBeforeLoads;
};

}  // namespace Zarn
