/*
 * Forwards content requests to one AssetBundleLoader, made on first use, and turns the assets it
 * gives into what callers want: a template's root object, a sprite or a texture. Atlas sprites go
 * through a cache in `m_sc`: the folder part of the path picks a container and the name part picks
 * the sprite in it. A release callback on the atlas's bundle removes the cached container, so the
 * cache has to stay in step with the reference counts. The remaining methods copy templates or
 * build sprites from image bytes, without any bundle.
 */
#include "content/assets_utils.h"

#include "content/asset_bundle_loader.h"
#include "content/sprites_container.h"
#include "core/singleton.h"
#include "platform/base/base64.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/engine/device/device.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"

namespace Zarn {
namespace {

using Engine::Asset;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::Template;
using Engine::Texture;

// Gives "UI/Icons" for "UI/Icons/gold". The check comes first because without a slash there is no
// folder to name a bundle.
std::string AtlasFolder(const std::string& spritePath) {
  if (!Contains(spritePath, "/")) Fail("\"{}\" names no sprite of an atlas; expected \"folder/name\"", spritePath);
  return std::string(Files::Folder(spritePath));
}

// Null passes through, so a failed load reaches the caller or its callback as a null object.
SceneObject* RootOf(const Ref<Asset>& asset) { return asset ? &As<Template>(asset.Get())->Root() : nullptr; }

}  // namespace

STORED_TYPE(AssetsUtils);

// The cache exists from construction until `OnDestroy`, so code that may run later has to test
// `m_sc` first.
AssetsUtils::AssetsUtils() : m_sc(New<AtlasCache>()) {}
AssetsUtils::~AssetsUtils() = default;

AssetsUtils& AssetsUtils::Instance() { return Singleton<AssetsUtils>::Instance("AssetsUtils"); }

void AssetsUtils::Awake() {
  // Recorded before `Loader()` runs below, because `Loader()` goes through `Instance()` and must
  // find this very object.
  Singleton<AssetsUtils>::Record(this);
  // The source holds only a handle, so it does not keep the service alive; without the service or
  // its loader it answers that it has no such scene.
  Engine::Scenes::Get().AddSource([self = Handle(this)](const std::string& name) {
    return self && self->m_loader ? self->m_loader->Scene(name) : std::nullopt;
  });
  Loader();
}

void AssetsUtils::OnDestroy() { m_sc = nullptr; }

AssetBundleLoader& AssetsUtils::Loader() {
  AssetsUtils& self = Instance();
  if (!self.m_loader) self.m_loader = std::make_unique<AssetBundleLoader>(self);
  return *self.m_loader;
}

void AssetsUtils::Init() { Loader().InitManifest(); }

Ref<Asset> AssetsUtils::LoadAsset(const Type& type, const std::string& path) { return Loader().Load(type, path); }

SceneObject* AssetsUtils::Load(const std::string& path) { return RootOf(LoadAsset(Template::kType, path)); }

Ref<Engine::EngineObject> AssetsUtils::LoadObjectAsset(const std::string& path) {
  return Template::RootOrSelf(LoadAsset(Asset::kType, path));
}

Ref<Sprite> AssetsUtils::LoadSriteFromPack(const std::string& fileName) {
  const std::string folder = AtlasFolder(fileName);
  const std::string_view name = Files::Name(fileName);
  // An empty name loads nothing and takes no reference. Otherwise the bundle is retained before
  // the sprite is looked up, so the caller owes an `Unload` of the folder even if that sprite is
  // missing.
  const Ref<LoadedAssetBundle> entry = name.empty() ? nullptr : Loader().LoadLoadedAssetBundle(folder);
  return entry ? As<Sprite>(entry->LoadAsset(Sprite::kType, name).Get()) : nullptr;
}

// Gives the folder's atlas with one more reference on its bundle. A cached container retains the
// bundle directly; otherwise `Load` adds the reference.
SpritesContainer* AssetsUtils::RetainAtlas(const std::string& folder) {
  // The bundle can go without its release callback, as when too many references are given back.
  if (const auto* cached = m_sc->Find(folder); cached && IsAlive(*cached) && (*cached)->loadedAssetBundle) {
    (*cached)->loadedAssetBundle->Retain();
    return cached->Get();
  }
  // For "UI/Icons" this is "UI/Icons!Altas", which is also what `AltasPath` gives for
  // "UI/Icons/gold", so unloading that path gives back the reference taken here.
  const std::string path = folder + "!Altas";
  const SceneObject* root = Load(path);
  auto* container = root ? root->GetComponent<SpritesContainer>() : nullptr;
  if (!container) return nullptr;
  container->Setup();
  container->loadedAssetBundle = Loader().GetLoadedAssetBundle(path);
  // Handles are captured so that the bundle's callback does not keep the container or the service
  // alive. On release the container is emptied and its folder leaves the cache, which makes the
  // next request load the atlas again.
  container->loadedAssetBundle->AddReleaseCallback([self = Handle(this), held = Handle(container), folder] {
    if (held) held->Clear();
    if (self && self->m_sc) self->m_sc->Remove(folder);
  });
  m_sc->Set(folder, container);
  return container;
}

Ref<Sprite> AssetsUtils::LoadSpriteFromAltas(const std::string& fileName) {
  const SpritesContainer* container = Instance().RetainAtlas(AtlasFolder(fileName));
  return container ? container->GetSpriteByName(std::string(Files::Name(fileName))) : nullptr;
}

// Backslashes are turned before the split, so "UI\Icons\gold" and "UI/Icons/gold" both give
// "UI/Icons".
std::string AssetsUtils::PackPath(const std::string& path) {
  return std::string(Files::Folder(ReplaceAll(path, "\\", "/")));
}

int AssetsUtils::LoadAsync(const std::string& path, Engine::Events::SceneObjectAction callback) {
  return Loader().LoadAsync(Template::kType, path, [callback](const Ref<Asset>& asset) { callback(RootOf(asset)); });
}

int AssetsUtils::LoadSpriteAsync(const std::string& path, SpriteAction callback) {
  return Loader().LoadAsync(Sprite::kType, path,
                            [callback](const Ref<Asset>& asset) { callback(As<Sprite>(asset.Get())); });
}

int AssetsUtils::LoadTexture2DAsync(const std::string& path, TextureAction callback) {
  return Loader().LoadAsync(Texture::kType, path,
                            [callback](const Ref<Asset>& asset) { callback(As<Texture>(asset.Get())); });
}

int AssetsUtils::LoadSceneAsync(const std::string& path, ObjectAction callback) {
  return Loader().LoadSceneAsync(path, [callback](const Ref<Asset>&) { callback(nullptr); });
}

void AssetsUtils::CancelAysnc(int asyncId) { Loader().CancelAsync(asyncId); }

void AssetsUtils::Unload(const std::string& path, int count) {
  // A component that gives its content back at the quit must not make the service anew.
  if (Singleton<AssetsUtils>::Find()) Loader().Unload(path, count);
}

void AssetsUtils::UnloadAll() {
  // Cleared before the bundles go, so that their release callbacks find no entry left to remove.
  // The local reference keeps the cache alive meanwhile, and is null after `OnDestroy`.
  if (const Ref<AtlasCache> cache = Instance().m_sc) cache->Clear();
  Loader().UnloadAll();
}

SceneObject& AssetsUtils::NewSceneObject(const SceneObject& prefab) {
  return Instantiate(prefab, {.position = Vector3(0), .rotation = Quaternion(1, 0, 0, 0)});
}

SceneObject& AssetsUtils::NewSceneObjectWithParent(const SceneObject& prefab, Engine::Transform* parent) {
  return Instantiate(prefab, {.parent = parent ? &parent->GetSceneObject() : nullptr});
}

void AssetsUtils::SetLayerName(SceneObject& object, const std::string& name) {
  const int layer = Engine::Application::Get().Settings().LayerIndex(name);
  object.Walk(true, [layer](SceneObject& each) { each.SetLayer(layer); });
}

Ref<Sprite> AssetsUtils::LoadTexture2DByStream(int width, int height, const std::string& strBase64) {
  const auto texture = New<Texture>(Engine::DecodeImage(Base64::Decode(strBase64)));
  // The rectangle is measured in the texture from (0, 0), so asking for 64 by 64 of a 128 by 128
  // image shows its lower left quarter.
  return New<Sprite>(texture, Rect::Between({0, 0}, {width, height}), Vector2(0));
}

Ref<Sprite> AssetsUtils::PngToSprite(const std::string& fullPath, int /*x*/, int /*y*/) {
  const Bytes file = Files::Read(Paths::Itself(fullPath));
  // The decoder sees only bytes, so the wrapper ties its failure to the path.
  return Sprite::Whole(New<Texture>(Concerning(fullPath, [&] { return Engine::DecodeImage(file); })));
}

Ref<Sprite> AssetsUtils::Texture2DToSprite(const Ref<Texture>& texture) { return Sprite::Whole(texture, Vector2(0)); }

void AssetsUtils::OpenEmail(const std::string& strEmailUrl, const std::string& strEmailName) {
  Engine::Device::OpenURL(EscapedAddress(fmt::format("mailto:{}?subject={}", strEmailUrl, strEmailName)));
}

}  // namespace Zarn
