/*
 * Registers the text widgets, their shadow and outline effects and the rich text variants with the
 * script state. Three entry points split the work: core text, the rich text package, and extension
 * methods added to Text and Image.
 */
#include "platform/engine/widgets/shadow.h"
#include "platform/packages/rich_text/effect_text.h"
#include "platform/packages/rich_text/sdf_text.h"
#include "script_api/extensions/graphic_extensions.h"
#include "script_api/registry/wraps.h"

using namespace Engine;
using namespace RichText;

void PlatformBindings::BindText(State& state) {
  state.Enum<FontStyle>().Enum<HorizontalOverflow>().Enum<VerticalOverflow>();
  state.Class<Font>();
  // Text settings pair a getter with a setter, while the preferred sizes and line count are
  // read-only results. The line count comes from the layout's lines, so wrapped lines count too,
  // and the cast turns the unsigned size into an int.
  state.Class<Text>()
      .Variable<&Text::GetText, &Text::SetText>("text")
      .Variable<&Text::GetFont, &Text::SetFont>("font")
      .Variable<&Text::FontSize, &Text::SetFontSize>("fontSize")
      .Variable<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
      .Variable<&Text::GetAlignment, &Text::SetAlignment>("alignment")
      .Variable<&Text::LineSpacing, &Text::SetLineSpacing>("lineSpacing")
      .Variable<&Text::IsRichText, &Text::SetRichText>("richText")
      .Variable<&Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow>("horizontalOverflow")
      .Variable<&Text::GetVerticalOverflow, &Text::SetVerticalOverflow>("verticalOverflow")
      .ReadOnly<&Text::PreferredWidth>("preferredWidth")
      .ReadOnly<&Text::PreferredHeight>("preferredHeight")
      .ReadOnly<[](Text& self) { return static_cast<int>(self.GetLayout().Lines().size()); }>("lineCount");
  state.Class<Shadow>()
      .Variable<&Shadow::EffectColor, &Shadow::SetEffectColor>("effectColor")
      .Variable<&Shadow::EffectDistance, &Shadow::SetEffectDistance>("effectDistance");
  state.Class<Outline>();
}

void PlatformBindings::BindRichText(State& state) {
  state.Class<SdfText>()
      .Variable<&SdfText::outlineWidth>("outlineWidth")
      .Variable<&SdfText::outlineColor>("outlineColor");
  state.Class<EffectText>().Variable<&EffectText::speed>("speed").Variable<&EffectText::strength>("strength");
}

// Text is also bound by BindText; this call adds only the extension methods, under names that list
// does not use. The extensions are functions outside the widget classes, bound as if they were
// methods.
void PlatformBindings::BindGraphicExtensions(State& state) {
  state.Class<Text>()
      .Method<&Zarn::TextLuaExtension::SetString>("SetString")
      .Method<&Zarn::TextLuaExtension::DoRichTextFade>("DoRichTextFade");
  state.Class<Image>().Method<&Zarn::ImageLuaExtension::SetGrey>("SetGrey");
}
