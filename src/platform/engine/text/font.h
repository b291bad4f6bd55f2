#pragma once

#include <memory>

#include "platform/base/callback.h"
#include "platform/engine/text/glyph_atlas.h"

namespace Engine {

/// A typeface with the textures of its glyphs. A character that it lacks comes from the system's DejaVu Sans (Latin,
/// Greek, Cyrillic, Arabic) or WenQuanYi Micro Hei (Chinese, Japanese, Korean).
class Font : public Asset {
  OBJECT(Asset, "Engine.Font");

  using TextureRebuilt = Callback<void(Ref<Font>)>;

  /// From a TrueType or OpenType file; a failure when it is none.
  explicit Font(Bytes content);
  explicit Font(std::shared_ptr<Typeface> typeface);

  /// The system's fonts alone; a failure when none of them is installed.
  static Font& Default();
  /// Raised when the glyphs that a font has given out are no longer where they were, its destruction included.
  static TextureRebuilt& OnTextureRebuilt();

  /// Each is in the units of `size`.
  float Ascent(int size) const { return m_typeface->Ascent() * size; }
  float LineHeight(int size) const { return m_typeface->LineHeight() * size; }
  float Advance(char32_t character, int size, FontStyle style);
  float Kerning(char32_t left, char32_t right, int size);

  /// Draws the glyph into the texture of its kind unless it is there.
  Glyph Request(char32_t character, int pixelSize, FontStyle style, GlyphKind kind);
  GlyphAtlas& Atlas(GlyphKind kind) { return m_atlases[static_cast<int>(kind)]; }

 private:
  Typeface& TypefaceOf(char32_t character);
  void OnDestroy() override;

  /// Null once the font is destroyed: ask `IsAlive` before any use.
  std::shared_ptr<Typeface> m_typeface;
  GlyphAtlas m_atlases[2] = {GlyphAtlas(GlyphKind::Coverage), GlyphAtlas(GlyphKind::DistanceField)};
};

}  // namespace Engine
