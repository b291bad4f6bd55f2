#pragma once

#include "platform/engine/widgets/text.h"

namespace RichText {

/// A label whose glyphs are distance fields: one picture of each serves every size, stays sharp however the object is
/// scaled, and can have an outline at no further cost.
class SdfText : public Engine::Text {
  OBJECT(Text, "RichText.SdfText");

  SdfText() : Text(Engine::GlyphKind::DistanceField) {}
  static void Describe(Engine::Fields<SdfText>& fields);

  Engine::Material* MaterialForDrawing() const override;

  /// From 0, none, to 1, which is about a seventh of the font size.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0};

 private:
  /// Made when an outline is first drawn. Labels without one share a material, and so a draw call.
  mutable Ref<Engine::Material> m_outlined;
};

}  // namespace RichText
