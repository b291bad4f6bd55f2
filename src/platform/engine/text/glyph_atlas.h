#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/render/texture.h"
#include "platform/engine/text/typeface.h"

namespace Engine {

/// A glyph in an atlas. That of a blank has no extent.
struct Glyph {
  /// In pixels from the pen on the baseline.
  Rect box;
  Rect uv;
};

/// The texture into which a font's glyphs of one kind are drawn as they are asked for.
///
/// A full atlas starts again, empty and twice as large, up to `kLargestSide`. From there on it starts again at most
/// once in a frame, and a glyph that still finds no room is left out.
class GlyphAtlas {
 public:
  static constexpr int kFirstSide = 512;
  static constexpr int kLargestSide = 2048;
  static constexpr int kLargestPixelSize = 256;

  explicit GlyphAtlas(GlyphKind kind) : m_kind(kind) {}

  /// `typeface` must be the same whenever `character` is.
  Glyph Request(Typeface& typeface, char32_t character, int pixelSize, FontStyle style);

  Texture& GetTexture();
  /// Changes when it starts again, which makes every glyph given out before untrue.
  int Generation() const { return m_generation; }

 private:
  /// A row of glyphs of about the same height.
  struct Shelf {
    int y, height, used;
  };

  /// Null when no shelf has room and there is no room for another.
  Shelf* FindShelf(int width, int height);
  bool StartAgain();

  GlyphKind m_kind;
  Ref<Texture> m_texture;
  int m_side = kFirstSide;
  std::vector<Shelf> m_shelves;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  int m_generation = 0;
  int m_emptiedInFrame = -1;
  bool m_warned = false;
};

}  // namespace Engine
