#include "platform/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/failure.h"
#include "platform/base/numbers.h"

namespace {

constexpr int kMaxDepth = 256;

const nlohmann::json& Node(const std::shared_ptr<const void>& node) {
  static const nlohmann::json absent;
  return node ? *static_cast<const nlohmann::json*>(node.get()) : absent;
}

// Readers of our formats recurse, so the depth is bounded before any of them sees the document.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') {
      quoted = !quoted;
    } else if (quoted) {
      i += letter == '\\';
    } else if (letter == ']' || letter == '}') {
      --depth;
    } else if ((letter == '[' || letter == '{') && ++depth > kMaxDepth) {
      Fail("the JSON text is nested deeper than {} levels", kMaxDepth);
    }
  }
}

}  // namespace

Json Json::Parse(std::string_view text) {
  CheckDepth(text);
  Json document;
  try {
    document.m_node = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& error) {
    const std::string_view message = error.what();
    Fail("malformed JSON: {}", message.substr(message.find("] ") + 2));
  }
  return document;
}

Json::operator bool() const { return !Node(m_node).is_null(); }
bool Json::IsNumber() const { return Node(m_node).is_number(); }
bool Json::IsText() const { return Node(m_node).is_string(); }
bool Json::IsArray() const { return Node(m_node).is_array(); }
bool Json::IsObject() const { return Node(m_node).is_object(); }

Json Json::Child(const void* node, std::string_view key) const {
  Json child;
  if (node) child.m_node = std::shared_ptr<const void>(m_node, node);
  child.m_key = key;
  return child;
}

Json Json::operator[](std::string_view key) const {
  if (*this && !IsObject()) Refuse("an object");
  const auto found = Node(m_node).find(key);
  return Child(found == Node(m_node).end() ? nullptr : &*found, key);
}

std::vector<Json> Json::Elements() const {
  if (*this && !IsArray()) Refuse("an array");
  std::vector<Json> elements;
  elements.reserve(Node(m_node).size());
  for (const auto& element : Node(m_node)) elements.push_back(Child(&element, m_key));
  return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (*this && !IsObject()) Refuse("an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& member : Node(m_node).items())
    members.emplace_back(member.key(), Child(&member.value(), member.key()));
  return members;
}

void Json::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      Fail("\"{}\" is unknown; expected one of: {}", key, fmt::join(keys, ", "));
    }
  }
}

bool Json::Bool() const {
  if (!Node(m_node).is_boolean()) Refuse("true or false");
  return Node(m_node).get<bool>();
}

double Json::Double() const {
  if (!IsNumber()) Refuse("a number");
  return Node(m_node).get<double>();
}

int Json::Int() const {
  const double value = Double();
  if (value != ToInt(value)) Refuse("a 32-bit integer");
  return ToInt(value);
}

float Json::Float() const {
  const double value = Double();
  if (std::abs(value) > std::numeric_limits<float>::max()) Refuse("a single-precision number");
  return static_cast<float>(value);
}

const std::string& Json::Text() const {
  if (!IsText()) Refuse("a text");
  return Node(m_node).get_ref<const std::string&>();
}

std::vector<float> Json::Floats(std::size_t least, std::size_t most) const {
  const std::size_t count = Node(m_node).size();
  if (!IsArray() || count < least || count > most) {
    Refuse(least == most ? fmt::format("an array of {} numbers", least)
                         : fmt::format("an array of {} to {} numbers", least, most));
  }
  std::vector<float> numbers;
  for (const Json& element : Elements()) numbers.push_back(element.Float());
  return numbers;
}

Vector2 Json::ToVector2() const {
  const auto n = Floats(2, 2);
  return {n[0], n[1]};
}

Vector3 Json::ToVector3() const {
  const auto n = Floats(2, 3);
  return {n[0], n[1], n.size() > 2 ? n[2] : 0};
}

Vector4 Json::ToVector4() const {
  const auto n = Floats(4, 4);
  return {n[0], n[1], n[2], n[3]};
}

Rect Json::ToRect() const {
  const Vector4 n = ToVector4();
  return {n.x, n.y, n.z, n.w};
}

Color Json::ToColor() const {
  if (IsText()) {
    Color color;
    if (!ParseHexColor(Text(), color)) Refuse("a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color;
  }
  const auto n = Floats(3, 4);
  return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
}

std::string Json::Dump() const { return Node(m_node).dump(); }

void Json::Refuse(std::string_view expected) const {
  const nlohmann::json& node = Node(m_node);
  const std::string got = !m_node ? "nothing" : node.is_primitive() ? node.dump().substr(0, 60) : node.type_name();
  if (m_key.empty()) Fail("{} expected, got {}", expected, got);
  Fail("\"{}\": {} expected, got {}", m_key, expected, got);
}

bool ParseHexColor(std::string_view text, Color& color) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return false;
  if (text.size() == 7) value = value << 8 | 0xFF;
  const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
  color = {channel(24), channel(16), channel(8), channel(0)};
  return true;
}
