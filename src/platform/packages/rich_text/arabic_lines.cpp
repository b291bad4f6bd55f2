/*
 * Lays the text out as the label would, then writes the laid lines back as markup in visual order,
 * joined by line breaks.
 */
#include "platform/packages/rich_text/arabic_lines.h"

#include "platform/base/text.h"
#include "platform/engine/text/arabic.h"

namespace RichText {

std::string CorrectArabic(const std::string& text, Engine::Text& label) {
  if (!Engine::Arabic::NeedsShaping(DecodeUtf8(text))) return text;
  Engine::TextSettings settings = label.Settings();
  settings.verticalOverflow = Engine::VerticalOverflow::Overflow;
  const Engine::TextLayout layout(text, label.ActiveFont(), settings, label.GetLayoutRect().GetRect());

  std::string corrected;
  for (const Engine::LaidLine& line : layout.Lines()) {
    // The break goes before each line but the first, so the result gains no trailing one.
    if (&line != &layout.Lines().front()) corrected += '\n';
    corrected += Engine::WriteMarkup(layout.VisualLine(line), settings.ownTags);
  }
  return corrected;
}

}  // namespace RichText
