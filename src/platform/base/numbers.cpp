#include "platform/base/numbers.h"

#include <charconv>

#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::size_t CheckIndex(std::int64_t index, std::size_t size) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    Fail("index {} is out of range: there are {} elements", index, size);
  }
  return static_cast<std::size_t>(index);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
