/*
 * Reads custom properties from XML into a collection and answers typed lookups on it. The typed
 * reads build on GetPropertyAsString, which goes through FindProperty, so absent and malformed
 * values end in the same fallback instead of a failure. Reading the XML is strict by contrast:
 * nameless or contradictory properties fail.
 */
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
    const std::string name(property.Find("name").value_or("")), value(property.Find("value").value_or(""));
    // A repeat with the same value is dropped: "5" twice is kept once, while "5" and "6" fail.
    if (const std::string* kept = collection->TryGetValue(name); !kept) {
      collection->Add(name, value);
    } else if (*kept != value) {
      Fail("Multiple properties of name {} exist with different values: {} and {}", name, value, *kept);
    }
  }
  return collection;
}

void PropertyCollection::Add(std::string name, std::string value) {
  if (name.empty()) Fail("a property has no name");
  // Checked first because emplace would keep the old value and silently discard the new one.
  if (TryGetValue(name)) Fail("there is a property \"{}\" already", name);
  m_values.emplace(std::move(name), std::move(value));
}

const std::string* PropertyCollection::TryGetValue(const std::string& name) const {
  const auto found = m_values.find(name);
  // Points into the map, so it is valid only while that entry and the collection exist.
  return found == m_values.end() ? nullptr : &found->second;
}

const std::string* PropertyOwner::FindProperty(std::string_view name) const {
  return Properties ? Properties->TryGetValue(ToLower(name)) : nullptr;
}

std::string PropertyOwner::GetPropertyAsString(std::string_view name) const {
  const std::string* value = FindProperty(name);
  return value ? *value : "";
}

bool PropertyOwner::GetPropertyAsBoolean(std::string_view name) const {
  // Case and surrounding blanks do not matter, so " True " is true, but "1" and "yes" are false.
  return ToLower(Trim(GetPropertyAsString(name))) == "true";
}

int PropertyOwner::GetPropertyAsInt(std::string_view name) const {
  // A result of 0 can also mean absent or malformed; HasProperty tells absence apart.
  return ParseInt(GetPropertyAsString(name)).value_or(0);
}

float PropertyOwner::GetPropertyAsFloat(std::string_view name) const {
  return ParseFloat(GetPropertyAsString(name)).value_or(0);
}

}  // namespace Tamrel
