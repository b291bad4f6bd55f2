#pragma once

#include <vector>

#include "platform/engine/input/pointer_event.h"

namespace Engine {

/// Turns what one pointer does between its press and its release into the events of handlers.h.
class Gesture {
 public:
  /// Finds what is under the pointer, and tells nobody yet.
  Gesture(int pointerId, Vector2 position);

  PointerEvent& Event() const { return *m_event; }

  void Press();
  void Move(Vector2 position, float dragThreshold);
  void Release();
  /// Ends it like a release, but without a click or a drop.
  void Cancel();

 private:
  void Aim();
  /// Leaves and enters objects until `object` and those above it are the ones entered.
  void Hover(SceneObject* object);
  void BeginDrag();
  void LetGoOfPressed();
  void Finish();

  Ref<PointerEvent> m_event = New<PointerEvent>();
  /// The object that a release would click.
  Handle<SceneObject> m_clickable;
  /// Innermost first.
  std::vector<Handle<SceneObject>> m_entered;
};

}  // namespace Engine
