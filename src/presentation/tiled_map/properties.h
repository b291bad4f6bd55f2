#pragma once

#include <map>
#include <string>

#include "presentation/tiled_map/xml_element.h"

namespace Tamrel {

/// The custom properties of one element, by their names as written.
class PropertyCollection : public Object {
  OBJECT(Object, "Tamrel.PropertyCollection");

  /// Those in the "properties" child of `owner`; null without one. A name with two different values is a failure.
  static Ref<PropertyCollection> Read(XmlElement owner);

  /// The value stored under the lower-case form of `name`, or null: a name written with capitals is never found.
  const std::string* Find(std::string_view name) const;
  bool IsEmpty() const { return m_values.empty(); }

 private:
  std::map<std::string, std::string> m_values;
};

/// What maps, layers, objects and tiles share. A property that is absent or does not parse is empty, false or 0.
class PropertyOwner {
 public:
  bool HasProperty(std::string_view name) const { return Properties && Properties->Find(name); }
  std::string GetPropertyAsString(std::string_view name) const;
  bool GetPropertyAsBoolean(std::string_view name) const;
  int GetPropertyAsInt(std::string_view name) const;
  float GetPropertyAsFloat(std::string_view name) const;

  Ref<PropertyCollection> Properties;
};

}  // namespace Tamrel
