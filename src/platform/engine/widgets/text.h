#pragma once

#include <optional>

#include "platform/engine/canvas/graphic.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/text_layout.h"

namespace Engine {

/// A label. Its glyphs are drawn at the size that they have on the screen under the canvas's scale.
class Text : public Graphic, public LayoutSource {
  OBJECT(Graphic, "Engine.UI.Text");

  Text() = default;
  static void Describe(Fields<Text>& fields);

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { Change(m_text, std::move(text)); }

  /// Empty for the default font.
  const Ref<Font>& GetFont() const { return m_font; }
  void SetFont(Ref<Font> font) { Change(m_font, std::move(font)); }
  /// Its own font, or the default while it has none that is alive.
  Font& ActiveFont() const { return IsAlive(m_font) ? *m_font : Font::Default(); }

  const TextSettings& Settings() const { return m_settings; }
  int FontSize() const { return m_settings.fontSize; }
  FontStyle GetFontStyle() const { return m_settings.fontStyle; }
  Alignment GetAlignment() const { return m_settings.alignment; }
  float LineSpacing() const { return m_settings.lineSpacing; }
  bool IsRichText() const { return m_settings.richText; }
  HorizontalOverflow GetHorizontalOverflow() const { return m_settings.horizontalOverflow; }
  VerticalOverflow GetVerticalOverflow() const { return m_settings.verticalOverflow; }
  /// Held between 1 and `TextSettings::kLargestSize`.
  void SetFontSize(int size) { Change(m_settings.fontSize, std::clamp(size, 1, TextSettings::kLargestSize)); }
  void SetFontStyle(FontStyle style) { Change(m_settings.fontStyle, style); }
  void SetAlignment(Alignment alignment) { Change(m_settings.alignment, alignment); }
  void SetLineSpacing(float spacing) { Change(m_settings.lineSpacing, spacing); }
  void SetRichText(bool rich) { Change(m_settings.richText, rich); }
  void SetHorizontalOverflow(HorizontalOverflow overflow) { Change(m_settings.horizontalOverflow, overflow); }
  void SetVerticalOverflow(VerticalOverflow overflow) { Change(m_settings.verticalOverflow, overflow); }

  /// The lines and the places of the characters, in the object's own space; true until the label is next changed.
  const TextLayout& GetLayout();

  /// The width that it needs without wrapping, and the height that all its lines need at its present width.
  float PreferredWidth();
  float PreferredHeight();
  LayoutSizes Measure(int axis) override;

  /// The glyphs have moved within the font's texture. Labels see to this themselves; calling it again does no harm.
  void FontTextureChanged() { SetVerticesDirty(); }

  Texture* MainTexture() const override;

 protected:
  /// One glyph on its way into the mesh.
  struct Quad {
    Rect area;
    Color color;
  };

  explicit Text(GlyphKind kind, std::span<const std::string_view> ownTags = {});

  /// Lets a derived class move or recolour the glyph of the character at `index`.
  virtual void Adjust(Quad&, const LaidCharacter&, int /*index*/) const {}

  void PopulateMesh(VertexStream& mesh) override;
  void OnEnable() override;
  void OnRectChanged() override;

 private:
  friend class LabelWatch;

  template <class Value>
  void Change(Value& member, Value value) {
    if (member == value) return;
    member = std::move(value);
    ForgetLayout();
  }

  void ForgetLayout();
  /// The size of the whole text within a width.
  Vector2 SizeWithin(HorizontalOverflow overflow) const;
  void AddGlyphs(VertexStream& mesh);

  std::string m_text;
  Ref<Font> m_font;
  TextSettings m_settings;
  GlyphKind m_kind = GlyphKind::Coverage;
  std::optional<TextLayout> m_layout;
  std::optional<float> m_preferredWidth, m_preferredHeight;
};

}  // namespace Engine
