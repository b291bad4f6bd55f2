#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace Tamrel {

/// An element of a map file, or none. It and the texts that it gives last as long as their `XmlNode`.
///
/// An attribute that is read without a fallback is required; a malformed number is always a failure.
class XmlElement {
 public:
  explicit XmlElement(pugi::xml_node_struct* node) : m_node(node) {}
  explicit operator bool() const { return m_node != nullptr; }

  std::string_view Name() const;
  std::string_view Content() const;
  /// The first of that name, or none.
  XmlElement Child(const char* name) const;
  XmlElement RequiredChild(const char* name) const;
  /// In the order of the file: those of one name, or all.
  std::vector<XmlElement> Children(std::string_view name = {}) const;

  std::optional<std::string_view> Find(const char* attribute) const;
  std::string_view Text(const char* attribute) const;
  int Int(const char* attribute) const;
  int Int(const char* attribute, int fallback) const { return Find(attribute) ? Int(attribute) : fallback; }
  /// A failure outside the range.
  int IntWithin(const char* attribute, int least, int most, std::optional<int> fallback = {}) const;
  float Float(const char* attribute, float fallback) const;
  /// From "#RRGGBB" or "RRGGBB". The channels run from 0 to 255, except for the alpha of 1.
  std::optional<Color> FindColor(const char* attribute) const;

 private:
  [[noreturn]] void Refuse(const char* attribute, std::string_view expected) const;

  pugi::xml_node_struct* m_node;
};

/// A parsed map file.
class XmlNode : public Object {
  OBJECT(Object, "Tamrel.XmlNode");

  /// A failure that gives the line when the text is not well-formed.
  explicit XmlNode(std::string_view text);
  ~XmlNode() override;

  XmlElement Root() const;

  /// Its copy of the text and the tree made of it.
  std::size_t HeldBytes() const override { return m_bytes; }
  bool EndsQuietly() const override { return true; }

 private:
  std::unique_ptr<pugi::xml_document> m_document;
  std::size_t m_bytes;
};

/// The number that is the whole of `text`, if a float can hold it.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Tamrel
