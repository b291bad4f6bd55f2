#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

/// A read-only JSON value that keeps its document alive. Reading it as the wrong kind is a failure that names its key,
/// so a format's reader needs no checks of its own:
///
///     for (const Json& bone : Json::Parse(text)["bones"].Elements()) Add(bone["name"].Text(), bone["x"].FloatOr(0));
class Json {
 public:
  /// An absent value.
  Json() = default;
  /// A failure that gives the line and column when the text is malformed, or nested absurdly deep.
  static Json Parse(std::string_view text);

  /// False for an absent member and for null.
  explicit operator bool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  /// The member of an object; absent when there is none, or when this value is absent itself.
  Json operator[](std::string_view key) const;
  /// The elements of an array and the members of an object (sorted by key); none of an absent value.
  std::vector<Json> Elements() const;
  std::vector<std::pair<std::string, Json>> Members() const;
  /// A failure that lists `keys` when the object has any other member.
  void AllowOnly(const std::vector<std::string_view>& keys) const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  double Double() const;
  const std::string& Text() const;
  /// An array of `least` to `most` numbers.
  std::vector<float> Floats(std::size_t least, std::size_t most) const;
  Vector2 ToVector2() const;
  /// [x, y] or [x, y, z].
  Vector3 ToVector3() const;
  Vector4 ToVector4() const;
  /// [x, y, width, height].
  Rect ToRect() const;
  /// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
  Color ToColor() const;

  bool BoolOr(bool fallback) const { return *this ? Bool() : fallback; }
  int IntOr(int fallback) const { return *this ? Int() : fallback; }
  float FloatOr(float fallback) const { return *this ? Float() : fallback; }
  std::string TextOr(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }

  /// The value as compact JSON text.
  std::string Dump() const;

  /// Fails with "`expected` expected", naming the key and what stands there.
  [[noreturn]] void Refuse(std::string_view expected) const;

 private:
  Json Child(const void* node, std::string_view key) const;

  std::shared_ptr<const void> m_node;
  std::string m_key;
};

/// The colour of "#RRGGBB" or "#RRGGBBAA"; false when the text is neither.
bool ParseHexColor(std::string_view text, Color& color);
