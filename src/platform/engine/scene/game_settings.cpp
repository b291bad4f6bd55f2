/*
 * Builds the settings from JSON on top of the defaults, and finds layers by name. A name's place
 * in its list is its number, so the order of merging matters: given scenes replace the default,
 * given layers follow the built-in ones, and sorting layers are rebuilt around "Default".
 */
#include "platform/engine/scene/game_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/base/json.h"

namespace Engine {
namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void AddMissing(std::vector<std::string>& names, const Json& more) {
  for (const Json& name : more.Elements()) {
    // A repeated name keeps its first place. Layers "UI" and "Map" added to the defaults give
    // Default, UI, Model, Map, so "Map" becomes number 3.
    if (IndexOf(names, name.Text()) < 0) names.push_back(name.Text());
  }
}

}  // namespace

GameSettings GameSettings::FromJson(const Json& json) {
  json.AllowOnly({"identifier", "version", "versionCode", "scenes", "layers", "sortingLayers"});
  GameSettings settings;
  settings.identifier = json["identifier"].TextOr(settings.identifier);
  settings.version = json["version"].TextOr(settings.version);
  settings.versionCode = json["versionCode"].IntOr(settings.versionCode);
  // An empty list leaves the default in place, so there is still a start scene.
  if (!json["scenes"].Elements().empty()) settings.scenes.clear();
  AddMissing(settings.scenes, json["scenes"]);
  AddMissing(settings.layers, json["layers"]);
  settings.sortingLayers.clear();
  AddMissing(settings.sortingLayers, json["sortingLayers"]);
  // "Default" goes to the back only when it is not listed: "Back", "Front" become 1 and 2 behind
  // it, while "Back", "Default" keep the order given.
  if (settings.SortingLayerIndex("Default") < 0)
    settings.sortingLayers.insert(settings.sortingLayers.begin(), "Default");

  // The identifier names the writable folder.
  if (settings.identifier.empty() || settings.identifier.starts_with('.') ||
      settings.identifier.find('/') != std::string::npos) {
    json["identifier"].Refuse("a plain name");
  }
  // Checked after merging, so the three built-in layers count: 29 new names fit and a 30th fails.
  if (settings.layers.size() > kLayerCount) Fail("there can be at most {} layers", kLayerCount);
  return settings;
}

int GameSettings::LayerIndex(std::string_view name) const {
  const int index = IndexOf(layers, name);
  if (index < 0) Fail("\"{}\" is no layer; expected one of: {}", name, fmt::join(layers, ", "));
  return index;
}

int GameSettings::SortingLayerIndex(std::string_view name) const { return IndexOf(sortingLayers, name); }

}  // namespace Engine
