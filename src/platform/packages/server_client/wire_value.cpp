#include "platform/packages/server_client/wire_value.h"

#include "platform/base/failure.h"

namespace Wire {
namespace {

Container* Nested(const Value& value) {
  if (const auto* object = std::get_if<Ref<WireObject>>(&value)) return object->Get();
  if (const auto* array = std::get_if<Ref<WireArray>>(&value)) return array->Get();
  return nullptr;
}

/// A short text lies inside the string itself, which its holder already counts.
std::size_t HeldBytes(const std::string& text) {
  static const std::size_t inside = std::string().capacity();
  return text.capacity() > inside ? text.capacity() : 0;
}

template <class T>
std::size_t HeldBytes(const std::vector<T>& values) {
  if constexpr (std::same_as<T, bool>) {
    return values.capacity() / 8;
  } else {
    std::size_t bytes = values.capacity() * sizeof(T);
    if constexpr (std::same_as<T, std::string>) {
      for (const std::string& text : values) bytes += HeldBytes(text);
    }
    return bytes;
  }
}

std::size_t HeldBytes(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::size_t {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<T, std::string>) {
          return HeldBytes(held);
        } else if constexpr (std::same_as<T, Text>) {
          return HeldBytes(held.text);
        } else if constexpr (std::same_as<T, Ref<WireObject>> || std::same_as<T, Ref<WireArray>>) {
          return held ? sizeof(*held) + held->HeldBytes() : 0;
        } else if constexpr (requires { held.capacity(); }) {
          return HeldBytes(held);
        } else {
          return 0;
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
  std::size_t bytes = m_values.capacity() * sizeof(Value);
  for (const Value& value : m_values) bytes += Wire::HeldBytes(value);
  return bytes;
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
  m_values[present - m_values.data()] = std::move(value);
}

void WireObject::Append(std::string_view key, Value value) {
  CheckString(key, "key");
  Admit(value);
  m_keys.emplace_back(key);
  m_values.push_back(std::move(value));
}

std::size_t WireObject::HeldBytes() const { return Container::HeldBytes() + Wire::HeldBytes(m_keys); }

void WireObject::Reserve(std::size_t count) {
  m_keys.reserve(count);
  m_values.reserve(count);
}

void WireArray::Add(Value value) {
  Admit(value);
  m_values.push_back(std::move(value));
}

}  // namespace Wire
