#pragma once

#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// While one is enabled, the pointers' input reaches interface objects as the events of handlers.h, before any update
/// of the frame. When the last is disabled, the gestures under way are cancelled.
class EventSystem : public Component {
  OBJECT(Component, "Engine.Events.EventSystem");

  static void Describe(Fields<EventSystem>& fields);

  /// The one that was enabled first; null when none is.
  static EventSystem* Current();

  /// The object that has the focus: a press gives it to the nearest `SelectHandler`, or to nobody.
  static SceneObject* Selected();
  static void Select(SceneObject* object);

  /// Whether any pointer that is down is over an interface object.
  static bool IsPointerOverObject();

  /// Pixels that a pointer moves before its press becomes a drag.
  float dragThreshold = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
