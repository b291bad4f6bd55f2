#pragma once

#include <optional>

#include "platform/engine/input/listeners.h"
#include "platform/engine/widgets/selectable.h"

namespace Engine {

/// What sliders and scrollbars share: a value that a finger sets by moving a handle along the handle's parent.
class Track : public Selectable, public DragHandler {
  OBJECT(Selectable, "Engine.UI.Track");

  /// The way in which the value grows.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(Fields<Track>& fields);

  float Value() const { return m_value; }
  /// The value is brought into range first. A non-number is ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  Direction GetDirection() const { return m_direction; }
  void SetDirection(Direction direction);
  /// The widget sets its anchors; its size delta is the author's.
  Handle<LayoutRect> HandleRect() const { return m_handle; }
  void SetHandleRect(Handle<LayoutRect> handle);

  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }

  const Ref<Events::FloatEvent> onValueChanged = New<Events::FloatEvent>();

 protected:
  virtual float InRange(float value) const = 0;
  /// Places the handle, and whatever else shows the value.
  virtual void Show() = 0;

  /// Where the pointer is along the parent of `part`: 0 at the start and 1 at the end.
  std::optional<float> PlaceOf(const PointerEvent& event, const LayoutRect& part) const;
  bool IsOnHandle(const PointerEvent& event) const;
  /// Anchors `part` to that stretch of its parent.
  void Span(LayoutRect& part, float from, float to) const;

  void OnAttach() override { LayoutRect::Of(*this); }
  void OnDestroy() override { onValueChanged->RemoveAllListeners(); }

 private:
  int Axis() const { return m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom; }
  bool IsReversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

  float m_value = 0;
  Direction m_direction = Direction::LeftToRight;
  Handle<LayoutRect> m_handle;
};

ENUM_NAMES(Track::Direction, "Engine.UI.Direction", LeftToRight, RightToLeft, BottomToTop, TopToBottom);

}  // namespace Engine
