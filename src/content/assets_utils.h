#pragma once

#include <memory>

#include "platform/base/collections.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/actions.h"
#include "platform/engine/scene/scene_object.h"

class SpritesContainer;

namespace Zarn {

class AssetBundleLoader;

/// Where scripts and components get their content, by a path such as "UI/Main/LoginView".
///
/// A load gives null for content that is absent or faulty; a fault is logged. Each load at once holds one reference on
/// the asset's bundle, until `Unload` gives it back.
class AssetsUtils : public Engine::Component {
  OBJECT(Component, "Zarn.AssetsUtils");

  using SpriteAction = Callback<void(Ref<Engine::Sprite>), "Engine.Events.Action_Sprite">;
  using TextureAction = Callback<void(Ref<Engine::Texture>), "Engine.Events.Action_Texture">;
  using ObjectAction = Callback<void(Ref<Engine::EngineObject>), "Engine.Events.Action_Object">;
  using AtlasCache = SharedMap<std::string, Ref<SpritesContainer>>;

  AssetsUtils();
  ~AssetsUtils() override;
  static AssetsUtils& Instance();

  /// Loads the bundle manifest, once the content roots are settled.
  void Init();
  static void InitManifest() { Instance().Init(); }

  /// The root of a template, to be copied with `NewSceneObject`.
  static Engine::SceneObject* Load(const std::string& path);
  static Ref<Engine::Texture> LoadTexture2D(const std::string& path) { return LoadAs<Engine::Texture>(path); }
  static Ref<Engine::Sprite> LoadSprite(const std::string& path) { return LoadAs<Engine::Sprite>(path); }
  static Ref<Engine::TextAsset> LoadTextAsset(const std::string& path) { return LoadAs<Engine::TextAsset>(path); }
  static Ref<Engine::AudioClip> LoadAudioClip(const std::string& path) { return LoadAs<Engine::AudioClip>(path); }
  /// An asset of any class; of a template, its root.
  static Ref<Engine::EngineObject> LoadObjectAsset(const std::string& path);
  template <class T>
  static Ref<T> LoadAs(const std::string& path) {
    return static_cast<T*>(LoadAsset(T::kType, path).Get());
  }

  /// A sprite of an atlas, by "folder/name". The first holds the bundle of `PackPath`, the second that of `AltasPath`,
  /// whether or not there is such a sprite. A path without a "/" is a failure.
  static Ref<Engine::Sprite> LoadSriteFromPack(const std::string& fileName);
  static Ref<Engine::Sprite> LoadSpriteFromAltas(const std::string& fileName);
  static std::string PackPath(const std::string& path);
  static std::string AltasPath(const std::string& path) { return PackPath(path) + "!Altas"; }

  /// Each reads and decodes off the main thread, and gives an id for `CancelAysnc`. Only a load that brings the bundle
  /// in holds a reference on it.
  static int LoadAsync(const std::string& path, Engine::Events::SceneObjectAction callback);
  static int LoadSpriteAsync(const std::string& path, SpriteAction callback);
  static int LoadTexture2DAsync(const std::string& path, TextureAction callback);
  /// The callback receives null; the scene can then be opened by its name.
  static int LoadSceneAsync(const std::string& path, ObjectAction callback);
  static void CancelAysnc(int asyncId);

  static void Unload(const std::string& path, int count = 1);
  static void UnloadAll();

  /// At the origin and unrotated.
  static Engine::SceneObject& NewSceneObject(const Engine::SceneObject& prefab);
  static Engine::SceneObject& NewSceneObjectWithParent(const Engine::SceneObject& prefab, Engine::Transform* parent);
  /// Of the object and of all below it.
  static void SetLayerName(Engine::SceneObject& object, const std::string& name);

  /// From a PNG or JPEG in Base64: the given size from its lowest corner, where the pivot is.
  static Ref<Engine::Sprite> LoadTexture2DByStream(int width, int height, const std::string& strBase64);
  /// The whole of a PNG or JPEG on the disk, pivoted at its centre. The image's own size holds.
  static Ref<Engine::Sprite> PngToSprite(const std::string& fullPath, int x, int y);
  /// Pivoted at the lowest corner.
  static Ref<Engine::Sprite> Texture2DToSprite(const Ref<Engine::Texture>& texture);

  static void OpenEmail(const std::string& strEmailUrl, const std::string& strEmailName);

  /// The atlases in use, by folder.
  Ref<AtlasCache> m_sc;

 private:
  static AssetBundleLoader& Loader();
  static Ref<Engine::Asset> LoadAsset(const Type& type, const std::string& path);
  SpritesContainer* RetainAtlas(const std::string& folder);

  void Awake() override;
  void OnDestroy() override;

  std::unique_ptr<AssetBundleLoader> m_loader;
};

}  // namespace Zarn
