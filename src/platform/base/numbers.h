#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// Truncates toward zero and stays defined for every input: the range's ends hold, and a non-number gives 0.
inline int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value <= Limits::min()) return Limits::min();
  if (value >= Limits::max()) return Limits::max();
  return static_cast<int>(value);
}
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// A half goes to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

/// A non-number gives 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// `dividend / divisor`, or `fallback` where that would be no finite number.
inline float DivideOr(float dividend, float divisor, float fallback) {
  const float quotient = divisor != 0 ? dividend / divisor : fallback;
  return std::isfinite(quotient) ? quotient : fallback;
}

/// `index` as a position among `size` elements; a failure when it is none.
std::size_t CheckIndex(std::int64_t index, std::size_t size);

/// The decimal number that is the whole of `text`, blanks around it and a leading "+" aside; else nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
