#pragma once

#include "platform/base/log.h"
#include "platform/engine/input/handlers.h"

namespace Engine {

/// The component as a `Handler` that is ready for events, or null.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object from `start` upwards that has an enabled `Handler`; null when there is none.
template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
  for (SceneObject* object = start; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (AsHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

/// Gives an event to each enabled handler on one object, and tells whether there was any. A handler's failure is
/// logged.
///
///     Dispatch(object, &ClickHandler::OnPointerClick, event);
template <class Handler, class... Event>
bool Dispatch(SceneObject* object, void (Handler::*receive)(Event&...), Event&... event) {
  if (!object) return false;
  bool handled = false;
  for (Component* component : object->GetComponents<Component>()) {
    if (Handler* handler = AsHandler<Handler>(*component)) {
      handled = true;
      Log::Guard([&] { (handler->*receive)(event...); });
    }
  }
  return handled;
}

}  // namespace Engine
