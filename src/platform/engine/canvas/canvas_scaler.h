#pragma once

#include "platform/base/enum_names.h"
#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// Decides how many pixels a unit of the root canvas on its object covers.
class CanvasScaler : public Component {
  OBJECT(Component, "Engine.UI.CanvasScaler");

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  /// For a screen of another shape than the reference. With `Expand` the canvas is never smaller than the reference,
  /// and with `Shrink` never larger.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  static constexpr float kDefaultPixelsPerUnit = 100;

  static void Describe(Fields<CanvasScaler>& fields);

  /// Always a positive number.
  float ScaleFor(Vector2 screenSize) const;

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  /// For `ConstantPixelSize`.
  float scaleFactor = 1;
  Vector2 referenceResolution{1334, 750};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  /// From 0, the reference width fills the screen, to 1, its height does.
  float matchWidthOrHeight = 0;
  /// A sprite with so many pixels per unit shows one pixel in each unit of the canvas.
  float referencePixelsPerUnit = kDefaultPixelsPerUnit;
};

ENUM_NAMES(CanvasScaler::ScaleMode, "Engine.UI.CanvasScaler.ScaleMode", ConstantPixelSize, ScaleWithScreenSize);
ENUM_NAMES(CanvasScaler::ScreenMatchMode, "Engine.UI.CanvasScaler.ScreenMatchMode", MatchWidthOrHeight, Expand, Shrink);

}  // namespace Engine
