/*
 * Lets scripts load resources, read text assets and store preferences. Loading goes through
 * LoadResource, which adjusts the wanted type before asking Resources. Preferences are static
 * functions that forward to the single object returned by Preferences::Get.
 */
#include "platform/engine/assets/preferences.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/template.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

using Key = const std::string&;

Ref<EngineObject> LoadResource(std::string_view path, Opt<const Type*> wanted) {
  // Leaving the type out and passing a null type are treated alike from here on.
  const Type* type = wanted.value_or(nullptr);
  // The general base type is narrowed too, so asking for EngineObject searches for Asset.
  if (!type || type == &EngineObject::kType) type = &Asset::kType;
  // A scene object is looked up as a Template: asking for SceneObject loads Template::kType, and
  // RootOrSelf then picks the object to hand back. Other types are requested unchanged.
  return Template::RootOrSelf(Resources::Load(type == &SceneObject::kType ? Template::kType : *type, path));
}

}  // namespace

void PlatformBindings::BindAssets(State& state) {
  state.Class<TextAsset>().ReadOnly<&TextAsset::Text>("text").ReadOnly<&TextAsset::Content>("bytes");

  state.Library("Engine.Resources").Function<&LoadResource>("Load");

  // Number getters fall back to 0 when the script gives no default. The setters here do not call
  // Save, which scripts call separately.
  state.Library("Engine.Preferences")
      .Function<[](Key key, Opt<int> fallback) { return Preferences::Get().GetInt(key, fallback.value_or(0)); }>(
          "GetInt")
      .Function<[](Key key, Opt<float> fallback) { return Preferences::Get().GetFloat(key, fallback.value_or(0)); }>(
          "GetFloat")
      .Function<[](Key key, Opt<std::string> fallback) {
        return Preferences::Get().GetString(key, fallback.value_or(""));
      }>("GetString")
      .Function<[](Key key, int value) { Preferences::Get().SetInt(key, value); }>("SetInt")
      .Function<[](Key key, float value) { Preferences::Get().SetFloat(key, value); }>("SetFloat")
      .Function<[](Key key, std::string value) { Preferences::Get().SetString(key, value); }>("SetString")
      .Function<[](Key key) { return Preferences::Get().HasKey(key); }>("HasKey")
      .Function<[](Key key) { Preferences::Get().DeleteKey(key); }>("DeleteKey")
      .Function<[] { Preferences::Get().DeleteAll(); }>("DeleteAll")
      .Function<[] { Preferences::Get().Save(); }>("Save");
}
