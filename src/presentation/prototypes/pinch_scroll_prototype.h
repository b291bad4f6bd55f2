#pragma once

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/widgets/scroll_view.h"

/// For development scenes: a scroll view whose content two fingers scale around the middle of the viewport.
/// Games use `Zarn.GestureScrollRect`.
class PinchScrollPrototype : public Engine::ScrollView {
  OBJECT(ScrollView, "PinchScrollPrototype");

  static void Describe(Engine::Fields<PinchScrollPrototype>& fields);

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

  /// The pixels by which the fingers' distance may change without scaling.
  float errorDistance = 10;
  /// With every movement of a plain drag, and at the end of any.
  Action OnDragBegin, OnDragEnd;

  /// Stored, but not applied.
  float MaxScale = 0, MinScale = 0, MaxShowScale = 0, MinShowScale = 0;
  Engine::RenderMode renderMode = Engine::RenderMode::ScreenOverlay;
  /// Stored, but never raised.
  Action OnScrollToCenter, OnPositionChange, OnScaleChange;
  Callback<void(float, float)> OnClick;

 private:
  struct Pinch {
    float distance;
    float scale;
    /// The content's, to go back to.
    Vector2 pivot;
  };

  void ScaleAroundCenter(float scale);
  void EndPinch();

  std::optional<Pinch> m_pinch;
};
