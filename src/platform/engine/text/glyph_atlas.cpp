/*
 * Packs glyphs into a square texture on shelves, rows that fill from left to right. Request()
 * returns a known glyph at once; otherwise it draws the glyph, finds it a shelf and remembers its
 * place. When there is no room, StartAgain() enlarges or empties the texture and raises the
 * generation, which voids every glyph given out before.
 */
#include "platform/engine/text/glyph_atlas.h"

#include "platform/base/log.h"
#include "platform/engine/scene/time.h"

namespace Engine {
namespace {

/// A clear pixel on every side keeps a glyph's neighbours from bleeding into it.
Bitmap WithBorder(const GlyphPicture& picture) {
  Bitmap cell(picture.width + 2, picture.height + 2, PixelFormat::Alpha);
  for (int row = 0; row < picture.height; ++row) {
    // Flips the picture: of three rows, row 0 goes to row 3 and row 2 to row 1, while rows 0 and 4
    // stay clear.
    std::copy_n(&picture.pixels[row * picture.width], picture.width, cell.Row(picture.height - row).begin() + 1);
  }
  return cell;
}

}  // namespace

Glyph GlyphAtlas::Request(Typeface& typeface, char32_t character, int pixelSize, FontStyle style) {
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  // The character fills the upper 32 bits, the size starts at bit 8 and the style must fit below
  // it.
  const std::uint64_t key = std::uint64_t{character} << 32 | pixelSize << 8 | static_cast<int>(style);
  if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;

  const GlyphPicture picture = typeface.Draw(character, pixelSize, style, m_kind);
  // An empty picture takes no room and is not remembered.
  if (picture.pixels.empty()) return {};
  const Bitmap cell = WithBorder(picture);
  Shelf* shelf = nullptr;
  // May double the texture several times before the cell fits.
  while (!(shelf = FindShelf(cell.width, cell.height))) {
    if (!StartAgain()) return {};
  }
  GetTexture().SetPixels(shelf->used, shelf->y, cell);

  const Vector2 size(cell.width, cell.height), corner(shelf->used, shelf->y);
  // Widened by the border: left 2, top 10 and height 8 give the corner (1, 1).
  const Vector2 low(picture.left - 1, picture.top - picture.height - 1);
  const auto side = static_cast<float>(m_side);
  shelf->used += cell.width;
  return m_glyphs[key] = {Rect::Between(low, low + size), Rect::Between(corner / side, (corner + size) / side)};
}

Texture& GlyphAtlas::GetTexture() {
  if (!IsAlive(m_texture)) {
    m_texture = New<Texture>(m_side, m_side, PixelFormat::Alpha);
    // When a script has destroyed the texture, each glyph is drawn again as it is next asked for.
    m_glyphs.clear();
  }
  return *m_texture;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  // Rounded up to a multiple of 8, so that similar heights share shelves: 13 becomes 16.
  const int shelfHeight = (height + 7) / 8 * 8;
  for (Shelf& shelf : m_shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= m_side) return &shelf;
  }
  const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
  if (width > m_side || top + shelfHeight > m_side) return nullptr;
  // The pointer holds only until the shelves next change.
  return &m_shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

bool GlyphAtlas::StartAgain() {
  const int frame = Time::Get().frameCount;
  // Growth comes first. At full size the texture is emptied at most once a frame; a second need in
  // the same frame means that its glyphs do not fit together, so the request is refused.
  if (m_side < kLargestSide) {
    m_side *= 2;
  } else if (std::exchange(m_emptiedInFrame, frame) == frame) {
    if (!std::exchange(m_warned, true))
      Log::Warning("more glyphs are shown than a font's texture holds; some are left out");
    return false;
  }
  GetTexture().SetPixels(Bitmap(m_side, m_side, PixelFormat::Alpha));
  m_shelves.clear();
  m_glyphs.clear();
  ++m_generation;
  return true;
}

}  // namespace Engine
