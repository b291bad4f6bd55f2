/*
 * Reads map files through pugixml and turns missing or malformed values into failures that name
 * the element and attribute. `XmlNode` parses the text and owns the document; `XmlElement` is a
 * bare pointer into it. Typed readers go through `Find` or `Text` for the raw value, parse it, and
 * end in `Refuse` if it does not fit.
 */
#include "presentation/tiled_map/xml_element.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "platform/base/failure.h"
#include "platform/base/numbers.h"

namespace Tamrel {

using pugi::xml_node;

std::string_view XmlElement::Name() const { return xml_node(m_node).name(); }

std::string_view XmlElement::Content() const { return xml_node(m_node).child_value(); }

// A null node has no children and no attributes in pugixml, so calls can be chained through an
// absent element without a check.
XmlElement XmlElement::Child(const char* name) const {
  return XmlElement(xml_node(m_node).child(name).internal_object());
}

XmlElement XmlElement::RequiredChild(const char* name) const {
  const XmlElement child = Child(name);
  if (!child) Fail("<{}> has no <{}>", Name(), name);
  return child;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> children;
  for (const xml_node child : xml_node(m_node)) {
    // Iterating a node also yields texts and comments, which the type test leaves out.
    if (child.type() == pugi::node_element && (name.empty() || child.name() == name)) {
      children.emplace_back(child.internal_object());
    }
  }
  return children;
}

std::optional<std::string_view> XmlElement::Find(const char* attribute) const {
  const pugi::xml_attribute found = xml_node(m_node).attribute(attribute);
  // An attribute that is present but empty gives an empty text, not none.
  return found ? std::optional<std::string_view>(found.value()) : std::nullopt;
}

std::string_view XmlElement::Text(const char* attribute) const {
  const auto text = Find(attribute);
  if (!text) Fail("<{}> has no \"{}\"", Name(), attribute);
  return *text;
}

int XmlElement::Int(const char* attribute) const {
  const auto value = ParseInt(Text(attribute));
  if (!value) Refuse(attribute, "an integer");
  return *value;
}

int XmlElement::IntWithin(const char* attribute, int least, int most, std::optional<int> fallback) const {
  // The range test applies to the fallback as well, so a fallback has to lie within the limits.
  const int value = fallback ? Int(attribute, *fallback) : Int(attribute);
  if (value < least || value > most) Refuse(attribute, fmt::format("from {} to {}", least, most));
  return value;
}

float XmlElement::Float(const char* attribute, float fallback) const {
  const auto text = Find(attribute);
  // The fallback stands in for an absent attribute only; a text that is no number still fails.
  const auto value = text ? ParseFloat(*text) : fallback;
  if (!value) Refuse(attribute, "a number");
  return *value;
}

std::optional<Color> XmlElement::FindColor(const char* attribute) const {
  const auto text = Find(attribute);
  if (!text) return std::nullopt;
  // The test for "#" serves as the start position, 1 or 0. "#FF8000" leaves "FF8000", whose
  // channels are 255, 128 and 0. Parsing must consume six characters, so shorter texts and other
  // letters are refused.
  const std::string_view digits = text->substr(text->starts_with('#'), 6);
  unsigned rgb = 0;
  if (std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr - digits.begin() != 6) Refuse(attribute, "a colour");
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255); };
  return Color{channel(16), channel(8), channel(0), 1};
}

void XmlElement::Refuse(const char* attribute, std::string_view expected) const {
  Fail("the \"{}\" of <{}> must be {}, not \"{}\"", attribute, Name(), expected, Text(attribute));
}

XmlNode::XmlNode(std::string_view text) : m_document(std::make_unique<pugi::xml_document>()) {
  // `load_buffer` parses a copy of its own, so the caller's text need not outlive this call. A
  // text without a root element is an error too, which is why `Root` can rely on one.
  const auto result = m_document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    // The line is the number of line breaks before the error, plus one.
    Fail("malformed XML in line {}: {}", std::ranges::count(text.substr(0, result.offset), '\n') + 1,
         result.description());
  }
  // The parser's nodes and attributes are eight and five pointers.
  std::size_t parts = 0;
  // Walks the tree with its own stack, so deep nesting does not use up the call stack. A node with
  // two attributes adds 8 + 5 * 2 = 18 pointers.
  for (std::vector<pugi::xml_node> pending{*m_document}; !pending.empty();) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    parts += 8 + 5 * static_cast<std::size_t>(std::distance(node.attributes_begin(), node.attributes_end()));
    for (const pugi::xml_node child : node.children()) pending.push_back(child);
  }
  m_bytes = text.size() + parts * sizeof(void*);
}

// Defined here because `unique_ptr` needs the complete `xml_document` to delete it, and the header
// only declares that class.
XmlNode::~XmlNode() = default;

XmlElement XmlNode::Root() const { return XmlElement(m_document->document_element().internal_object()); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseDouble(text);
  // The negated comparison also refuses NaN, for which `<=` is false. A text such as "1e39" fits a
  // double but not a float, and gives none.
  if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace Tamrel
