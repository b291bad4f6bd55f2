#pragma once

#include <optional>

#include "platform/base/bytes.h"

/// Numbers in a sequence of bits, which runs from the lowest bit of the first byte on.
namespace FlickaExtension {

/// The number in `length` bits (at most 32) from the bit `start`. Bits past the end count as 0.
inline std::uint32_t GetNumeral(ByteView bits, std::size_t start, unsigned length) {
  const std::size_t first = start / 8;
  const auto byte = [&](std::size_t index) -> std::uint64_t {
    return first + index < bits.size() ? std::uint64_t{bits[first + index]} << 8 * index : 0;
  };
  // A code of an image never spans more than three bytes.
  std::uint64_t window = byte(0) | byte(1) | byte(2);
  if (length > 17) window |= byte(3) | byte(4);
  return static_cast<std::uint32_t>(window >> start % 8 & ((std::uint64_t{1} << length) - 1));
}

/// The number in the whole sequence; 0, and an error in the log, when it is absent or longer than 32 bits.
std::uint32_t ToNumeral(std::optional<ByteView> bits);

}  // namespace FlickaExtension
