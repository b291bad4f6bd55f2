#pragma once

#include <string>
#include <string_view>
#include <vector>

class Json;

namespace Engine {

/// What a game says of itself in "settings.json".
struct GameSettings {
  static constexpr int kLayerCount = 32;

  /// Members that are left out keep their defaults; an unknown or malformed one is a failure.
  static GameSettings FromJson(const Json& json);

  /// The number of a render layer; a failure that lists the layers when there is none of that name.
  int LayerIndex(std::string_view name) const;
  /// The place of a sorting layer, from the back; -1 when there is none of that name.
  int SortingLayerIndex(std::string_view name) const;

  std::string identifier = "com.example.game";
  std::string version = "1.0";
  int versionCode = 1;
  /// In build order; the first is the start scene.
  std::vector<std::string> scenes = {"Start"};
  std::vector<std::string> layers = {"Default", "UI", "Model"};
  std::vector<std::string> sortingLayers = {"Default"};
};

}  // namespace Engine
