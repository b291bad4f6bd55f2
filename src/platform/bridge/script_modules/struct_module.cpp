/*
 * Converts between script values and packed binary data laid out by a format text. `Format` is the
 * cursor that packing, unpacking and measuring share: it applies marks of byte order and alignment
 * to itself and returns the other letters as items. For each item the caller asks for the gap
 * before it and, for a number, the shift of each byte. Both answers depend on the marks read so
 * far, so they must be asked for before the next item is taken.
 */
#include "platform/bridge/script_modules/struct_module.h"

#include <bit>

#include "platform/bridge/bridge.h"
#include "platform/bridge/script_modules/module_table.h"

namespace Bridge {
namespace {

// The order matters: the kinds up to `Float` are the numbers, and `<= Kind::Float` tests for them.
enum class Kind { Signed, Unsigned, Float, Padding, FixedText, EndedText };

struct Item {
  Kind kind;
  // In bytes; 0 for "s" and "c0", whose length is not in the format.
  std::size_t size;
};

/// Reads a format item by item, following its marks of byte order and alignment.
class Format {
 public:
  explicit Format(std::string_view text) : m_rest(text) {}

  std::optional<Item> Next() {
    while (!m_rest.empty()) {
      const char letter = m_rest.front();
      m_rest.remove_prefix(1);
      // Small letters come after capitals in ASCII, so 'h' is signed and 'H' unsigned. Letters
      // that are no integers ignore this.
      const Kind integer = letter >= 'a' ? Kind::Signed : Kind::Unsigned;
      switch (letter) {
        case ' ': break;
        case '<':
        case '=': m_bigEndian = false; break;
        case '>': m_bigEndian = true; break;
        // A bare '!' aligns to 8. Before the first one the alignment is 1, which leaves no gaps.
        case '!': m_alignment = Count(8, 1, 8); break;
        case 'b':
        case 'B': return Item{integer, 1};
        case 'h':
        case 'H': return Item{integer, 2};
        case 'i':
        case 'I': return Item{integer, Count(4, 1, 8)};
        case 'l':
        case 'L':
        case 'T': return Item{integer, 8};
        case 'f': return Item{Kind::Float, 4};
        case 'd': return Item{Kind::Float, 8};
        case 'x': return Item{Kind::Padding, 1};
        case 'c': return Item{Kind::FixedText, Count(1, 0, 1 << 30)};
        case 's': return Item{Kind::EndedText, 0};
        default: Fail("'{}' is no letter of a format; expected one of: < > = ! x b B h H i I l L T f d c s", letter);
      }
    }
    return std::nullopt;
  }

  /// The bytes to skip at `offset` before the item.
  std::size_t Gap(const Item& item, std::size_t offset) const {
    // After "!4", an 8-byte number at offset 6 has a unit of 4 and a gap of (4 - 2) % 4 = 2. The
    // outer remainder turns a whole unit into 0 at an aligned offset. A number has at least one
    // byte, so the unit is never 0.
    const std::size_t unit = item.kind <= Kind::Float ? std::min(item.size, m_alignment) : 1;
    return (unit - offset % unit) % unit;
  }

  /// How far the item's byte at `index` is shifted within its value.
  std::size_t Shift(const Item& item, std::size_t index) const {
    // In a 4-byte number the first byte is shifted by 24 if big-endian, and by 0 otherwise.
    return 8 * (m_bigEndian ? item.size - 1 - index : index);
  }

 private:
  std::size_t Count(int fallback, int least, int most) {
    const std::string_view digits = m_rest.substr(0, m_rest.find_first_not_of("0123456789"));
    m_rest.remove_prefix(digits.size());
    // Digits that cannot be read as an int become -1, which is below every `least` and so is
    // refused.
    const int count = digits.empty() ? fallback : ParseInt(digits).value_or(-1);
    if (count < least || count > most) Fail("a size in a format must be from {} to {}, not {}", least, most, digits);
    return static_cast<std::size_t>(count);
  }

  std::string_view m_rest;
  bool m_bigEndian = false;
  std::size_t m_alignment = 1;
};

// Gives the value as 64 bits, of which `Pack` writes the lowest `size` bytes: 300 packed as "B"
// gives the byte 44.
std::uint64_t BitsOfArgument(lua_State* L, int index, const Item& item) {
  if (item.kind != Kind::Float) return static_cast<std::uint64_t>(Check<std::int64_t>(L, index));
  if (item.size == sizeof(float)) return std::bit_cast<std::uint32_t>(Check<float>(L, index));
  return std::bit_cast<std::uint64_t>(Check<double>(L, index));
}

int Pack(lua_State* L) {
  Format format(Check<std::string_view>(L, 1));
  std::string packed;
  int argument = 1;
  while (const auto item = format.Next()) {
    packed.append(format.Gap(*item, packed.size()), '\0');
    if (item->kind == Kind::Padding) {
      packed += '\0';
    } else if (item->kind <= Kind::Float) {
      // The format is argument 1, so the count goes up before each value is read. Padding takes no
      // argument.
      const std::uint64_t bits = BitsOfArgument(L, ++argument, *item);
      for (std::size_t i = 0; i < item->size; ++i) packed += static_cast<char>(bits >> format.Shift(*item, i));
    } else {
      const auto text = Check<std::string_view>(L, ++argument);
      if (text.size() < item->size) throw ValueError(argument, "the text is shorter than its place");
      // "c4" takes the first four bytes of a longer text; "c0" and "s" take all of it, and "s"
      // adds one zero byte.
      packed.append(item->size > 0 ? text.substr(0, item->size) : text).append(item->kind == Kind::EndedText, '\0');
    }
  }
  Push(L, packed);
  return 1;
}

void PushNumber(lua_State* L, const Item& item, std::uint64_t bits) {
  if (item.kind == Kind::Float) {
    const double number = item.size == sizeof(float) ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                                                     : std::bit_cast<double>(bits);
    return Push(L, number);
  }
  // Moving the sign bit up to bit 63 and back extends it: the single byte 0xFF is shifted by 56
  // both ways and gives -1.
  const std::size_t unused = 64 - 8 * item.size;
  PushExact(L, item.kind == Kind::Signed ? static_cast<std::int64_t>(bits << unused) >> unused
                                         : static_cast<std::int64_t>(bits));
}

int Unpack(lua_State* L) {
  Format format(Check<std::string_view>(L, 1));
  const auto data = Check<std::string_view>(L, 2);
  const int position = Check<std::optional<int>>(L, 3).value_or(1);
  if (position < 1) throw ValueError(3, "a position counts from 1");
  auto offset = static_cast<std::size_t>(position - 1);
  const auto take = [&](std::size_t count) {
    // Compares with what is left instead of adding, since `offset + count` could wrap around.
    if (offset > data.size() || count > data.size() - offset) throw ValueError(2, "the data is too short");
    return data.substr(std::exchange(offset, offset + count), count);
  };

  const int arguments = lua_gettop(L);
  while (const auto item = format.Next()) {
    if (!lua_checkstack(L, LUA_MINSTACK)) Fail("the format has too many items");
    take(format.Gap(*item, offset));
    const std::string_view bytes = take(item->size);
    if (item->kind <= Kind::Float) {
      std::uint64_t bits = 0;
      for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint64_t{AsBytes(bytes)[i]} << format.Shift(*item, i);
      PushNumber(L, *item, bits);
    } else if (item->kind == Kind::EndedText) {
      // Without a zero byte `find` gives `npos`, which makes the count larger than what is left,
      // so `take` refuses it.
      Push(L, take(data.find('\0', offset) - offset));
      take(1);
    } else if (item->kind == Kind::FixedText && item->size == 0) {
      // The length is the result just before, which it uses up: "bc0" reads the byte 3 and then
      // gives only the three bytes after it. With no result yet, the top of the stack would be one
      // of the caller's arguments.
      if (lua_gettop(L) == arguments) Fail("\"c0\" needs the length before it");
      const auto length = Check<std::size_t>(L, -1);
      lua_pop(L, 1);
      Push(L, take(length));
    } else if (item->kind == Kind::FixedText) {
      Push(L, bytes);
    }
  }
  // The last result is the position after the data read, ready to be the third argument of a next
  // call.
  Push(L, offset + 1);
  return lua_gettop(L) - arguments;
}

int Size(lua_State* L) {
  Format format(Check<std::string_view>(L, 1));
  std::size_t size = 0;
  while (const auto item = format.Next()) {
    if (item->size == 0) Fail("\"s\" and \"c0\" have no fixed size");
    // Gaps count, but only before items: "!4bi" takes 1 + 3 + 4 = 8 bytes.
    size += format.Gap(*item, size) + item->size;
  }
  Push(L, size);
  return 1;
}

}  // namespace
}  // namespace Bridge

int luaopen_struct(lua_State* L) {
  using namespace Bridge;
  return PushModule(L, {{"pack", Guarded<Pack>}, {"unpack", Guarded<Unpack>}, {"size", Guarded<Size>}});
}
