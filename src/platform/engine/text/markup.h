#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/engine/text/typeface.h"

namespace Engine {

/// What the tags around a character say. Where they say nothing, the label's own settings hold.
struct Markup {
  std::optional<Color> color;
  /// 0 stands for the label's size.
  int size = 0;
  FontStyle style = FontStyle::Normal;
  /// Bit `i` is set inside the `i`th of the caller's own tags.
  std::uint8_t ownTags = 0;

  bool operator==(const Markup&) const = default;
};

struct MarkedCharacter {
  char32_t code = 0;
  Markup markup;
  /// The character belongs to a tag: it keeps its index, but has no width and is not drawn.
  bool isTag = false;
};

/// One entry for each character of `text`. The tags are <b>, <i>, <size=N>, <color=#RRGGBB> (also "#RRGGBBAA" and the
/// common names), and `ownTags`, at most eight, which take no value. A tag holds until its closing tag or the end of
/// the text. Whatever is no well-formed tag, a closing tag without its opening one included, is ordinary text.
std::vector<MarkedCharacter> ReadMarkup(std::u32string_view text, std::span<const std::string_view> ownTags = {});

/// The text that reads back as `characters`, none of which is part of a tag.
std::string WriteMarkup(std::span<const MarkedCharacter> characters, std::span<const std::string_view> ownTags = {});

}  // namespace Engine
