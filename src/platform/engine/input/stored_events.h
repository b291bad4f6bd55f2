#pragma once

#include "platform/engine/input/listeners.h"
#include "platform/engine/scene/fields.h"

namespace Engine::Events {

/// Makes an event a stored field, whose value is its messages: `[{"target": "../Bot", "name": "Open"}]`.
template <class T>
void AddStored(Fields<T>& fields, std::string_view name, Ref<Event> T::*event) {
  fields.Add(
      name, [event](const T& owner) { return owner.*event ? (owner.*event)->messages : std::vector<Message>(); },
      [event](T& owner, std::vector<Message> messages) { (owner.*event)->messages = std::move(messages); });
}

}  // namespace Engine::Events
