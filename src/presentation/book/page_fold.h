#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/geometry.h"

enum class FlipMode {
  RightToLeft,  ///< Forward.
  LeftToRight,  ///< Backward.
};
ENUM_NAMES(FlipMode, "FlipMode", RightToLeft, LeftToRight);

/// How a sheet folds when its lower outer corner is pulled to a point. The origin is the middle of the open book.
struct PageFold {
  PageFold(Vector2 bookSize, FlipMode mode, Vector2 pulledTo);

  /// As near to the point as the corner can get without tearing the sheet from the gutter.
  Vector2 corner;
  /// Where the fold meets the book's lower edge.
  Vector2 foot;
  /// How far the fold leans from the upright, in degrees.
  float clipAngle;
  /// How far the side that comes into view is turned from lying flat, in degrees.
  float sheetAngle;
};
