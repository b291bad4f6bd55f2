/*
 * Turns the custom properties of a map object into changes in the scene. ApplyCustomProperties
 * works on a scene object that exists already, while AddPrefabs loads templates, places a copy of
 * each and may pass that copy on to ApplyCustomProperties. Both collect numbered properties
 * through Numbered and deliver messages through Broadcast. Messages go out after components,
 * positions and names are set, so receivers find them in place.
 */
#include "presentation/tiled_map/object_properties.h"

#include "platform/base/log.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"
#include "presentation/tiled_map/map_colliders.h"

namespace Tamrel {
namespace {

using namespace Engine;

/// The values of `prefix`1, `prefix`2 and so on, up to the first that is absent.
std::vector<std::string> Numbered(const MapObject& object, const std::string& prefix) {
  std::vector<std::string> values;
  // The next number is the count so far plus one, so a gap ends the list: with "send message1" and
  // "send message3", only the first is read. An empty value still counts.
  for (std::string name; object.HasProperty(name = prefix + std::to_string(values.size() + 1));) {
    values.push_back(object.GetPropertyAsString(name));
  }
  return values;
}

/// "Name" or "Name|argument", to the target and all that is active below it.
void Broadcast(SceneObject& target, std::string_view message) {
  const auto parts = Split(message, '|');
  // A second "|" makes the whole message invalid, so "Open|a|b" is dropped silently.
  if (parts.size() > 2) return;
  for (const Transform* receiver : target.GetComponentsInChildren<Transform>()) {
    // The receivers were gathered before the first message went out, and handling one can destroy
    // another further down the list.
    if (!receiver->IsDestroyed()) {
      receiver->GetSceneObject().SendMessage(parts[0], std::string(parts.size() == 2 ? parts[1] : ""));
    }
  }
}

void AddComponentByName(SceneObject& target, const std::string& name) {
  // The name is tried as written, then behind each prefix, and the first match wins:
  // "SortingOrderAutoCalculator" is found as "Tamrel.Utils.SortingOrderAutoCalculator".
  for (const char* module : {"", "Engine.", "Tamrel.Utils."}) {
    if (const StoredType* type = StoredType::Find(module + name)) {
      target.AddComponent(type->CreateComponent());
      return;
    }
  }
  Fail("there is no component \"{}\" to add to \"{}\"", name, target.Name());
}

/// From "r,g,b" or "r,g,b,a", each up to 255, which is also what an empty part stands for.
Color ParseColor(std::string_view text) {
  const auto parts = Split(text, ',');
  const auto channel = [&](std::size_t index) {
    // A missing or empty part becomes 255 before the range check: "255,,0" gives 1, 1, 0 and an
    // alpha of 1. A fifth part is not read.
    const auto value = index < parts.size() && !parts[index].empty() ? ParseInt(parts[index]) : 255;
    if (!value || *value < 0 || *value > 255) Fail("\"{}\" is no colour such as \"255,128,0\"", text);
    return *value / 255.f;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void ApplyToRenderer(const Map& map, Renderer& renderer, const MapObject& object) {
  if (const char* name = "sorting layer name"; object.HasProperty(name)) {
    renderer.SetSortingLayerName(object.GetPropertyAsString(name));
  }
  // An absent property leaves the order alone, but one that is no number sets it to 0.
  if (const char* name = "sorting order"; object.HasProperty(name))
    renderer.sortingOrder = object.GetPropertyAsInt(name);
  if (const std::string text = object.GetPropertyAsString("set material color"); !text.empty()) {
    // Parsed first, so that a malformed colour fails before the renderer's material is replaced.
    const Color color = ParseColor(text);
    renderer.sharedMaterial = map.NewMaterial();
    renderer.sharedMaterial->SetMainColor(color);
  }
}

}  // namespace

SceneObject& ParentFor(const Map& map, const MapObject& object) {
  return object.ParentObjectLayer ? *object.ParentObjectLayer->LayerSceneObject : *map.MapObject;
}

void ApplyCustomProperties(const Map& map, SceneObject* target, const MapObject& object) {
  if (!target) return;
  if (object.HasProperty("layer")) target->SetLayer(object.GetPropertyAsInt("layer"));
  // Applied after "layer", so the name wins when an object has both.
  if (object.HasProperty("layer name")) {
    target->SetLayer(Application::Get().Settings().LayerIndex(object.GetPropertyAsString("layer name")));
  }
  if (object.HasProperty("tag")) target->tag = object.GetPropertyAsString("tag");
  // Components come before the messages, which can then reach them, and before the renderer
  // lookup, which also finds a renderer added here.
  for (const std::string& name : Numbered(object, "add component")) AddComponentByName(*target, name);
  for (const std::string& message : Numbered(object, "send message")) Broadcast(*target, message);
  if (auto* renderer = target->GetComponent<Renderer>()) ApplyToRenderer(map, *renderer, object);
}

void AddPrefabs(const Map& map, const MapObject& object, SceneObject* collider, bool is2D, bool addTileName) {
  // Numbering starts at 0 here, unlike in Numbered. The first absent "0-prefab", "1-prefab" and so
  // on ends the loop, whereas a template that fails to load is only logged and skipped.
  for (int number = 0;; ++number) {
    const std::string key = fmt::format("{}-prefab", number);
    if (!object.HasProperty(key)) return;
    // The two parts are joined without a separator, so the path property must bring its own slash:
    // "Props/" and "Barrel" give "Props/Barrel".
    const std::string path = object.GetPropertyAsString(key + " path") + object.GetPropertyAsString(key);
    const auto prefab = Resources::Load<Template>(path);
    if (!prefab) {
      Log::Error("Prefab doesn't exist at: Resources/{}", path);
      continue;
    }

    SceneObject& instance = Instantiate(prefab->Root(), {.parent = &ParentFor(map, object)});
    instance.GetTransform().SetLocalPosition({map.TiledPositionToWorldPoint(object.Bounds.Center()), 0});
    // The trailing space belongs to the property's name; without it in the map, the lookup finds
    // nothing and the answer is false.
    if (object.Collides() && object.GetPropertyAsBoolean(key + " add collider ")) {
      AddCollider(map, instance, object, object.ObjectType,
                  {.is2D = is2D, .zDepth = object.GetPropertyAsFloat(key + " z depth")});
    } else {
      ApplyCustomProperties(map, &instance, object);
    }
    if (collider && object.GetPropertyAsBoolean(key + " equals position collider")) {
      // Replaces the centre set above with the collider's position in the world; without a
      // collider the centre stays.
      instance.GetTransform().SetPosition(collider->GetTransform().Position());
    }
    instance.SetName((addTileName ? map.Name() + "_" : "") + object.Name);
    // The keys read like "0-prefab send message 1", with a space before the number. An empty
    // message ends the list, even if later numbers exist.
    for (const std::string& message : Numbered(object, key + " send message ")) {
      if (message.empty()) break;
      Broadcast(instance, message);
    }
  }
}

}  // namespace Tamrel
