#include "platform/engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include "platform/base/failure.h"
#include "platform/base/numbers.h"
#include "platform/base/shared_library.h"

namespace Engine {
namespace {

// FreeType and the decompressors behind it are loaded with the first font: linking them would slow every start-up,
// the many that show no text first among them.
namespace FreeType {
constinit SharedLibrary library("freetype", ".6");
#define FREETYPE_ENTRY(name) const LibraryEntry<decltype(FT_##name)> name(library, "FT_" #name)
FREETYPE_ENTRY(Done_FreeType);
FREETYPE_ENTRY(Get_Advance);
FREETYPE_ENTRY(Get_Char_Index);
FREETYPE_ENTRY(Get_Kerning);
FREETYPE_ENTRY(Init_FreeType);
FREETYPE_ENTRY(Load_Glyph);
FREETYPE_ENTRY(New_Face);
FREETYPE_ENTRY(New_Memory_Face);
FREETYPE_ENTRY(Outline_EmboldenXY);
FREETYPE_ENTRY(Outline_Get_CBox);
FREETYPE_ENTRY(Outline_Transform);
FREETYPE_ENTRY(Property_Set);
FREETYPE_ENTRY(Render_Glyph);
FREETYPE_ENTRY(Set_Pixel_Sizes);
#undef FREETYPE_ENTRY
}  // namespace FreeType

/// What bold adds to the width of each stroke, and so of the glyph.
constexpr float kBoldEms = 0.04f;
/// A shear of 12 degrees, in 16.16 fixed point.
constexpr FT_Matrix kItalicShear = {0x10000, 0x366A, 0, 0x10000};
constexpr int kLargestGlyphEms = 4;

bool IsDrawable(const FT_Outline& outline, int pixelSize) {
  FT_BBox box;
  FreeType::Outline_Get_CBox(&outline, &box);
  return outline.n_points > 0 &&
         std::max(box.xMax - box.xMin, box.yMax - box.yMin) <= kLargestGlyphEms * pixelSize * 64;
}

GlyphPicture PictureOf(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& bitmap = slot.bitmap;
  GlyphPicture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot.bitmap_left,
                       slot.bitmap_top};
  picture.pixels.reserve(bitmap.width * bitmap.rows);
  for (int row = 0; row < picture.height; ++row) {
    const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
    picture.pixels.insert(picture.pixels.end(), first, first + picture.width);
  }
  return picture;
}

}  // namespace

void Typeface::Closer::operator()(FT_Library library) const { FreeType::Done_FreeType(library); }

Typeface::Typeface(Bytes content) : m_content(std::move(content)) {
  StartLibrary();
  CheckOpened(
      FreeType::New_Memory_Face(m_library.get(), m_content.data(), static_cast<FT_Long>(m_content.size()), 0, &m_face));
}

Typeface::Typeface(const std::string& path) {
  StartLibrary();
  CheckOpened(FreeType::New_Face(m_library.get(), path.c_str(), 0, &m_face));
}

// A library for each face: they are cheap, and faces that share one cannot be opened on different threads.
void Typeface::StartLibrary() {
  FT_Library library = nullptr;
  if (FreeType::Init_FreeType(&library)) Fail("the font library could not start");
  m_library.reset(library);
  FreeType::Property_Set(library, "bsdf", "spread", &kSpread);
}

void Typeface::CheckOpened(int error) const {
  if (error) Fail("not a font, or a damaged one (FreeType error {})", error);
  if (!FT_IS_SCALABLE(m_face) || m_face->units_per_EM == 0) Fail("the font has no outlines");
}

const Typeface::Entry& Typeface::Lookup(char32_t character) {
  const auto [place, isNew] = m_entries.try_emplace(character);
  if (isNew) {
    const unsigned index = FreeType::Get_Char_Index(m_face, character);
    FT_Fixed advance = 0;
    FreeType::Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    place->second = {index, static_cast<float>(advance) / m_face->units_per_EM};
  }
  return place->second;
}

float Typeface::Ascent() const { return static_cast<float>(m_face->ascender) / m_face->units_per_EM; }

float Typeface::LineHeight() const { return static_cast<float>(m_face->height) / m_face->units_per_EM; }

float Typeface::Advance(char32_t character, FontStyle style) {
  const float plain = Lookup(character).advance;
  return plain > 0 && Includes(style, FontStyle::Bold) ? plain + kBoldEms : plain;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  if (!FT_HAS_KERNING(m_face)) return 0;
  FT_Vector kerning{};
  FreeType::Get_Kerning(m_face, Lookup(left).index, Lookup(right).index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / m_face->units_per_EM;
}

GlyphPicture Typeface::Draw(char32_t character, int pixelSize, FontStyle style, GlyphKind kind) {
  // Light hinting moves edges up and down only, so the advances stay true at every size.
  const int hinting = kind == GlyphKind::Coverage ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  if (FreeType::Set_Pixel_Sizes(m_face, 0, pixelSize)) return {};
  if (FreeType::Load_Glyph(m_face, Lookup(character).index, FT_LOAD_NO_BITMAP | hinting)) return {};
  FT_GlyphSlotRec& slot = *m_face->glyph;
  if (slot.format != FT_GLYPH_FORMAT_OUTLINE || !IsDrawable(slot.outline, pixelSize)) return {};

  if (Includes(style, FontStyle::Bold))
    FreeType::Outline_EmboldenXY(&slot.outline, RoundToInt(kBoldEms * pixelSize * 64), 0);
  if (Includes(style, FontStyle::Italic)) FreeType::Outline_Transform(&slot.outline, &kItalicShear);
  if (FreeType::Render_Glyph(&slot, FT_RENDER_MODE_NORMAL)) return {};
  // A field made from the bitmap takes a fraction of the time of one made from the outline.
  if (kind == GlyphKind::DistanceField && FreeType::Render_Glyph(&slot, FT_RENDER_MODE_SDF)) return {};
  return PictureOf(slot);
}

}  // namespace Engine
