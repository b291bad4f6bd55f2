#pragma once

#include "platform/base/enum_names.h"

namespace VorelUI {

enum class ScrollDirectionEnum { Vertical, Horizontal };
ENUM_NAMES(ScrollDirectionEnum, "VorelUI.VorelScroller.VorelScroller.ScrollDirectionEnum", Vertical, Horizontal);

/// The start edge or the end edge of a cell.
enum class CellViewPositionEnum { Before, After };
ENUM_NAMES(CellViewPositionEnum, "VorelUI.VorelScroller.VorelScroller.CellViewPositionEnum", Before, After);

enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
ENUM_NAMES(ScrollbarVisibilityEnum, "VorelUI.VorelScroller.VorelScroller.ScrollbarVisibilityEnum", OnlyIfNeeded, Always,
           Never);

/// Which of an item's cells a looping list jumps to: the nearest, the one in the first set or the one in the third.
enum class LoopJumpDirectionEnum { Closest, Up, Down };
ENUM_NAMES(LoopJumpDirectionEnum, "VorelUI.VorelScroller.VorelScroller.LoopJumpDirectionEnum", Closest, Up, Down);

/// The end at which a view joins those that are shown.
enum class ListPositionEnum { First, Last };

enum class HorizontalAlign { Left, Center, Right };
ENUM_NAMES(HorizontalAlign, "VorelUI.VorelScroller.VorelScroller.HorizontalAlign", Left, Center, Right);

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, "VorelUI.VorelScroller.VorelScroller.VerticalAlign", Top, Middle, Bottom);

/// The list's names for the curves of `Engine::Easing`, which has the same numbers.
// clang-format off
enum class TweenType {
  immediate, linear, spring,
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
};
// clang-format on
ENUM_NAMES(TweenType, "VorelUI.VorelScroller.VorelScroller.TweenType", immediate, linear, spring, easeInQuad,
           easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart, easeOutQuart,
           easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine, easeInOutSine,
           easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, easeInBounce, easeOutBounce,
           easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic);

}  // namespace VorelUI
