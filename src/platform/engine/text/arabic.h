#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine::Arabic {

/// Stands where a letter has merged into the ligature beside it.
constexpr char32_t kMerged = 0xFEFF;

/// Whether the text has Arabic letters as they are typed, and none that has been given its joined form already.
bool NeedsShaping(std::u32string_view text);

/// Gives each letter the form that joins it to its neighbours, and mirrors the brackets of right-to-left stretches.
/// The length and the order stay. Gives each character's level of direction: an odd one runs from right to left.
std::vector<std::int8_t> Shape(std::u32string& text);

/// The indices of one line's characters as they stand from left to right.
std::vector<int> VisualOrder(std::span<const std::int8_t> levels);

}  // namespace Engine::Arabic
