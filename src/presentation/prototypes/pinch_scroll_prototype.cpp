/*
 * Turns drag events into either plain scrolling or a pinch, by the number of touches. While
 * `m_pinch` is set, scaling moves the content's pivot to the middle of the view; `EndPinch` puts
 * the old pivot back without moving the content. The base class sees only the drags of a single
 * finger, so a pinch that ends in a drag has to begin that drag anew.
 */
#include "presentation/prototypes/pinch_scroll_prototype.h"

#include "platform/base/log.h"
#include "platform/engine/device/input.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(PinchScrollPrototype);

void PinchScrollPrototype::Describe(Fields<PinchScrollPrototype>& fields) {
  fields.Add("m_errorDistance", &PinchScrollPrototype::errorDistance)
      .Add("MaxScale", &PinchScrollPrototype::MaxScale)
      .Add("MinScale", &PinchScrollPrototype::MinScale)
      .Add("MaxShowScale", &PinchScrollPrototype::MaxShowScale)
      .Add("MinShowScale", &PinchScrollPrototype::MinShowScale)
      .Add("RenderMode", &PinchScrollPrototype::renderMode);
}

void PinchScrollPrototype::OnBeginDrag(PointerEvent& event) {
  if (!m_pinch && Input::Get().Touches().size() < 2) Base::OnBeginDrag(event);
}

void PinchScrollPrototype::OnDrag(PointerEvent& event) {
  const std::vector<Touch>& touches = Input::Get().Touches();
  if (touches.size() >= 2) {
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // The first event with two fingers fixes the distance, scale and pivot that all later ones are
    // measured against.
    if (!m_pinch) m_pinch = {distance, content->LocalScale().x, content->Pivot()};
    // The change in ratio is added to the starting scale, not multiplied. From scale 2, fingers
    // going from 200 to 300 pixels apart give 2 + 1.5 - 1 = 2.5.
    if (std::abs(distance - m_pinch->distance) > errorDistance)
      ScaleAroundCenter(m_pinch->scale + DivideOr(distance, m_pinch->distance, 1) - 1);
  } else if (m_pinch) {
    EndPinch();
    Base::OnBeginDrag(event);
    Log::Info("OnDrag no need pinch");
  } else {
    Base::OnDrag(event);
    OnDragBegin();
  }
}

void PinchScrollPrototype::OnEndDrag(PointerEvent& event) {
  // The finger that is being lifted still counts, so the other one is down.
  if (m_pinch && Input::Get().Touches().size() == 2) return Log::Info("OnEndDrag 167");
  if (m_pinch) EndPinch();
  Base::OnEndDrag(event);
  Log::Info("OnEndDrag 179");
  OnDragEnd();
}

void PinchScrollPrototype::ScaleAroundCenter(float scale) {
  const LayoutRect& view = ViewRect();
  const Vector2 center = view.GetRect().Center();
  const Vector2 inContent = content->InverseTransformPoint(view.TransformPoint({center, 0}));
  const Vector2 size = content->Size();
  // Moves the pivot to the content's point in the middle of the view, so that scaling keeps that
  // point still. A point 250 to the right of pivot 0.5 in a content 1000 wide gives 0.75.
  content->SetPivot(content->Pivot() + Vector2(DivideOr(inContent.x, size.x, 0), DivideOr(inContent.y, size.y, 0)));
  content->SetLocalPosition({center, 0});
  content->SetLocalScale(Vector3(scale));
}

void PinchScrollPrototype::EndPinch() {
  const Vector2 pivot = std::exchange(m_pinch, std::nullopt)->pivot;
  // Makes up for the pivot's move. Going back from 0.75 to 0.5 at width 1000 and scale 2 shifts
  // the position by -500. It uses the current pivot, so it must come before `SetPivot`.
  const Vector2 shift = content->LocalScale().x * (pivot - content->Pivot()) * content->Size();
  const Vector3 position = content->LocalPosition() + Vector3(shift, 0);
  content->SetPivot(pivot);
  content->SetLocalPosition(position);
}
