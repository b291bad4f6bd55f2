#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/canvas/layout.h"
#include "platform/engine/text/markup.h"

namespace Engine {

class Font;

enum class HorizontalOverflow { Wrap, Overflow };
ENUM_NAMES(HorizontalOverflow, "Engine.HorizontalOverflow", Wrap, Overflow);

enum class VerticalOverflow { Truncate, Overflow };
ENUM_NAMES(VerticalOverflow, "Engine.VerticalOverflow", Truncate, Overflow);

struct TextSettings {
  static constexpr int kLargestSize = 1000;

  int fontSize = 24;
  FontStyle fontStyle = FontStyle::Normal;
  Alignment alignment = Alignment::UpperLeft;
  /// The distance from one line to the next, in line heights.
  float lineSpacing = 1;
  bool richText = true;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  /// `Truncate` drops the lines that do not fit whole, but never the first.
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  /// See `ReadMarkup`.
  std::span<const std::string_view> ownTags;
};

/// A character with the size and style that hold for it, at its place. `code` is the form that is drawn.
struct LaidCharacter : MarkedCharacter {
  /// Its left edge, at the top of its line.
  Vector2 cursor{0};
  float width = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  /// False for blanks, control characters and tags.
  bool isDrawn = false;
  /// Odd where the text runs from right to left.
  std::int8_t level = 0;
};

struct LaidLine {
  /// Its characters are those from `start` up to `end`, with the blanks and the line break that close it.
  int start = 0, end = 0;
  /// Without the blanks at which it was wrapped.
  float width = 0;
  float top = 0, baseline = 0, height = 0;
};

/// A text broken into lines and placed in a rectangle, in that rectangle's units. An index counts the code points of
/// the text, those of its tags included. Arabic is joined and runs from right to left, unless it comes joined already.
class TextLayout {
 public:
  /// What follows this many characters is left out.
  static constexpr int kLongestText = 16000;

  TextLayout() = default;
  TextLayout(std::string_view text, Font& font, const TextSettings& settings, const Rect& area);

  /// At least one, even of an empty text. Truncated lines and their characters are left out.
  const std::vector<LaidLine>& Lines() const { return m_lines; }
  const std::vector<LaidCharacter>& Characters() const { return m_characters; }
  /// The width of the widest line, and the height of all.
  Vector2 Size() const { return m_size; }

  /// The line of the caret that stands before character `index`. Here and below, an index outside the text stands for
  /// the nearer end.
  int LineOf(int index) const;
  /// The top of that caret.
  Vector2 CaretPosition(int index) const;
  /// The index of the caret that is nearest to a point, and of the one on a given line that is nearest to `x`.
  int IndexAt(Vector2 point) const;
  int IndexOnLine(int line, float x) const;

  /// A line's characters as they stand from left to right, without tags and without the blanks that close it.
  std::vector<MarkedCharacter> VisualLine(const LaidLine& line) const;

 private:
  /// Fills the characters, and gives for each whether a line may or must end after it.
  std::vector<char> Measure(std::string_view text, Font& font, const TextSettings& settings);
  void BreakLines(std::span<const char> breaks, float widthLimit);
  void StackLines(Font& font, const TextSettings& settings, float heightLimit);
  void Place(const TextSettings& settings, const Rect& area);
  /// Where a line ends without its closing blanks.
  int InkEnd(const LaidLine& line) const;
  std::vector<int> VisualOrder(int start, int end) const;

  std::vector<LaidCharacter> m_characters;
  std::vector<LaidLine> m_lines{1};
  Vector2 m_size{0};
  Vector2 m_endCaret{0};
};

}  // namespace Engine
