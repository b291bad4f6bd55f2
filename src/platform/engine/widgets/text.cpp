/*
 * Lays out a string and turns its characters into quads textured from the font's glyph atlas. The
 * layout and the preferred sizes are worked out when first asked for and kept until something they
 * depend on changes. Building the mesh requests each glyph from the font, which may reset the
 * atlas, so it repeats until one whole pass has used a single generation. A shared watch listens
 * for rebuilt font textures and refreshes the labels concerned.
 */
#include "platform/engine/widgets/text.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

/// The one size at which distance fields are made.
constexpr int kFieldPixelSize = 48;
/// Below this, rounding to whole pixels would change a glyph's size too much.
constexpr int kSmallestSnappedSize = 6;

/// The screen's pixels as a label sees them.
struct PixelGrid {
  explicit PixelGrid(const Graphic& graphic) {
    Canvas* canvas = graphic.GetCanvas();
    if (!canvas) return;
    // A scale that is zero, subnormal, infinite or NaN is passed over, which keeps perUnit fit to
    // divide by.
    if (std::isnormal(canvas->ScaleFactor())) perUnit = std::abs(canvas->ScaleFactor());
    const Vector2 origin = WorldToScreenPoint(canvas->EventCamera(), graphic.GetTransform().Position());
    if (std::isfinite(origin.x + origin.y)) offset = glm::fract(origin);
  }

  // With 2 pixels per unit and an offset of 0.25, a point at 1.3 lies at pixel 2.85, goes to pixel
  // 3 and comes back as (3 - 0.25) / 2 = 1.375.
  Vector2 Snap(Vector2 point) const { return (glm::floor(point * perUnit + offset + 0.501f) - offset) / perUnit; }

  float perUnit = 1;
  Vector2 offset{0};
};

}  // namespace

/// Has labels built again when their font's glyphs have moved, or the font has gone.
class LabelWatch {
 public:
  LabelWatch() {
    Font::OnTextureRebuilt() += [](const Ref<Font>& font) {
      for (Text* label : World::Get().FindComponents<Text>()) {
        if (font->IsDestroyed()) {
          // Labels without a live font of their own use the default one, so they are reset as
          // well, in case that is the font that has gone.
          if (label->m_font == font || !IsAlive(label->m_font)) label->ForgetLayout();
        } else if (&label->ActiveFont() == font.Get()) {
          // Only the glyphs' places in the texture have changed, so the layout can stay.
          label->FontTextureChanged();
        }
      }
    };
  }
};

STORED_TYPE(Text);

void Text::Describe(Fields<Text>& fields) {
  fields.Add("text", &Text::GetText, &Text::SetText)
      .Add("font", &Text::GetFont, &Text::SetFont)
      .Add("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Add("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Add("alignment", &Text::GetAlignment, &Text::SetAlignment)
      .Add("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Add("richText", &Text::IsRichText, &Text::SetRichText)
      .Add("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
      .Add("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow);
}

Text::Text(GlyphKind kind, std::span<const std::string_view> ownTags) : m_kind(kind) { m_settings.ownTags = ownTags; }

void Text::OnEnable() {
  Service<LabelWatch>();
  Graphic::OnEnable();
  ForgetLayout();
}

void Text::OnRectChanged() {
  Graphic::OnRectChanged();
  m_layout.reset();
  // The preferred width stays, as it is measured without wrapping; the height depends on where the
  // present width breaks the lines.
  m_preferredHeight.reset();
}

void Text::ForgetLayout() {
  m_layout.reset();
  m_preferredWidth.reset();
  m_preferredHeight.reset();
  SetAllDirty();
}

const TextLayout& Text::GetLayout() {
  if (!m_layout) m_layout.emplace(m_text, ActiveFont(), m_settings, GetLayoutRect().GetRect());
  return *m_layout;
}

Vector2 Text::SizeWithin(HorizontalOverflow overflow) const {
  TextSettings settings = m_settings;
  settings.horizontalOverflow = overflow;
  // Lifted so that lines beyond the rect's present height count towards the size.
  settings.verticalOverflow = VerticalOverflow::Overflow;
  return TextLayout(m_text, ActiveFont(), settings, GetLayoutRect().GetRect()).Size();
}

float Text::PreferredWidth() {
  if (!m_preferredWidth) m_preferredWidth = SizeWithin(HorizontalOverflow::Overflow).x;
  return *m_preferredWidth;
}

float Text::PreferredHeight() {
  if (!m_preferredHeight) m_preferredHeight = SizeWithin(m_settings.horizontalOverflow).y;
  return *m_preferredHeight;
}

LayoutSizes Text::Measure(int axis) {
  return {.min = 0, .preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

Texture* Text::MainTexture() const { return &ActiveFont().Atlas(m_kind).GetTexture(); }

void Text::PopulateMesh(VertexStream& mesh) {
  // An atlas that starts again takes with it the glyphs that are in the mesh so far. It does so only a few times.
  const GlyphAtlas& atlas = ActiveFont().Atlas(m_kind);
  int generation;
  do {
    // Read before the first glyph is requested, so that a reset during this pass shows up in the
    // comparison.
    generation = atlas.Generation();
    mesh.Clear();
    AddGlyphs(mesh);
  } while (generation != atlas.Generation());
}

void Text::AddGlyphs(VertexStream& mesh) {
  Font& font = ActiveFont();
  const PixelGrid grid(*this);
  const TextLayout& layout = GetLayout();
  for (const LaidLine& line : layout.Lines()) {
    for (int index = line.start; index < line.end; ++index) {
      const LaidCharacter& character = layout.Characters()[index];
      if (!character.isDrawn) continue;
      // A character of size 14 at 1.5 pixels per unit wants 21 pixels; a distance field is made at
      // one size and scaled.
      const int wanted = m_kind == GlyphKind::Coverage ? RoundToInt(character.size * grid.perUnit) : kFieldPixelSize;
      const int pixelSize = std::clamp(wanted, kSmallestSnappedSize, GlyphAtlas::kLargestPixelSize);
      const Glyph glyph = font.Request(character.code, pixelSize, character.style, m_kind);
      // Places come from the layout, so leaving out an empty glyph shifts nothing after it.
      if (glyph.box.width == 0) continue;

      // Only a glyph made at just the wanted size matches the screen's pixels one to one. If 4
      // pixels are wanted, 6 are made, and the quad is scaled by size / 6 without snapping.
      const bool snaps = m_kind == GlyphKind::Coverage && pixelSize == wanted;
      const float scale = snaps ? 1 / grid.perUnit : static_cast<float>(character.size) / pixelSize;
      Vector2 pen(character.cursor.x, line.baseline);
      if (snaps) pen = grid.Snap(pen);
      Quad quad{Rect::Between(pen + glyph.box.Min() * scale, pen + glyph.box.Max() * scale), GetColor()};
      if (character.markup.color) quad.color = *character.markup.color;
      // Comes after the markup's colour, so a derived class has the last word on both area and
      // colour.
      Adjust(quad, character, index);
      mesh.AddQuad(quad.area, Color32::From(quad.color), glyph.uv);
    }
  }
}

}  // namespace Engine
