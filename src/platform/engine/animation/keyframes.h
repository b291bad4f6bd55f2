#pragma once

#include <optional>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/animation/easing.h"

namespace Engine {

/// One to four numbers that change over time: what curves, gradients, clips, skeletons and puppets are all made of.
///
/// Written as keys in order of time, `[[0, 1], [0.5, 2, "OutBack"], [1, 0]]`. A value is a number, a flag, an array of
/// numbers or a "#colour". A key's third element tells how it leads to the next: an easing, or "Hold".
class Keyframes {
 public:
  struct Key {
    float time;
    Vector4 value;
    /// Without one, the value stays until the next key.
    std::optional<Easing> easing = Easing::Linear;
  };

  Keyframes() = default;
  /// A failure when the keys are out of order.
  Keyframes(std::vector<Key> keys, int numberCount);
  static Keyframes FromJson(const Json& json);
  /// A failure too unless each value has that many numbers.
  static Keyframes FromJson(const Json& json, int numberCount);

  bool IsEmpty() const { return m_keys.empty(); }
  /// How many of a value's four numbers were given.
  int NumberCount() const { return m_numberCount; }
  float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

  /// The first and last values hold beyond the ends. Without keys, `fallback`.
  Vector4 At(float time, Vector4 fallback = Vector4(0)) const;

 private:
  std::vector<Key> m_keys;
  int m_numberCount = 0;
};

/// A number over time, as a stored field. Without keys it is 0.
struct AnimationCurve {
  static AnimationCurve FromJson(const Json& json);
  float Evaluate(float time) const { return keys.At(time).x; }

  Keyframes keys;
};

/// A colour over time, as a stored field. Without keys it is white.
struct ColorGradient {
  static ColorGradient FromJson(const Json& json);
  Color Evaluate(float time) const;

  Keyframes keys;
};

}  // namespace Engine
