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

  /// A failure when the name is empty or taken.
  void Add(std::string name, std::string value);
  /// Whether there was one.
  bool Remove(const std::string& name) { return m_values.erase(name); }
  /// The value under exactly that name, or null.
  const std::string* TryGetValue(const std::string& name) const;
  const std::map<std::string, std::string>& Values() const { return m_values; }

 private:
  std::map<std::string, std::string> m_values;
};

/// What maps, layers, objects and tiles share. A property that is absent or does not parse is empty, false or 0.
/// The reads look for the lower-case form of `name`, so a name written with capitals is never found.
class PropertyOwner {
 public:
  bool HasProperty(std::string_view name) const { return FindProperty(name); }
  std::string GetPropertyAsString(std::string_view name) const;
  bool GetPropertyAsBoolean(std::string_view name) const;
  int GetPropertyAsInt(std::string_view name) const;
  float GetPropertyAsFloat(std::string_view name) const;

  Ref<PropertyCollection> Properties;

 private:
  const std::string* FindProperty(std::string_view name) const;
};

}  // namespace Tamrel
