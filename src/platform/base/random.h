#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

/// A source of chance for effects, not for secrets. The same seed gives the same numbers on every machine.
/// `Engine::Service<Random>()` is the one that the application shares.
class Random {
 public:
  void Seed(std::uint32_t seed) { m_generator.seed(seed); }

  /// From 0 up to, but never, 1.
  float Value() { return static_cast<float>(m_generator() >> 8) * 0x1p-24f; }
  float Between(float from, float to) { return std::lerp(from, to, Value()); }
  /// `middle` itself, at no cost, when there is no variance.
  float Around(float middle, float variance) { return variance == 0 ? middle : middle + variance * (2 * Value() - 1); }
  /// From `least` up to, but not, `end`; `least` when there is no such number.
  int Integer(int least, int end) {
    const std::int64_t choices = std::max<std::int64_t>(std::int64_t{end} - least, 1);
    return static_cast<int>(least + static_cast<std::int64_t>(m_generator()) % choices);
  }

 private:
  std::mt19937 m_generator{std::random_device()()};
};
