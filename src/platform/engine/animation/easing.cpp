/*
 * Maps progress from 0 to 1 onto an easing curve. `Ease` handles the special curves itself and
 * derives the others from a table of "in" functions, three forms to a family.
 */
#include "platform/engine/animation/easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "platform/base/numbers.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float Spring(float t) {
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75,
// and the second falls to 0.75 before it is back at 1.
float Rebound(float t) {
  const auto arc = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// Dips below zero first: with an overshoot of 1.70158, t = 0.5 gives about -0.088.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t) {
  // The formula gives about -0.0005 at 0, so the ends are returned exactly.
  if (t == 0 || t == 1) return t;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

/// The "in" form of each family, in the enumeration's order. The other two forms are made from it by mirroring.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - Rebound(1 - t); },
    [](float t) { return Back(t, kOvershoot); },
    Elastic,
};

// For t * t, 0.25 gives 0.125 and 0.75 gives 0.875.
float InThenOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Ease(Easing easing, float t) {
  // Only the input is clamped; curves such as `Back` may still leave the range.
  t = Clamp01(t);
  switch (easing) {
    case Easing::Immediate: return 1;
    case Easing::Linear: return t;
    case Easing::Spring: return Spring(t);
    // Each half covers half the way, so it needs more overshoot to look the same.
    case Easing::InOutBack: return InThenOut([](float half) { return Back(half, kOvershoot * 1.525f); }, t);
    default: break;
  }
  // Number 4, for example, is family 1 (4 / 3) in form 1 (4 % 3): the mirrored cube. The index is
  // checked before the division, which would round -1 to family 0.
  const int number = static_cast<int>(easing) - static_cast<int>(Easing::InQuad);
  const auto in = kFamilies[CheckIndex(number, std::size(kFamilies) * 3) / 3];
  if (number % 3 == 0) return in(t);
  return number % 3 == 1 ? 1 - in(1 - t) : InThenOut(in, t);
}

}  // namespace Engine
