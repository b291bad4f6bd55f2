#include "platform/packages/server_client/wire_value.h"

#include <utility>

#include "platform/base/failure.h"
#include "platform/base/held_bytes.h"

namespace Wire {
namespace {

Container* Nested(const Value& value) {
  if (const auto* object = std::get_if<Ref<WireObject>>(&value)) return object->Get();
  if (const auto* array = std::get_if<Ref<WireArray>>(&value)) return array->Get();
  return nullptr;
}

/// What the value keeps outside itself, less any container nested in it, which weighs for itself.
std::size_t OwnBytes(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::size_t {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<T, Text>) {
          return HeldBytesOf(held.text);
        } else {
          return HeldBytesOf(held);
        }
      },
      value);
}

void CheckString(std::string_view text, std::string_view role) {
  if (text.size() > kMaxStringSize) {
    Fail("a {} of {} bytes is too long for the wire: the limit is {}", role, text.size(), kMaxStringSize);
  }
}

}  // namespace

std::string_view TypeName(const Value& value) {
  static constexpr std::string_view kNames[] = {
      "null",        "bool",      "int",        "long",        "double",       "string",      "text",
      "object",      "array",     "byte",       "short",       "float",        "byte_array",  "bool_array",
      "short_array", "int_array", "long_array", "float_array", "double_array", "string_array"};
  static_assert(std::size(kNames) == std::variant_size_v<Value>);
  return kNames[value.index()];
}

void ValueBudget::Spend(std::size_t count) {
  if (count > m_left) Fail("a message has more than {} values", kMaxValues);
  m_left -= count;
}

void Container::Admit(Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    CheckString(*text, "string");
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    for (const std::string& element : *texts) CheckString(element, "string");
  } else if (Container* nested = Nested(value)) {
    nested->Lower(m_level + 1, *this);
  } else if (std::holds_alternative<Ref<WireObject>>(value) || std::holds_alternative<Ref<WireArray>>(value)) {
    value = {};
  }
}

std::size_t Container::HeldBytes() const {
  // Each walk has a number of its own, so that no container has to be unmarked afterwards.
  static std::uint64_t walks = 0;
  m_walk = ++walks;
  return Weigh(m_walk);
}

// A child that several hold counts once, and is walked once: a walk by paths would double with each level.
std::size_t Container::Weigh(std::uint64_t walk) const {
  std::size_t bytes = OwnBytes();
  for (const Value& value : m_values) {
    const Container* nested = Nested(value);
    if (!nested || std::exchange(nested->m_walk, walk) == walk) continue;
    bytes += sizeof(*nested) + nested->Weigh(walk);
  }
  return bytes;
}

std::size_t Container::OwnBytes() const {
  std::size_t bytes = m_values.capacity() * sizeof(Value);
  for (const Value& value : m_values) bytes += Wire::OwnBytes(value);
  return bytes;
}

void Container::Place(Value& place, Value value) {
  const std::size_t before = Wire::OwnBytes(place);
  place = std::move(value);
  const std::size_t after = Wire::OwnBytes(place);
  if (after > before) Grew(after - before);
}

void Container::PlaceLast(Value value) {
  const std::size_t room = m_values.capacity();
  const std::size_t bytes = Wire::OwnBytes(value);
  m_values.push_back(std::move(value));
  Grew((m_values.capacity() - room) * sizeof(Value) + bytes);
}

void Container::Lower(int level, const Container& holder) {
  if (this == &holder) Fail("a wire object or array cannot contain itself");
  if (level <= m_level) return;
  if (level > kMaxDepth) Fail("a message is nested more than {} levels deep", kMaxDepth);
  for (const Value& value : m_values) {
    if (Container* nested = Nested(value)) nested->Lower(level + 1, holder);
  }
  m_level = level;
}

Ref<WireObject> WireObject::NewEnvelope() {
  const auto envelope = New<WireObject>();
  envelope->m_level = 0;
  return envelope;
}

const Value* WireObject::Find(std::string_view key) const {
  for (std::size_t i = m_keys.size(); i-- > 0;) {
    if (m_keys[i] == key) return &m_values[i];
  }
  return nullptr;
}

void WireObject::Put(std::string_view key, Value value) {
  const Value* present = Find(key);
  if (!present) return Append(key, std::move(value));
  Admit(value);
  Place(m_values[present - m_values.data()], std::move(value));
}

void WireObject::Append(std::string_view key, Value value) {
  CheckString(key, "key");
  Admit(value);
  const std::size_t room = m_keys.capacity();
  m_keys.emplace_back(key);
  Grew((m_keys.capacity() - room) * sizeof(std::string) + HeldBytesOf(m_keys.back()));
  PlaceLast(std::move(value));
}

std::size_t WireObject::OwnBytes() const { return Container::OwnBytes() + HeldBytesOf(m_keys); }

void WireObject::Reserve(std::size_t count) {
  m_keys.reserve(count);
  m_values.reserve(count);
}

void WireArray::Add(Value value) {
  Admit(value);
  PlaceLast(std::move(value));
}

}  // namespace Wire
