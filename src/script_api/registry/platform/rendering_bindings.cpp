/*
 * Registers textures, sprites, materials, renderers and cameras with the script state.
 * BindRendering runs four helpers, each covering one group of types. Most entries point straight
 * at engine members; small functions and lambdas step in where a script call needs defaults, a
 * conversion or a different argument shape.
 */
#include "platform/engine/render/camera.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/render/sprite_renderer.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

// Goes through the block-writing SetPixels with a bitmap of 1 by 1, after converting the colour to
// Color32. Each call builds its own bitmap, so filling a 64 by 64 texture this way takes 4096
// separate writes.
void SetPixel(Texture& texture, int x, int y, Color color) {
  texture.SetPixels(x, y, Bitmap::Filled(1, 1, Color32::From(color)));
}

// Each omitted argument is filled in independently: the whole texture area, a pivot of 0.5 on both
// axes, 100 pixels per unit and a zero border. A script can therefore give only a pivot and still
// get the full area. The texture is passed on by address.
Ref<Sprite> NewSprite(Texture& texture, Opt<Rect> rect, Opt<Vector2> pivot, Opt<float> pixelsPerUnit,
                      Opt<Vector4> border) {
  return New<Sprite>(&texture, rect.value_or(texture.Area()), pivot.value_or(Vector2(0.5f)),
                     pixelsPerUnit.value_or(100), border.value_or(Vector4(0)));
}

void BindPictures(State& state) {
  // LoadImage decodes the file bytes and hands the result to SetPixels without a position, unlike
  // SetPixel, which supplies x and y. EncodeToPng goes the other way and returns a std::string, so
  // the encoded bytes are owned by the result and do not depend on the encoder's temporary.
  state.Class<Texture>()
      .Constructor<int, int>()
      .Method<&Texture::GetPixel>("GetPixel")
      .Method<&SetPixel>("SetPixel")
      .Method<[](Texture& texture, const Bytes& file) { texture.SetPixels(DecodeImage(file)); }>("LoadImage")
      .Method<[](Texture& texture) { return std::string(AsText(EncodePng(texture.Pixels()))); }>("EncodeToPng")
      .Variable<&Texture::Width>("width")
      .Variable<&Texture::Height>("height")
      .Variable<&Texture::filterMode>("filterMode")
      .Variable<&Texture::wrapMode>("wrapMode")
      .Enum<FilterMode>()
      .Enum<WrapMode>();
  state.Class<RenderTexture>().Constructor<int, int>();
  // Construction goes through NewSprite, and the entries that follow have no setters. A script
  // that wants another rect, pivot or border has to create a new sprite.
  state.Class<Sprite>()
      .Constructors<&NewSprite>()
      .Variable<&Sprite::GetTexture>("texture")
      .Variable<&Sprite::GetRect>("rect")
      .Variable<&Sprite::Pivot>("pivot")
      .Variable<&Sprite::Border>("border")
      .Variable<&Sprite::PixelsPerUnit>("pixelsPerUnit");
}

void BindMaterials(State& state) {
  state.Class<Shader>()
      .Function<&Shader::Find>("Find")
      .Variable<&Shader::IsSupported>("isSupported")
      .Variable<&Shader::PassCount>("passCount");
  // The argument type selects the constructor: a Shader yields a new material using it, while a
  // Material yields the result of its Copy method.
  state.Class<Material>()
      .Constructors<[](Shader& shader) { return New<Material>(&shader); },
                    [](Material& original) { return original.Copy(); }>()
      .Method<&Material::HasProperty>("HasProperty")
      .Method<&Material::GetFloat>("GetFloat")
      .Method<&Material::GetVector>("GetVector")
      .Method<&Material::GetColor>("GetColor")
      .Method<&Material::GetTexture>("GetTexture")
      .Method<&Material::SetFloat>("SetFloat")
      .Method<&Material::SetVector>("SetVector")
      .Method<&Material::SetColor>("SetColor")
      .Method<&Material::SetTexture>("SetTexture")
      .Variable<&Material::GetShader, &Material::SetShader>("shader")
      .Variable<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
      .Variable<&Material::MainColor, &Material::SetMainColor>("color");
}

void BindRenderers(State& state) {
  // Both sharedMaterial and material write to the same sharedMaterial member, but they read
  // differently: material reads through OwnMaterial. Reading material can thus give another object
  // than reading sharedMaterial, so the two entries are not interchangeable.
  state.Class<Renderer>()
      .Variable<&Renderer::SortingLayerName, &Renderer::SetSortingLayerName>("sortingLayerName")
      .Variable<&Renderer::sortingOrder>("sortingOrder")
      .Variable<&Renderer::sharedMaterial>("sharedMaterial")
      .Variable<&Renderer::OwnMaterial, &Renderer::sharedMaterial>("material");
  state.Class<SpriteRenderer>()
      .Variable<&SpriteRenderer::sprite>("sprite")
      .Variable<&SpriteRenderer::color>("color")
      .Variable<&SpriteRenderer::flipX>("flipX")
      .Variable<&SpriteRenderer::flipY>("flipY");
  state.Class<MeshRenderer>();
  // These counters belong to a library table, not to an instance. The draw call count looks for a
  // Painter service before calling Get, and reports 0 when there is none.
  state.Library("Engine.Graphics")
      .StaticVariable<[] { return FindService<Painter>() ? Painter::Get().DrawCallCount() : 0; }>("drawCallCount")
      .StaticVariable<&GpuObject::LiveCount>("gpuObjectCount");
}

void BindCameras(State& state) {
  // The main camera is a static entry, read from the class, whereas the conversions and view
  // settings need a camera instance. ClearFlags is registered along with the class that uses it.
  state.Class<Camera>()
      .StaticVariable<&Camera::Main>("main")
      .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
      .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
      .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
      .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
      .Variable<&Camera::orthographic>("orthographic")
      .Variable<&Camera::orthographicSize>("orthographicSize")
      .Variable<&Camera::fieldOfView>("fieldOfView")
      .Variable<&Camera::nearClipPlane>("nearClipPlane")
      .Variable<&Camera::farClipPlane>("farClipPlane")
      .Variable<&Camera::rect>("rect")
      .Variable<&Camera::PixelRect>("pixelRect")
      .Variable<&Camera::Aspect>("aspect")
      .Variable<&Camera::depth>("depth")
      .Variable<&Camera::clearFlags>("clearFlags")
      .Variable<&Camera::backgroundColor>("backgroundColor")
      .Variable<&Camera::cullingMask>("cullingMask")
      .Variable<&Camera::targetTexture>("targetTexture")
      .Enum<Camera::ClearFlags>();
  state.Class<ImageEffect>();
}

}  // namespace

void PlatformBindings::BindRendering(State& state) {
  BindPictures(state);
  BindMaterials(state);
  BindRenderers(state);
  BindCameras(state);
}
