/*
 * Converts between a value within two limits and a share from 0 to 1. Pointer places become shares
 * and then values, while Show lays out the handle and the fill from the share. A changed limit or
 * rounding rule sets the present value again to bring it into range.
 */
#include "platform/engine/widgets/slider.h"

#include "platform/base/failure.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/widgets/image.h"

namespace Engine {

STORED_TYPE(Slider);

void Slider::Describe(Fields<Slider>& fields) {
  fields.Add("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Add("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Add("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Add("value", &Slider::Value, &Slider::SetValueWithoutNotify)
      .Add("fillRect", &Slider::FillRect, &Slider::SetFillRect);
}

void Slider::SetLimit(float& member, float limit) {
  if (!std::isfinite(limit)) Fail("a limit of the slider \"{}\" cannot be {}", Name(), limit);
  member = limit;
  SetValue(Value());
}

void Slider::SetWholeNumbers(bool whole) {
  m_wholeNumbers = whole;
  SetValue(Value());
}

// From 10 to 20, a value of 15 gives 0.5; equal limits give 0.
float Slider::NormalizedValue() const { return Clamp01(DivideOr(Value() - m_min, m_max - m_min, 0)); }

void Slider::SetFillRect(Handle<LayoutRect> fill) {
  m_fill = std::move(fill);
  Show();
}

// The lower limit wins while the two cross, as they do when a script moves both upwards one after the other.
float Slider::InRange(float value) const {
  // With limits of 8 and 5, a value of 6 is first lowered to 5 and then raised to 8.
  return std::max(m_min, std::min(m_wholeNumbers ? std::round(value) : value, m_max));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (const auto handle = HandleRect()) Span(*handle, share, share);
  if (!m_fill) return;
  auto* image = m_fill->GetSceneObject().GetComponent<Image>();
  const bool filled = image && image->GetKind() == Image::Kind::Filled;
  if (filled) image->SetFillAmount(share);
  // A filled image already shows only its share; shortening its rect too would count the share
  // twice, so that a half would look like a quarter.
  Span(*m_fill, 0, filled ? 1 : share);
}

std::optional<float> Slider::PlaceOf(const PointerEvent& event) const {
  const auto part = HandleRect() ? HandleRect() : m_fill;
  return part ? Track::PlaceOf(event, *part) : std::nullopt;
}

void Slider::OnPointerDown(PointerEvent& event) {
  Track::OnPointerDown(event);
  const auto place = PlaceOf(event);
  const bool gripped = place && IsOnHandle(event);
  // Taken at 0.53 while the share is 0.5, the handle keeps a grip of 0.03, and a drag to 0.63
  // gives 0.6. A press elsewhere has no grip and moves the value at once.
  m_grip = gripped ? *place - NormalizedValue() : 0;
  if (!gripped) OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  const auto place = PlaceOf(event);
  if (place && IsOperable()) SetNormalizedValue(*place - m_grip);
}

}  // namespace Engine
