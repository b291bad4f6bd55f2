#pragma once

#include "platform/base/numbers.h"
#include "platform/engine/widgets/track.h"

namespace Engine {

/// A value from 0 to 1 with a handle that has a length. A press beside the handle moves it by that length.
/// Beside a scroll view, a vertical one runs `BottomToTop`.
class Scrollbar : public Track {
  OBJECT(Track, "Engine.UI.Scrollbar");

  static void Describe(Fields<Scrollbar>& fields);

  /// The handle's share of the whole length.
  float Size() const { return m_size; }
  void SetSize(float size);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  float InRange(float value) const override { return Clamp01(value); }
  void Show() override;
  float HandleStart() const { return Value() * (1 - m_size); }
  void MoveHandleTo(float start) { SetValue(DivideOr(start, 1 - m_size, Value())); }

  float m_size = 0.2f;
  /// How far from its start the finger holds the handle.
  float m_grip = 0;
};

}  // namespace Engine
