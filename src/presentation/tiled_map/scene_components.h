#pragma once

#include "presentation/tiled_map/map.h"

namespace Tamrel {

/// Arranges a map that was built elsewhere, and offers it to the sorting-order calculators of its scene.
class TiledMapComponent : public Engine::Component {
  OBJECT(Component, "Tamrel.TiledMapComponent");

  static void Describe(Engine::Fields<TiledMapComponent>& fields);

  void OnLoadFinished(Ref<Map> map) { TiledMap = std::move(map); }
  /// Destroys the object's children.
  void EraseMap();
  /// Scales the object so that a unit is 100 of the map's pixels, and moves it to the back. Nothing without a map.
  void LoadMap();
  /// Both of the above; tells whether there is a map.
  bool Initialize();

  bool isToLoadOnStart = false;
  Ref<Map> TiledMap;

 private:
  void Awake() override;
};

namespace Utils {

/// Keeps the sorting order of the sprite renderer beside it at that of the cell in which the object stands.
class SortingOrderAutoCalculator : public Engine::Component {
  OBJECT(Component, "Tamrel.Utils.SortingOrderAutoCalculator");

  static void Describe(Engine::Fields<SortingOrderAutoCalculator>& fields);

  void SetMap(Ref<Map> map) { m_map = std::move(map); }

  /// Added to the object's position in the world.
  Vector2 Offset{0};

 private:
  void OnEnable() override;
  void Update() override;

  Ref<Map> m_map;
};

}  // namespace Utils
}  // namespace Tamrel
