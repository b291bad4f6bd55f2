#pragma once

#include "platform/base/numbers.h"
#include "platform/engine/widgets/track.h"

namespace Engine {

/// A value between two limits, shown by a handle, a fill or both. Locked and without a handle it is a progress bar.
class Slider : public Track {
  OBJECT(Track, "Engine.UI.Slider");

  static void Describe(Fields<Slider>& fields);

  /// Changing one of these three brings the value into the new range. A limit must be a finite number.
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  bool WholeNumbers() const { return m_wholeNumbers; }
  void SetMinValue(float limit) { SetLimit(m_min, limit); }
  void SetMaxValue(float limit) { SetLimit(m_max, limit); }
  void SetWholeNumbers(bool whole);

  /// 0 at the lower limit and 1 at the upper.
  float NormalizedValue() const;
  void SetNormalizedValue(float share) { SetValue(std::lerp(m_min, m_max, Clamp01(share))); }

  /// Stretched over its parent up to the value; a filled image on it gets its fill amount set instead.
  Handle<LayoutRect> FillRect() const { return m_fill; }
  void SetFillRect(Handle<LayoutRect> fill);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnFieldsChanged() override { Show(); }

 private:
  float InRange(float value) const override;
  void Show() override;
  void SetLimit(float& member, float limit);
  std::optional<float> PlaceOf(const PointerEvent& event) const;

  float m_min = 0;
  float m_max = 1;
  bool m_wholeNumbers = false;
  Handle<LayoutRect> m_fill;
  /// How far from its middle the handle was taken, so that it does not jump.
  float m_grip = 0;
};

}  // namespace Engine
