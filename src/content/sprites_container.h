#pragma once

#include <unordered_map>

#include "content/loaded_asset_bundle.h"
#include "platform/engine/render/sprite.h"

struct SpritesInfo {
  static void Describe(Engine::Fields<SpritesInfo>& fields);

  std::string name;
  Ref<Engine::Sprite> sprite;
};

/// The sprites of an atlas by name. The packer puts one on the atlas's template.
class SpritesContainer : public Engine::Component {
  OBJECT(Component, "SpritesContainer");

  static void Describe(Engine::Fields<SpritesContainer>& fields);

  /// Indexes `spriteList`; a failure when a name stands in it twice.
  void Setup();
  /// Null when there is none of that name.
  Ref<Engine::Sprite> GetSpriteByName(const std::string& name) const;
  void Clear();

  std::vector<SpritesInfo> spriteList;
  /// Set by `Setup`, and cleared by `Clear`.
  bool hasSetUp = false;
  Handle<Zarn::LoadedAssetBundle> loadedAssetBundle;

 private:
  std::unordered_map<std::string, Ref<Engine::Sprite>> m_infoDic;
};
