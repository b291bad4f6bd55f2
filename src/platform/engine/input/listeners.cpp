/*
 * Describes a message's stored fields and sends it to its target.
 */
#include "platform/engine/input/listeners.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"

namespace Engine::Events {

void Message::Describe(Fields<Message>& fields) {
  fields.Add("target", &Message::target).Add("name", &Message::name).Add("text", &Message::text);
}

// A missing target is passed over silently; one without a receiver logs a warning.
void Message::Send() const {
  if (target && !target->SendMessage(name, text))
    Log::Warning("\"{}\" has no receiver for the message \"{}\"", target->Name(), name);
}

}  // namespace Engine::Events
