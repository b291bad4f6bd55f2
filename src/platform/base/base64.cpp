/*
 * Converts bytes to Base64 and back. `Encode` works on groups of three bytes, while `Decode` goes
 * letter by letter through a lookup table that is built from the alphabet at compile time.
 */
#include "platform/base/base64.h"

#include <algorithm>
#include <array>

#include "platform/base/failure.h"

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real digits are 0 to 63, so the two values above them can mark other letters in the same table.
constexpr std::uint8_t kForeign = 64;
constexpr std::uint8_t kBlank = 65;

constexpr auto kDigits = [] {
  std::array<std::uint8_t, 256> digits{};
  digits.fill(kForeign);
  for (std::uint8_t value = 0; const char letter : kAlphabet) digits[letter] = value++;
  for (const char blank : std::string_view(" \t\r\n")) digits[blank] = kBlank;
  return digits;
}();

}  // namespace

std::string Encode(ByteView bytes) {
  // Filled with "=", so the places that the loop does not overwrite are the padding. Four bytes
  // give (4 + 2) / 3 * 4 = 8 letters.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  for (std::size_t from = 0, to = 0; from < bytes.size(); from += 3, to += 4) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - from);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < count; ++i) group |= std::uint32_t{bytes[from + i]} << (16 - 8 * i);
    // One letter more than there are bytes: the single byte 77 gives the digits 19 and 16, hence
    // "TQ==".
    for (std::size_t i = 0; i <= count; ++i) text[to + i] = kAlphabet[group >> (18 - 6 * i) & 63];
  }
  return text;
}

Bytes Decode(std::string_view text) {
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  std::size_t digits = 0;
  std::size_t padding = 0;
  for (const std::uint8_t letter : AsBytes(text)) {
    const std::uint8_t digit = kDigits[letter];
    if (digit == kBlank) continue;
    // This must come before the check below, because "=" is not in the alphabet and counts as
    // foreign.
    if (letter == '=') {
      ++padding;
      continue;
    }
    if (digit == kForeign || padding > 0) Fail("the text is not valid Base64: it holds a foreign character");
    bits = bits << 6 | digit;
    // The first digit of four completes no byte; the others shift by 4, 2 and 0. For "TQ==", (19 *
    // 64 + 16) >> 4 is 77 again.
    if (const std::size_t place = digits++ % 4) bytes.push_back(static_cast<std::uint8_t>(bits >> (6 - 2 * place)));
  }
  if (padding > 2 || (digits + padding) % 4 != 0) Fail("the text is not valid Base64: its length is wrong");
  return bytes;
}

}  // namespace Base64
