#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/geometry.h"
#include "platform/bridge/errors.h"
#include "platform/bridge/reference.h"

namespace Bridge {

/// How values of one C++ type cross to and from the scripts:
///
///     static bool Is(lua_State*, int index);     whether the value fits, when choosing among overloads
///     static T Check(lua_State*, int index);     the value, or a ValueError
///     static void Push(lua_State*, const T&);
template <class T>
struct Value;

template <class T>
void Push(lua_State* L, const T& value) {
  if constexpr (ObjectClass<T>) {
    Value<T*>::Push(L, &value);
  } else {
    Value<std::decay_t<const T>>::Push(L, value);
  }
}

template <class T>
T Check(lua_State* L, int index) {
  return Value<T>::Check(L, index);
}

template <>
struct Value<bool> {
  static bool Is(lua_State* L, int index) { return lua_isboolean(L, index); }
  static bool Check(lua_State* L, int index) {
    if (!Is(L, index)) RefuseValue(L, index, "boolean");
    return lua_toboolean(L, index);
  }
  static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

/// Truncates toward zero; a number outside the range is refused.
std::int64_t CheckWhole(int index, double number, double least, double most);

/// A float saturates. An integer must be in its range, except that one of 8 or 16 bits is cut to its width.
template <class T>
requires std::is_arithmetic_v<T>
struct Value<T> {
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
  static T Check(lua_State* L, int index) {
    int isNumber = 0;
    const double number = lua_tonumberx(L, index, &isNumber);
    if (!isNumber) RefuseValue(L, index, "number");
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(number);
    } else {
      using Limits = std::numeric_limits<std::conditional_t<sizeof(T) < sizeof(int), int, T>>;
      constexpr double kMost = sizeof(T) > sizeof(int) ? 0x1p53 : static_cast<double>(Limits::max());
      if (number >= Limits::min() && number <= kMost) return static_cast<T>(static_cast<std::int64_t>(number));
      return static_cast<T>(CheckWhole(index, number, Limits::min(), kMost));
    }
  }
  static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<double>(value)); }
};

/// A `Lib.Int64` object; a number is taken too, and so is a 64-bit integer of the interpreter's own, such as 5LL.
template <>
struct Value<std::int64_t> {
  static bool Is(lua_State* L, int index);
  static std::int64_t Check(lua_State* L, int index);
  static void Push(lua_State* L, std::int64_t value);
};

/// A number counts as its text, and nil as an empty one. A view lasts as long as the value is on the stack.
template <>
struct Value<std::string_view> {
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TSTRING || lua_isnil(L, index); }
  static std::string_view Check(lua_State* L, int index);
  static void Push(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
  }
};

template <>
struct Value<std::string> : Value<std::string_view> {
  static std::string Check(lua_State* L, int index) { return std::string(Value<std::string_view>::Check(L, index)); }
};

template <>
struct Value<const char*> {
  static void Push(lua_State* L, const char* text) { lua_pushstring(L, text); }
};

template <>
struct Value<std::nullptr_t> {
  static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

/// Absent is nil.
template <class T>
struct Value<std::optional<T>> {
  static bool Is(lua_State* L, int index) { return lua_isnil(L, index) || Value<T>::Is(L, index); }
  static std::optional<T> Check(lua_State* L, int index) {
    return lua_isnoneornil(L, index) ? std::nullopt : std::optional<T>(Value<T>::Check(L, index));
  }
  static void Push(lua_State* L, const std::optional<T>& value) { value ? Bridge::Push(L, *value) : lua_pushnil(L); }
};

/// A trailing parameter that a script may leave out: `[](Timer& timer, Opt<int> loop) { timer.Run(loop.value_or(1));
/// }`.
template <class T>
struct Opt : std::optional<T> {};

template <class T>
struct Value<Opt<T>> {
  static bool Is(lua_State* L, int index) { return lua_isnone(L, index) || Value<T>::Is(L, index); }
  static Opt<T> Check(lua_State* L, int index) {
    return lua_isnone(L, index) ? Opt<T>() : Opt<T>{std::optional<T>(std::in_place, Value<T>::Check(L, index))};
  }
};

/// A parameter that takes any value as it stands on the stack, such as the unread place of an out parameter.
struct Any {
  lua_State* L;
  int index;
};

template <>
struct Value<Any> {
  static bool Is(lua_State*, int) { return true; }
  static Any Check(lua_State* L, int index) { return {L, index}; }
  static void Push(lua_State* L, Any any) { lua_pushvalue(L, any.index); }
};

/// A function or a table; nil is an absent one.
template <std::derived_from<Reference> T>
struct Value<T> {
  static constexpr int kKind = std::same_as<T, Function> ? LUA_TFUNCTION : LUA_TTABLE;
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == kKind || lua_isnil(L, index); }
  static T Check(lua_State* L, int index) {
    if (!Is(L, index)) RefuseValue(L, index, lua_typename(L, kKind));
    return T(L, index);
  }
  static void Push(lua_State* L, const T& reference) { reference.Push(L); }
};

/// A value that scripts hold as a table of named numbers. Any table with the first `required` of them is taken.
struct Shape {
  bool Fits(lua_State* L, int index) const;
  void Read(lua_State* L, int index, float* numbers) const;
  void Push(lua_State* L, const float* numbers) const;

  /// Of the global class, and of the metatable in the registry.
  const char* name;
  int count;
  int required;
  const char* keys[4];
};

inline constexpr Shape kVector2Shape{"Vector2", 2, 2, {"x", "y"}};
inline constexpr Shape kVector3Shape{"Vector3", 3, 2, {"x", "y", "z"}};
inline constexpr Shape kVector4Shape{"Vector4", 4, 2, {"x", "y", "z", "w"}};
inline constexpr Shape kQuaternionShape{"Quaternion", 4, 4, {"x", "y", "z", "w"}};
inline constexpr Shape kColorShape{"Color", 4, 3, {"r", "g", "b", "a"}};
inline constexpr Shape kRectShape{"Rect", 4, 4, {"x", "y", "width", "height"}};

/// `T` consists of the shape's numbers, in their order.
template <class T, const Shape& Form>
struct ShapedValue {
  static_assert(sizeof(T) == Form.count * sizeof(float));

  static bool Is(lua_State* L, int index) { return Form.Fits(L, index); }
  static T Check(lua_State* L, int index) {
    T value{};
    Form.Read(L, index, reinterpret_cast<float*>(&value));
    return value;
  }
  static void Push(lua_State* L, const T& value) { Form.Push(L, reinterpret_cast<const float*>(&value)); }
};

// clang-format off
template <> struct Value<Vector2> : ShapedValue<Vector2, kVector2Shape> {};
template <> struct Value<Vector3> : ShapedValue<Vector3, kVector3Shape> {};
template <> struct Value<Vector4> : ShapedValue<Vector4, kVector4Shape> {};
template <> struct Value<Quaternion> : ShapedValue<Quaternion, kQuaternionShape> {};
template <> struct Value<Color> : ShapedValue<Color, kColorShape> {};
template <> struct Value<Rect> : ShapedValue<Rect, kRectShape> {};
// clang-format on

}  // namespace Bridge
