#pragma once

#include "platform/base/held_bytes.h"
#include "platform/engine/scene/actions.h"

namespace Engine::Events {

/// A listener that a template can hold: it sends a message to the components of an object, while that exists.
struct Message {
  static void Describe(Fields<Message>& fields);
  void Send() const;

  Handle<SceneObject> target;
  std::string name;
  std::string text;
};

/// The listeners of something that happens to a widget, such as `button.onClick`.
/// A listener that is added or removed during `Invoke` counts from the next one.
template <class Listener, KindName Name>
class Listeners : public Object {
  OBJECT(Object, Name.text);

  void AddListener(const Listener& listener) {
    const GrowthWatch growth(*this);
    m_listeners += listener;
  }
  void RemoveListener(const Listener& listener) { m_listeners -= listener; }
  void RemoveAllListeners() { m_listeners = nullptr; }

  template <class... Args>
  void Invoke(const Args&... args) const {
    // A message may cause whoever holds this event to drop it.
    const Listener listeners = m_listeners;
    for (const Message& message : std::vector(messages)) message.Send();
    listeners(args...);
  }

  /// Each listener and its place; its script function is the interpreter's.
  std::size_t HeldBytes() const override {
    return m_listeners.List().Entries().size() * (sizeof(Ref<CallbackEntry>) + kEntryBytes) + HeldBytesOf(messages);
  }

  /// Sent before the listeners are called, and not removed with them. See `AddStored`.
  std::vector<Message> messages;

 private:
  /// About what the entry of one listener takes with its allocation: the entry that a script function is adapted to
  /// keeps the adapter and the name of its kind.
  static constexpr std::size_t kEntryBytes = sizeof(CallbackEntry) + 48;

  Listener m_listeners;
};

using Event = Listeners<Action, "Engine.Events.Event">;
using BoolEvent = Listeners<BoolAction, "Engine.Events.Event_bool">;
using FloatEvent = Listeners<FloatAction, "Engine.Events.Event_float">;
using StringEvent = Listeners<StringAction, "Engine.Events.Event_string">;
using Vector2Event = Listeners<Vector2Action, "Engine.Events.Event_Vector2">;

}  // namespace Engine::Events
