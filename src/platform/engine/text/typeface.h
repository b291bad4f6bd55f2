#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/bytes.h"
#include "platform/base/enum_names.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };
ENUM_NAMES(FontStyle, "Engine.FontStyle", Normal, Bold, Italic, BoldAndItalic);

inline FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool Includes(FontStyle style, FontStyle part) { return (style | part) == style; }

/// How the picture of a glyph is drawn.
enum class GlyphKind : std::uint8_t {
  Coverage,       ///< How much of each pixel the glyph covers: crisp at the one size that it was drawn for.
  DistanceField,  ///< How far each pixel lies inside (above one half) or outside the edge: sharp at any size.
};

/// One byte per pixel, from the top row down.
struct GlyphPicture {
  int width = 0, height = 0;
  /// From the pen on the baseline to the top left corner; up is positive.
  int left = 0, top = 0;
  Bytes pixels;
};

/// The glyphs of one TrueType or OpenType file. Measures are in ems: multiply them by the font size.
/// Bold and italic are made from the plain outlines. It can be made on any thread, and serves one at a time.
class Typeface {
 public:
  /// How many pixels a distance field reaches to either side of the edge.
  static constexpr int kSpread = 8;

  /// Each is a failure when the content is no scalable font.
  explicit Typeface(Bytes content);
  explicit Typeface(const std::string& path);

  bool Has(char32_t character) { return Lookup(character).index != 0; }
  float Ascent() const;
  float LineHeight() const;
  float Advance(char32_t character, FontStyle style);
  float Kerning(char32_t left, char32_t right);

  /// Empty for a blank, and for a glyph that is damaged or absurdly large.
  GlyphPicture Draw(char32_t character, int pixelSize, FontStyle style, GlyphKind kind);

 private:
  struct Entry {
    unsigned index;
    float advance;
  };
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
  };

  void StartLibrary();
  void CheckOpened(int error) const;
  const Entry& Lookup(char32_t character);

  Bytes m_content;
  std::unique_ptr<FT_LibraryRec_, Closer> m_library;
  /// Closed with the library.
  FT_FaceRec_* m_face = nullptr;
  std::unordered_map<char32_t, Entry> m_entries;
};

}  // namespace Engine
