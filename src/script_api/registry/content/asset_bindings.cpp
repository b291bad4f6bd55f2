#include "content/assets_utils.h"
#include "content/sprites_container.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_AssetsUtilsWrap::Register(State& state) {
  state.Class<AssetsUtils>()
      .Method<&AssetsUtils::Init>("Init")
      .Function<&AssetsUtils::SetLayerName>("SetLayerName")
      .Function<&AssetsUtils::NewSceneObject>("NewSceneObject")
      .Function<&AssetsUtils::NewSceneObjectWithParent>("NewSceneObjectWithParent")
      .Function<&AssetsUtils::Load>("Load")
      .Function<&AssetsUtils::LoadTexture2D>("LoadTexture2D")
      .Function<&AssetsUtils::LoadTextAsset>("LoadTextAsset")
      .Function<&AssetsUtils::LoadObjectAsset>("LoadObjectAsset")
      .Function<&AssetsUtils::LoadTexture2DByStream>("LoadTexture2DByStream")
      .Function<&AssetsUtils::PngToSprite>("PngToSprite")
      .Function<&AssetsUtils::Texture2DToSprite>("Texture2DToSprite")
      .Function<&AssetsUtils::OpenEmail>("OpenEmail")
      .Function<&AssetsUtils::LoadSprite>("LoadSprite")
      .Function<&AssetsUtils::LoadSriteFromPack>("LoadSriteFromPack")
      .Function<&AssetsUtils::LoadSpriteAsync>("LoadSpriteAsync")
      .Function<&AssetsUtils::LoadSpriteFromAltas>("LoadSpriteFromAltas")
      .Function<&AssetsUtils::LoadAudioClip>("LoadAudioClip")
      .Function<&AssetsUtils::LoadAsync>("LoadAsync")
      .Function<&AssetsUtils::LoadTexture2DAsync>("LoadTexture2DAsync")
      .Function<&AssetsUtils::LoadSceneAsync>("LoadSceneAsync")
      // Scripts call these three, but only `Unload` gives content back.
      .Function<[](Engine::Transform*, Opt<float>) {}>("UnloadRes")
      .Function<[](Engine::Component*) {}>("UnloadComponent")
      .Function<[] {}>("UnloadUnusedAssets")
      .Function<&AssetsUtils::UnloadAll>("UnloadAll")
      .Function<&AssetsUtils::InitManifest>("InitManifest")
      .Function<&AssetsUtils::CancelAysnc>("CancelAysnc")
      .Function<[](const std::string& path, Opt<int> count) { AssetsUtils::Unload(path, count.value_or(1)); }>("Unload")
      .Function<&AssetsUtils::PackPath>("PackPath")
      .Function<&AssetsUtils::AltasPath>("AltasPath")
      .Variable<&AssetsUtils::m_sc>("m_sc")
      .StaticReadOnly<&AssetsUtils::Instance>("Instance")
      .Kind<AssetsUtils::SpriteAction>()
      .Kind<AssetsUtils::TextureAction>()
      .Kind<AssetsUtils::ObjectAction>();
}
