#include "platform/engine/render/property_block.h"

#include <algorithm>

namespace Engine {

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_values, name, &Value::name);
  return found == m_values.end() ? nullptr : &*found;
}

PropertyBlock::Value& PropertyBlock::Entry(std::string_view name) {
  const auto found = std::ranges::find(m_values, name, &Value::name);
  return found == m_values.end() ? m_values.emplace_back(Value{std::string(name)}) : *found;
}

}  // namespace Engine
