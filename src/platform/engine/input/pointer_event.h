#pragma once

#include "platform/engine/scene/scene_object.h"

namespace Engine {

class Camera;

/// One pointer from its press to its release. Every handler of the gesture gets the same object, which the event system
/// keeps current, so a handler may hold on to it. Positions are screen pixels from the lower left corner.
class PointerEvent : public Object {
  OBJECT(Object, "Engine.Events.PointerEvent");

  int pointerId = 0;
  Vector2 position{0};
  /// The movement since the pointer's last event.
  Vector2 delta{0};
  Vector2 pressPosition{0};
  /// Notches of the wheel; up and right are positive.
  Vector2 scrollDelta{0};

  /// The frontmost object under the pointer, and the camera that shows it (none on an overlay canvas).
  Handle<SceneObject> hitObject;
  Handle<Camera> hitCamera;
  /// The camera that showed the object first pressed: the one with which to convert the positions of a drag.
  Handle<Camera> pressCamera;

  /// The object that took the press and will get the release.
  Handle<SceneObject> pressedObject;
  /// The object that takes the drag; it is known from the press on, before `dragging` is set.
  Handle<SceneObject> draggedObject;
  bool dragging = false;
  /// Clear it in `OnInitializePotentialDrag` to have the drag begin with the slightest movement.
  bool useDragThreshold = true;
  /// The gesture ends without a release, as when the window loses the focus.
  bool cancelled = false;
};

}  // namespace Engine
