#pragma once

#include "platform/engine/input/pointer_event.h"

// A component receives pointer events by deriving from these. An event goes to the nearest object, from the one under
// the pointer upwards, that has an enabled component with the interface, and there to every such component.
//
// A component that is disabled in the middle of a gesture hears no more of it, so it resets itself in `OnDisable`.

namespace Engine {

class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent&) {}
  /// At the release, wherever that is, or as soon as another object takes the gesture as a drag.
  virtual void OnPointerUp(PointerEvent&) {}
};

class ClickHandler {
 public:
  /// Pressed and released on the same object, with no drag of another object between. Comes after `OnPointerUp`.
  virtual void OnPointerClick(PointerEvent&) = 0;
};

/// These go to the object under the pointer and to all above it. A press enters and a release leaves.
class HoverHandler {
 public:
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
};

class DragHandler {
 public:
  /// At the press.
  virtual void OnInitializePotentialDrag(PointerEvent&) {}
  /// Once the pointer has moved by the drag threshold.
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) = 0;
  /// After the click or the drop.
  virtual void OnEndDrag(PointerEvent&) {}
};

class DropHandler {
 public:
  /// A drag was released over the object.
  virtual void OnDrop(PointerEvent&) = 0;
};

class ScrollHandler {
 public:
  virtual void OnScroll(PointerEvent&) = 0;
};

/// See `EventSystem::Select`.
class SelectHandler {
 public:
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace Engine
