#pragma once

#include "platform/base/enum_names.h"

namespace Engine {

/// The ways in which a motion can gather and lose speed. The numbers are fixed: the list scroller's `TweenType` has the
/// same.
// clang-format off
enum class Easing {
  Immediate, Linear, Spring,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
};
// clang-format on
ENUM_NAMES(Easing, "Engine.Easing", Immediate, Linear, Spring, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic);

/// The share of the way that is done when the share `t` of the time has passed; `t` is held to 0 to 1.
/// Some curves overshoot, and the exponential ones miss their ends by a thousandth: finish on the end value itself.
float Ease(Easing easing, float t);

}  // namespace Engine
