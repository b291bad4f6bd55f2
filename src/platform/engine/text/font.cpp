/*
 * Finds a typeface for each character and hands out its measures and glyphs. A font asks its own
 * typeface first, then the system's files, which all fonts share through one service. Glyphs come
 * from one atlas per kind; when an atlas drops what it has given out, the font raises
 * OnTextureRebuilt(), and holders must request their glyphs again.
 */
#include "platform/engine/text/font.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

constexpr std::array kSystemFiles = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

/// Each is opened when a character first calls for it.
class SystemFonts {
 public:
  /// The first that has the character; null when none has.
  const std::shared_ptr<Typeface>& Having(char32_t character) {
    for (std::size_t i = 0; i < kSystemFiles.size(); ++i) {
      // `m_tried` is the number of files tried so far. It rises even if opening fails, so a file
      // is tried at most once, and only after the earlier ones turned out to lack the character.
      if (i == m_tried) Open(m_tried++);
      if (m_typefaces[i] && m_typefaces[i]->Has(character)) return m_typefaces[i];
    }
    return m_none;
  }

  Ref<Font> defaultFont;
  Font::TextureRebuilt onTextureRebuilt;

 private:
  void Open(std::size_t index) {
    const std::string path = kSystemFiles[index];
    // A file that cannot be opened leaves its slot null, which Having() skips.
    Log::Guard([&] { m_typefaces[index] = Concerning(path, [&] { return std::make_shared<Typeface>(path); }); });
  }

  std::array<std::shared_ptr<Typeface>, kSystemFiles.size()> m_typefaces;
  // Gives Having() something lasting to refer to when no file has the character.
  const std::shared_ptr<Typeface> m_none;
  std::size_t m_tried = 0;
};

const Importer kFonts({".ttf", ".otf", ".ttc"}, {&Font::kType}, [](AssetFile file) -> Importer::Maker {
  auto typeface = std::make_shared<Typeface>(std::move(file.content));
  // The maker holds on to the typeface, so the file is parsed once however often a font is made
  // from it.
  return [typeface](const AssetResolver&) -> Importer::Assets { return {New<Font>(typeface)}; };
});

}  // namespace

Font::Font(Bytes content) : Font(std::make_shared<Typeface>(std::move(content))) {}

Font::Font(std::shared_ptr<Typeface> typeface) : m_typeface(std::move(typeface)) {}

Font& Font::Default() {
  SystemFonts& system = Service<SystemFonts>();
  // Made anew if the earlier default font has been destroyed.
  if (!IsAlive(system.defaultFont)) {
    const auto typeface = system.Having('x');
    if (!typeface) Fail("there is no default font: install DejaVu Sans, or give the label a font");
    system.defaultFont = New<Font>(typeface);
    system.defaultFont->SetName("Default");
  }
  return *system.defaultFont;
}

Font::TextureRebuilt& Font::OnTextureRebuilt() { return Service<SystemFonts>().onTextureRebuilt; }

Typeface& Font::TypefaceOf(char32_t character) {
  if (m_typeface->Has(character)) return *m_typeface;
  const auto& fallback = Service<SystemFonts>().Having(character);
  // When no typeface has the character, the font's own one answers for it, so callers need no null
  // check.
  return fallback ? *fallback : *m_typeface;
}

float Font::Advance(char32_t character, int size, FontStyle style) {
  // Typefaces measure per unit of size: an advance of 0.5 becomes 10 at size 20.
  return TypefaceOf(character).Advance(character, style) * size;
}

float Font::Kerning(char32_t left, char32_t right, int size) {
  Typeface& typeface = TypefaceOf(left);
  // A typeface knows only its own pairs, so two characters from different typefaces get 0.
  return &typeface == &TypefaceOf(right) ? typeface.Kerning(left, right) * size : 0;
}

Glyph Font::Request(char32_t character, int pixelSize, FontStyle style, GlyphKind kind) {
  GlyphAtlas& atlas = Atlas(kind);
  const int generation = atlas.Generation();
  const Glyph glyph = atlas.Request(TypefaceOf(character), character, pixelSize, style);
  // A changed generation means that the request emptied the atlas. The new glyph is already placed
  // by then; those from before are void.
  if (atlas.Generation() != generation) OnTextureRebuilt()(this);
  return glyph;
}

void Font::OnDestroy() {
  m_typeface = nullptr;
  for (GlyphKind kind : {GlyphKind::Coverage, GlyphKind::DistanceField}) Atlas(kind) = GlyphAtlas(kind);
  // Told last, when the atlases are already empty. The listeners live in the service, so without
  // it there is nobody to tell.
  if (auto* system = FindService<SystemFonts>()) system->onTextureRebuilt(this);
}

}  // namespace Engine
