/*
 * Turns JSON lists of timed keys into ordered lists of up to four numbers each, and blends between
 * neighbours to give the value at a time. Both ways of reading end in the constructor that checks
 * the order, which the binary search in the lookup relies on. Curves and gradients wrap this with
 * a fixed count of one and four numbers.
 */
#include "platform/engine/animation/keyframes.h"

#include <algorithm>

#include "platform/base/failure.h"

namespace Engine {
namespace {

std::vector<float> ReadNumbers(const Json& value) {
  if (value.IsNumber()) return {value.Float()};
  if (value.IsArray()) return value.Floats(1, 4);
  // What is neither number, array nor text is read as a flag, and becomes 1 or 0; text is left to
  // be a colour.
  if (!value.IsText()) return {value.Bool() ? 1.f : 0.f};
  const Color color = value.ToColor();
  return {color.r, color.g, color.b, color.a};
}

std::optional<Easing> ReadEasing(const Json& name) {
  if (name.Text() == "Hold") return std::nullopt;
  return static_cast<Easing>(DescribeEnum(Easing()).ValueOf(name.Text()));
}

}  // namespace

Keyframes::Keyframes(std::vector<Key> keys, int numberCount) : m_keys(std::move(keys)), m_numberCount(numberCount) {
  if (!std::ranges::is_sorted(m_keys, {}, &Key::time)) Fail("the keys are not in order of time");
}

Keyframes Keyframes::FromJson(const Json& json) {
  std::vector<Key> keys;
  std::size_t numberCount = 0;
  for (const Json& written : json.Elements()) {
    const auto parts = written.Elements();
    if (parts.size() < 2 || parts.size() > 3) written.Refuse("[time, value] or [time, value, easing]");
    const auto numbers = ReadNumbers(parts[1]);
    if (!keys.empty() && numbers.size() != numberCount) written.Refuse("a value like the first key's");
    numberCount = numbers.size();

    Key& key = keys.emplace_back(Key{parts[0].Float(), Vector4(0)});
    // Writes into the vector's consecutive floats from x on; the numbers that the key does not
    // give stay 0.
    std::ranges::copy(numbers, &key.value.x);
    if (parts.size() == 3) key.easing = ReadEasing(parts[2]);
  }
  return {std::move(keys), static_cast<int>(numberCount)};
}

Keyframes Keyframes::FromJson(const Json& json, int numberCount) {
  Keyframes keys = FromJson(json);
  // A list without keys passes whatever the count, as its own count is 0.
  if (!keys.IsEmpty() && keys.NumberCount() != numberCount)
    json.Refuse(fmt::format("values of {} numbers", numberCount));
  return keys;
}

Vector4 Keyframes::At(float time, Vector4 fallback) const {
  if (m_keys.empty()) return fallback;
  // The first key strictly later than the time. Of several keys at one time the last therefore
  // counts, and the division below never has a zero span. With linear keys of 0 at time 0 and 10
  // at time 1, the time 0.25 gives 2.5.
  const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (next == m_keys.begin()) return next->value;
  const Key& key = next[-1];
  if (next == m_keys.end() || !key.easing) return key.value;
  return glm::mix(key.value, next->value, Ease(*key.easing, (time - key.time) / (next->time - key.time)));
}

AnimationCurve AnimationCurve::FromJson(const Json& json) { return {Keyframes::FromJson(json, 1)}; }

ColorGradient ColorGradient::FromJson(const Json& json) { return {Keyframes::FromJson(json, 4)}; }

Color ColorGradient::Evaluate(float time) const {
  const Vector4 value = keys.At(time, Vector4(1));
  return {value.x, value.y, value.z, value.w};
}

}  // namespace Engine
