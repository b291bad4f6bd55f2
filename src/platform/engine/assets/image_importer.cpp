/*
 * Turns a decoded picture into a texture and its sprites, steered by the file's options. The
 * decoder of `kImages` does the pixel work and keeps the bitmap and options in the maker it
 * returns; run later, the maker passes both to `MakeImage`, which calls `MakeSprite` for the
 * single sprite or for the members of a sheet. The sprites share the one texture, which comes
 * first in the result.
 */
#include "platform/base/failure.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/field_values.h"

namespace Engine {
namespace {

template <class V>
V OptionOr(const Json& value, V fallback) {
  return value ? FieldValue<V>::Load(value, {}) : fallback;
}

Ref<Sprite> MakeSprite(const Ref<Texture>& texture, const Json& options) {
  // Without options, a 64 by 32 texture gives a sprite from (0, 0) to (64, 32), with its pivot at
  // (0.5, 0.5).
  return New<Sprite>(texture, OptionOr(options["rect"], Rect::Between({0, 0}, texture->Size())),
                     OptionOr(options["pivot"], Vector2(0.5f)), options["pixelsPerUnit"].FloatOr(100),
                     OptionOr(options["border"], Vector4(0)));
}

/// The texture, and either one sprite of the same name or those of a sheet.
Importer::Assets MakeImage(Bitmap bitmap, const Json& options) {
  const auto texture = New<Texture>(std::move(bitmap));
  texture->filterMode = OptionOr(options["filter"], texture->filterMode);
  texture->wrapMode = OptionOr(options["wrap"], texture->wrapMode);
  if (!options["sprites"]) {
    options.AllowOnly({"filter", "wrap", "rect", "pivot", "pixelsPerUnit", "border"});
    return {texture, MakeSprite(texture, options)};
  }
  // In a sheet, "rect", "pivot" and the like belong to the single entries, so they are not among
  // the keys allowed here.
  options.AllowOnly({"filter", "wrap", "sprites"});
  Importer::Assets assets = {texture};
  for (const auto& sprite : options["sprites"].Members()) {
    Concerning(sprite.first, [&] {
      sprite.second.AllowOnly({"rect", "pivot", "pixelsPerUnit", "border"});
      assets.push_back(MakeSprite(texture, sprite.second));
      assets.back()->SetName(sprite.first);
    });
  }
  return assets;
}

const Importer kImages({".png", ".jpg", ".jpeg"}, {&Texture::kType, &Sprite::kType},
                       [](AssetFile file) -> Importer::Maker {
                         // The bitmap is moved out of the closure, so a maker can be run only
                         // once.
                         return [bitmap = DecodeImage(file.content), options = file.options](
                                    const AssetResolver&) mutable { return MakeImage(std::move(bitmap), options); };
                       });

}  // namespace
}  // namespace Engine
