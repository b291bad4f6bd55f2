#include "presentation/tiled_map/properties.h"

#include "platform/base/failure.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace Tamrel {

Ref<PropertyCollection> PropertyCollection::Read(XmlElement owner) {
  const XmlElement list = owner.Child("properties");
  if (!list) return nullptr;
  const auto collection = New<PropertyCollection>();
  for (const XmlElement property : list.Children()) {
    const std::string_view name = property.Find("name").value_or("");
    const std::string_view value = property.Find("value").value_or("");
    if (name.empty()) Fail("a property of <{}> has no name", owner.Name());
    const std::string& kept = collection->m_values.emplace(name, value).first->second;
    if (kept != value) Fail("Multiple properties of name {} exist with different values: {} and {}", name, value, kept);
  }
  return collection;
}

const std::string* PropertyCollection::Find(std::string_view name) const {
  const auto found = m_values.find(ToLower(name));
  return found == m_values.end() ? nullptr : &found->second;
}

std::string PropertyOwner::GetPropertyAsString(std::string_view name) const {
  const std::string* value = Properties ? Properties->Find(name) : nullptr;
  return value ? *value : "";
}

bool PropertyOwner::GetPropertyAsBoolean(std::string_view name) const {
  return ToLower(Trim(GetPropertyAsString(name))) == "true";
}

int PropertyOwner::GetPropertyAsInt(std::string_view name) const {
  return ParseInt(GetPropertyAsString(name)).value_or(0);
}

float PropertyOwner::GetPropertyAsFloat(std::string_view name) const {
  return ParseFloat(GetPropertyAsString(name)).value_or(0);
}

}  // namespace Tamrel
