/*
 * Readies Arabic and mixed-direction text for drawing, by way of FriBidi. Shape() replaces letters
 * in place, paragraph by paragraph, and gives the levels of direction; VisualOrder() turns the
 * levels of one line into an order from left to right. Until then the text keeps its logical
 * order, so one index serves both text and levels.
 */
#include "platform/engine/text/arabic.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

#include "platform/base/failure.h"

namespace Engine::Arabic {
namespace {

bool IsTypedLetter(char32_t code) { return (code >= 0x621 && code <= 0x63A) || (code >= 0x641 && code <= 0x64A); }
// Ends short of `kMerged`, which therefore does not count as a joined form.
bool IsJoinedForm(char32_t code) { return code >= 0xFE80 && code <= 0xFEFC; }

void ShapeParagraph(std::span<FriBidiChar> text, FriBidiLevel* levels) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiArabicProp> joining(length);
  // Neutral, so that FriBidi takes the direction from the first strongly directed character.
  FriBidiParType direction = FRIBIDI_PAR_ON;

  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  // The result is the highest level plus one, so 0 means failure.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels)) {
    Fail("the direction of the text could not be worked out");
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  // Turns the joining types into joined positions in place, from which the next call picks the
  // letter forms.
  fribidi_join_arabic(types.data(), length, levels, joining.data());
  fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels, length, joining.data(), text.data());
}

}  // namespace

bool NeedsShaping(std::u32string_view text) {
  return std::ranges::any_of(text, IsTypedLetter) && std::ranges::none_of(text, IsJoinedForm);
}

std::vector<std::int8_t> Shape(std::u32string& text) {
  std::vector<FriBidiChar> codes(text.begin(), text.end());
  std::vector<std::int8_t> levels(text.size());
  for (std::size_t start = 0; start < text.size();) {
    // The last paragraph has no line break; the minimum turns "not found" into the end of the
    // text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // Empty paragraphs are skipped: "ab\n\ncd" is shaped as 0 to 2 and 4 to 6. Line breaks keep
    // level 0.
    if (end > start) ShapeParagraph(std::span(codes).subspan(start, end - start), &levels[start]);
    start = end + 1;
  }
  text.assign(codes.begin(), codes.end());
  return levels;
}

std::vector<int> VisualOrder(std::span<const std::int8_t> levels) {
  std::vector<int> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  if (levels.empty()) return order;
  // From the deepest level outward, each stretch at that level or deeper is turned round.
  for (int level = std::ranges::max(levels); level > 0; --level) {
    // Looks up the level through the index, as deeper levels have already moved the entries.
    // Levels 0 1 1 2 2 1 give the order 0 1 2 4 3 5 after level 2, and 0 5 3 4 2 1 after level 1.
    const auto isInside = [&](int index) { return levels[index] >= level; };
    for (auto first = order.begin(); first != order.end();) {
      first = std::find_if(first, order.end(), isInside);
      const auto last = std::find_if_not(first, order.end(), isInside);
      std::reverse(first, last);
      first = last;
    }
  }
  return order;
}

}  // namespace Engine::Arabic
