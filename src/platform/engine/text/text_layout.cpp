/*
 * Lays out a text in four steps that must run in order: measuring characters, breaking them into
 * lines, stacking the lines downwards, and placing everything in the area. The steps share the
 * character and line lists, and lines refer to characters by index. Tags stay in the list with no
 * width, so indices match the decoded text. Until the last step, line tops are relative to the top
 * of the text; afterwards they are in the area's units, with y pointing up. The caret queries read
 * only the finished result.
 */
#include "platform/engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

#include "platform/base/shared_library.h"
#include "platform/base/text.h"
#include "platform/engine/text/arabic.h"
#include "platform/engine/text/font.h"

namespace Engine {
namespace {

/// Lets a text fit a rectangle that was given the text's own preferred size, whatever the rounding on the way.
constexpr float kSlack = 0.01f;
constexpr int kSpacesPerTab = 4;

// Loaded with the first text that is laid out, rather than with every start-up.
namespace LineBreaks {
constinit SharedLibrary library("unibreak", ".1");
const LibraryEntry<decltype(init_linebreak)> Start(library, "init_linebreak");
const LibraryEntry<decltype(set_linebreaks_utf32)> Find(library, "set_linebreaks_utf32");
}  // namespace LineBreaks

// The no-break space is in neither this list nor the next, so it counts as ink and is not trimmed
// from the end of a line.
bool IsBlank(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }

/// Control characters, the soft hyphen, joiners, marks of direction and variation selectors.
bool IsInvisible(char32_t code) {
  return (code < ' ' && code != '\t') || (code >= 0x7F && code < 0xA0) || code == 0xAD ||
         (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == Arabic::kMerged;
}

// Entry `i` tells whether a line may or must end after character `i`. The result is one longer
// than the text, for the added letter.
std::vector<char> FindBreaks(std::u32string_view text) {
  static std::once_flag started;
  // The library's tables must be set up before the first search, and layouts may be made on
  // several threads.
  std::call_once(started, [] { LineBreaks::Start(); });
  // The library always breaks after the last character, so a letter is put there to learn the truth about it.
  std::vector<utf32_t> codes(text.begin(), text.end());
  codes.push_back('x');
  std::vector<char> breaks(codes.size());
  LineBreaks::Find(codes.data(), codes.size(), "", breaks.data());
  return breaks;
}

std::vector<LaidCharacter> ReadCharacters(std::string_view text, const TextSettings& settings) {
  // A code point takes at most four bytes in UTF-8, so this cut spares decoding a huge text and
  // still leaves enough for the exact limit below.
  std::u32string codes = DecodeUtf8(text.substr(0, TextLayout::kLongestText * 4));
  codes.resize(std::min<std::size_t>(codes.size(), TextLayout::kLongestText));
  std::vector<LaidCharacter> characters;
  characters.reserve(codes.size());
  if (settings.richText) {
    for (const MarkedCharacter& marked : ReadMarkup(codes, settings.ownTags)) characters.push_back({marked});
  } else {
    for (char32_t code : codes) characters.push_back({{code}});
  }
  return characters;
}

// The limits hold for tags as well: "<size=5000>" gives 1000.
int SizeOf(const Markup& markup, const TextSettings& settings) {
  return std::clamp(markup.size ? markup.size : settings.fontSize, 1, TextSettings::kLargestSize);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, const TextSettings& settings, const Rect& area) {
  const std::vector<char> breaks = Measure(text, font, settings);
  // An infinite limit turns wrapping off, and truncation likewise below, without a separate path.
  BreakLines(breaks, settings.horizontalOverflow == HorizontalOverflow::Wrap ? area.width + kSlack : INFINITY);
  StackLines(font, settings, settings.verticalOverflow == VerticalOverflow::Truncate ? area.height + kSlack : INFINITY);
  Place(settings, area);
}

// Two indices run side by side: `i` counts all characters, `next` only those outside tags. In
// "<b>A</b>" the letter is character 3 but plain character 0.
std::vector<char> TextLayout::Measure(std::string_view text, Font& font, const TextSettings& settings) {
  m_characters = ReadCharacters(text, settings);

  // Words are broken and letters joined as if the tags were not there.
  std::u32string plain;
  for (const LaidCharacter& character : m_characters) {
    if (!character.isTag) plain += character.code;
  }
  // Breaks are sought before the letters are shaped, since shaping may replace them with their
  // joined forms.
  const std::vector<char> plainBreaks = FindBreaks(plain);
  const auto levels = Arabic::NeedsShaping(plain) ? Arabic::Shape(plain) : std::vector<std::int8_t>(plain.size());

  std::vector<char> breaks(m_characters.size(), LINEBREAK_NOBREAK);
  LaidCharacter* previous = nullptr;
  std::size_t next = 0;
  for (std::size_t i = 0; i < m_characters.size(); ++i) {
    LaidCharacter& character = m_characters[i];
    // A tag takes the level of the character after it, or of the last one at the end of the text,
    // so it does not split a run of one direction.
    if (!levels.empty()) character.level = levels[std::min(next, levels.size() - 1)];
    if (character.isTag) continue;
    breaks[i] = plainBreaks[next];
    // Reads the code back from the plain text, to pick up the form that shaping chose.
    const char32_t code = character.code = plain[next++];
    character.size = SizeOf(character.markup, settings);
    character.style = settings.fontStyle | character.markup.style;
    if (!IsInvisible(code)) {
      character.isDrawn = !IsBlank(code);
      character.width = code == '\t' ? font.Advance(' ', character.size, character.style) * kSpacesPerTab
                                     : font.Advance(code, character.size, character.style);
    }
    // Kerning widens or narrows the left character, which moves the right one. `previous` skips
    // tags, so a pair is kerned across them, but a blank or an invisible character between two
    // letters prevents it.
    if (previous && previous->isDrawn && character.isDrawn && character.level % 2 == 0) {
      previous->width += font.Kerning(previous->code, code, previous->size);
    }
    previous = &character;
  }
  return breaks;
}

// Fills each line greedily. With letters and blanks 10 wide and a limit of 50, "ab cdef" overflows
// at "e" (60). The last chance was index 3, so the first line is "ab " with width 20, and "cdef"
// is measured afresh on the next.
void TextLayout::BreakLines(std::span<const char> breaks, float widthLimit) {
  const int count = static_cast<int>(m_characters.size());
  m_lines.clear();
  int start = 0, lastChance = 0;
  float width = 0;
  bool hasInk = false;
  // Gives the index before the next line's first, so that the loop goes on from there.
  const auto endLine = [&](int end, bool wrapped) {
    LaidLine line{start, end};
    // Only a wrapped line leaves its closing blanks out of its width; before a forced break or the
    // end of the text they count.
    const int measured = wrapped ? InkEnd(line) : end;
    for (int i = start; i < measured; ++i) line.width += m_characters[i].width;
    m_lines.push_back(line);
    start = lastChance = end;
    width = 0;
    hasInk = false;
    return end - 1;
  };

  for (int i = 0; i < count; ++i) {
    const LaidCharacter& character = m_characters[i];
    width += character.width;
    // Blanks never cause a wrap and may hang over the edge. Requiring earlier ink keeps at least
    // one drawn character on each line, however narrow the limit, so the loop cannot stall.
    if (character.isDrawn && character.width > 0 && hasInk && width > widthLimit) {
      // A word longer than a line is cut where the line is full.
      i = endLine(lastChance > start ? lastChance : i, true);
      continue;
    }
    hasInk |= character.isDrawn;
    if (breaks[i] == LINEBREAK_MUSTBREAK) endLine(i + 1, false);
    // Chances among leading blanks are ignored; otherwise a long word after an indent would leave
    // a line of blanks alone.
    if (breaks[i] == LINEBREAK_ALLOWBREAK && hasInk) lastChance = i + 1;
  }
  // Runs even when nothing is left, so an empty text has one line and a text ending in a line
  // break has an empty last line for the caret.
  endLine(count, false);
}

void TextLayout::StackLines(Font& font, const TextSettings& settings, float heightLimit) {
  const float spacing = std::isfinite(settings.lineSpacing) ? std::clamp(settings.lineSpacing, -100.f, 100.f) : 1;
  float depth = 0;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    LaidLine& line = m_lines[i];
    int size = 0;
    // Tags have size 0 and do not count, but a line break does. A line with nothing measured gets
    // the label's size.
    for (int index = line.start; index < line.end; ++index) size = std::max(size, m_characters[index].size);
    if (size == 0) size = SizeOf({}, settings);
    line.height = font.LineHeight(size);
    line.top = -depth;
    line.baseline = line.top - font.Ascent(size);
    if (i > 0 && depth + line.height > heightLimit) {
      m_characters.resize(line.start);
      m_lines.resize(i);
      break;
    }
    // The last line counts with its full height, not its spacing. The maximum matters when small
    // or negative spacing puts a later line higher than an earlier one.
    m_size = glm::max(m_size, Vector2(line.width, depth + line.height));
    depth += line.height * spacing;
  }
}

void TextLayout::Place(const TextSettings& settings, const Rect& area) {
  const Vector2 pivot = PivotOf(settings.alignment);
  // For an area from 0 to 100 and a text 40 high, a pivot of 1 puts the top at 100, 0.5 at 70 and
  // 0 at 40.
  const float top = area.y + m_size.y + (area.height - m_size.y) * pivot.y;
  for (LaidLine& line : m_lines) {
    line.top += top;
    line.baseline += top;
    const int inkEnd = InkEnd(line);
    const bool rightToLeft = line.end > line.start && m_characters[line.start].level % 2 == 1;
    float inkWidth = 0;
    for (int i = line.start; i < inkEnd; ++i) inkWidth += m_characters[i].width;

    // Closing blanks of a right-to-left line lie on its left, so the ink moves right by their
    // width: by 10 if the line is 50 wide and its ink 40.
    const float left = area.x + (area.width - line.width) * pivot.x + (rightToLeft ? line.width - inkWidth : 0);
    float x = left;
    for (int index : VisualOrder(line.start, inkEnd)) {
      m_characters[index].cursor = {x, line.top};
      x += m_characters[index].width;
    }
    // The closing blanks trail off in the direction of the line.
    if (rightToLeft) x = left;
    for (int i = inkEnd; i < line.end; ++i) {
      LaidCharacter& blank = m_characters[i];
      // Gives the blank the line's direction, so that `CaretPosition` picks the correct side of
      // it.
      blank.level = rightToLeft;
      blank.cursor = {rightToLeft ? x - blank.width : x, line.top};
      x += rightToLeft ? -blank.width : blank.width;
    }
    // Each line overwrites this, so the end of the last one remains.
    m_endCaret = {x, line.top};
  }
}

int TextLayout::InkEnd(const LaidLine& line) const {
  int end = line.end;
  while (end > line.start && !m_characters[end - 1].isDrawn) --end;
  return end;
}

// The ordering works on levels counted from zero, so its result is shifted back to indices of the
// whole text.
std::vector<int> TextLayout::VisualOrder(int start, int end) const {
  std::vector<std::int8_t> levels(end - start);
  for (int i = start; i < end; ++i) levels[i - start] = m_characters[i].level;
  std::vector<int> order = Arabic::VisualOrder(levels);
  for (int& index : order) index += start;
  return order;
}

std::vector<MarkedCharacter> TextLayout::VisualLine(const LaidLine& line) const {
  std::vector<MarkedCharacter> visual;
  for (int index : VisualOrder(line.start, InkEnd(line))) {
    const LaidCharacter& character = m_characters[index];
    if (!character.isTag && !IsInvisible(character.code)) visual.push_back(character);
  }
  return visual;
}

int TextLayout::LineOf(int index) const {
  const auto after = std::ranges::upper_bound(m_lines, std::max(index, 0), {}, &LaidLine::start);
  return static_cast<int>(after - m_lines.begin()) - 1;
}

Vector2 TextLayout::CaretPosition(int index) const {
  index = std::max(index, 0);
  if (index >= std::ssize(m_characters)) return m_endCaret;
  const LaidCharacter& character = m_characters[index];
  // The caret stands where reading enters the character: at its right edge when the level is odd.
  return character.cursor + Vector2(character.level % 2 * character.width, 0);
}

int TextLayout::IndexAt(Vector2 point) const {
  int line = 0;
  while (line + 1 < std::ssize(m_lines) && point.y <= m_lines[line + 1].top) ++line;
  return IndexOnLine(line, point.x);
}

int TextLayout::IndexOnLine(int line, float x) const {
  const LaidLine& laid = m_lines[std::clamp<std::ptrdiff_t>(line, 0, std::ssize(m_lines) - 1)];
  // The caret after a line's last character stands on the next line, if there is one.
  const int last = &laid == &m_lines.back() ? laid.end : laid.end - 1;
  int nearest = laid.start;
  // Tries every caret, because x does not grow steadily with the index where directions mix. On a
  // tie the smaller index stays.
  for (int index = laid.start + 1; index <= last; ++index) {
    if (std::abs(CaretPosition(index).x - x) < std::abs(CaretPosition(nearest).x - x)) nearest = index;
  }
  return nearest;
}

}  // namespace Engine
