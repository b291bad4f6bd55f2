/*
 * Turns a view's size in pixels into the scale factor of a root canvas, by comparing it with the
 * reference resolution or by taking a fixed factor.
 */
#include "platform/engine/canvas/canvas_scaler.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Add("scaleMode", &CanvasScaler::scaleMode)
      .Add("scaleFactor", &CanvasScaler::scaleFactor)
      .Add("referenceResolution", &CanvasScaler::referenceResolution)
      .Add("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  const float wide = DivideOr(screenSize.x, referenceResolution.x, 1);
  const float high = DivideOr(screenSize.y, referenceResolution.y, 1);
  const float match = Clamp01(matchWidthOrHeight);
  // The geometric mean, so that twice as wide and half as high come out even.
  float scale = std::pow(wide, 1 - match) * std::pow(high, match);
  // For 2668 by 750 against 1334 by 750 the ratios are 2 and 1: `Expand` takes 1 and `Shrink` 2.
  if (screenMatchMode == ScreenMatchMode::Expand) scale = std::min(wide, high);
  if (screenMatchMode == ScreenMatchMode::Shrink) scale = std::max(wide, high);
  if (scaleMode == ScaleMode::ConstantPixelSize) scale = scaleFactor;
  // Zero, negative, infinite and NaN results become 1, because Canvas::Fit() divides by the scale.
  return std::isnormal(scale) && scale > 0 ? scale : 1;
}

}  // namespace Engine
