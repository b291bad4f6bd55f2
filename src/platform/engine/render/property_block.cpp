/*
 * Keeps shader values in a small list that is searched from the front by name; setting a name
 * again overwrites its entry in place.
 */
#include "platform/engine/render/property_block.h"

#include <algorithm>

#include "platform/base/held_bytes.h"

namespace Engine {

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_values, name, &Value::name);
  return found == m_values.end() ? nullptr : &*found;
}

PropertyBlock::Value& PropertyBlock::Entry(std::string_view name) {
  const auto found = std::ranges::find(m_values, name, &Value::name);
  if (found != m_values.end()) return *found;
  // Growth is reported as the change in capacity: from 4 to 8 entries that is four `Value`s,
  // though one is added, plus the name's own bytes.
  const std::size_t room = m_values.capacity();
  Value& added = m_values.emplace_back(Value{std::string(name)});
  Added((m_values.capacity() - room) * sizeof(Value) + HeldBytesOf(added.name));
  return added;
}

std::size_t PropertyBlock::ValueBytes() const {
  std::size_t bytes = m_values.capacity() * sizeof(Value);
  for (const Value& value : m_values) bytes += HeldBytesOf(value.name);
  return bytes;
}

}  // namespace Engine
