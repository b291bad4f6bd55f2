/*
 * Turns tagged text into characters that each carry their formatting, and back again. Reading
 * passes over the text once and offers what follows each "<" to a stack of open tags, whose
 * combined effect is stamped on every character. Writing gathers neighbours of equal formatting
 * into runs and wraps each run in its own tags. Both directions know the caller's own tags by
 * their position in the list, so a text must be read and written with the same order.
 */
#include "platform/engine/text/markup.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace Engine {
namespace {

// The window searched for ">" includes the ">" itself, so at most 31 characters fit between the
// brackets. A stray "<" costs no more than this short search.
constexpr std::size_t kLongestTag = 32;
constexpr std::size_t kDeepestNesting = 32;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"brown", "#A52A2A"}, {"cyan", "#00FFFF"},    {"green", "#008000"},
    {"grey", "#808080"},   {"gray", "#808080"}, {"lime", "#00FF00"},  {"magenta", "#FF00FF"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

// A name is swapped for its digits and then takes the same path as digits that were written out.
// An empty result leaves the tag without effect, and `Open` then refuses it.
std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, digits] : kColorNames) {
    if (value == name) value = digits;
  }
  Color color;
  return ParseHexColor(value, color) ? std::optional(color) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  // The span is kept, not the names, so the caller's array must outlive this object.
  explicit OpenTags(std::span<const std::string_view> ownTags) : m_ownTags(ownTags) {}

  const Markup& Current() const { return m_current; }

  /// Takes what stood between "<" and ">", and tells whether it was a tag.
  bool Take(std::string_view tag) {
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
    // Rebuilt from the outermost tag inwards, because closing a tag can uncover an older value:
    // after "<size=10><size=20></size>" the size is 10 again. The innermost color and size win,
    // while styles and own tags add up.
    m_current = {};
    for (const auto& [name, added] : m_open) {
      if (added.color) m_current.color = added.color;
      if (added.size) m_current.size = added.size;
      m_current.style = m_current.style | added.style;
      m_current.ownTags |= added.ownTags;
    }
    return true;
  }

 private:
  using Entry = std::pair<std::string, Markup>;

  bool Open(std::string_view tag) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // For "size=20" the value starts at 5. Without "=" the name is the whole tag, and the minimum
    // keeps the start within the string, so the value is empty.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

    Markup added;
    // Compares the whole tag rather than the name, so "b=1" is not bold.
    if (tag == "b") added.style = FontStyle::Bold;
    if (tag == "i") added.style = FontStyle::Italic;
    if (name == "color") added.color = ReadColor(value);
    if (name == "size") added.size = std::max(ParseInt(value).value_or(0), 0);
    for (std::size_t i = 0; i < m_ownTags.size(); ++i) {
      if (tag == m_ownTags[i]) added.ownTags = 1 << i;
    }
    // A tag that changes nothing is no tag: an unknown name, an unreadable color and a size of
    // zero all end here and stay visible as text.
    if (added == Markup() || m_open.size() == kDeepestNesting) return false;
    m_open.emplace_back(name, added);
    return true;
  }

  // Tags may close out of order: "<b><i></b>" removes the bold and leaves the italic open.
  bool Close(std::string_view name) {
    const auto innermost = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &Entry::first);
    if (innermost == m_open.rend()) return false;
    // The base of a reverse iterator points one past its element, hence the step back.
    m_open.erase(std::prev(innermost.base()));
    return true;
  }

  std::span<const std::string_view> m_ownTags;
  std::vector<Entry> m_open;
  Markup m_current;
};

// Each wrap goes around the previous ones, so bold ends up innermost: a bold "a" of size 20
// becomes "<size=20><b>a</b></size>".
std::string Enclose(std::string text, const Markup& markup, std::span<const std::string_view> ownTags) {
  const auto wrap = [&](std::string_view name, const std::string& value = {}) {
    text = fmt::format("<{0}{1}>{2}</{0}>", name, value, text);
  };
  if (Includes(markup.style, FontStyle::Bold)) wrap("b");
  if (Includes(markup.style, FontStyle::Italic)) wrap("i");
  if (markup.size) wrap("size", fmt::format("={}", markup.size));
  if (const auto& color = markup.color) {
    std::string digits = "=#";
    for (float channel : {color->r, color->g, color->b, color->a}) {
      digits += fmt::format("{:02X}", RoundToInt(channel * 255));
    }
    wrap("color", digits);
  }
  for (std::size_t i = 0; i < ownTags.size(); ++i) {
    if (markup.ownTags >> i & 1) wrap(ownTags[i]);
  }
  return text;
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::u32string_view text, std::span<const std::string_view> ownTags) {
  std::vector<MarkedCharacter> characters;
  characters.reserve(text.size());
  OpenTags open(ownTags);
  std::size_t tagEnd = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const std::size_t length = text.substr(i + 1, kLongestTag).find('>');
      // The tag is lowered before it is compared, so own tags must be given in lower case. For
      // "<b>x" the length is 1 and `tagEnd` becomes 3, which marks indices 0 to 2 as the tag.
      if (length != text.npos && open.Take(ToLower(EncodeUtf8(text.substr(i + 1, length))))) tagEnd = i + length + 2;
    }
    characters.push_back({text[i], open.Current(), i < tagEnd});
  }
  return characters;
}

std::string WriteMarkup(std::span<const MarkedCharacter> characters, std::span<const std::string_view> ownTags) {
  std::string text;
  for (auto next = characters.begin(); next != characters.end();) {
    const Markup& markup = next->markup;
    std::u32string run;
    // Takes in at least the character that `markup` refers to, so the outer loop always moves on.
    for (; next != characters.end() && next->markup == markup; ++next) run += next->code;
    text += Enclose(EncodeUtf8(run), markup, ownTags);
  }
  return text;
}

}  // namespace Engine
