#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

/// The name under which scripts know the type of a value, such as "string" or "Engine.SceneObject": what the names of
/// arrays, lists and maps of it are made of, so that an error about one of them says which was wanted.
template <class T>
struct TypeName;

template <class T>
inline constexpr std::string_view kTypeName = TypeName<T>::kValue;

#define TYPE_NAME(T, name)                           \
  template <>                                        \
  struct TypeName<T> {                               \
    static constexpr std::string_view kValue = name; \
  }

TYPE_NAME(bool, "bool");
TYPE_NAME(std::uint8_t, "byte");
TYPE_NAME(std::uint16_t, "ushort");
TYPE_NAME(int, "int");
TYPE_NAME(std::uint32_t, "uint");
TYPE_NAME(std::int64_t, "long");
TYPE_NAME(float, "float");
TYPE_NAME(double, "double");
TYPE_NAME(std::string, "string");
TYPE_NAME(const Type*, "Lib.Type");
TYPE_NAME(Vector2, "Vector2");
TYPE_NAME(Vector3, "Vector3");
TYPE_NAME(Vector4, "Vector4");
TYPE_NAME(Quaternion, "Quaternion");
TYPE_NAME(Color, "Color");
TYPE_NAME(Rect, "Rect");

#undef TYPE_NAME

template <ObjectClass T>
struct TypeName<T*> {
  static constexpr std::string_view kValue = T::kType.Name();
};
template <class T>
struct TypeName<Ref<T>> : TypeName<T*> {};
template <class T>
struct TypeName<Handle<T>> : TypeName<T*> {};

/// The parts joined into one name, which lives as long as the program.
template <const std::string_view&... Parts>
struct JoinedName {
  static constexpr auto kText = [] {
    std::array<char, (Parts.size() + ...)> text{};
    auto end = text.begin();
    ((end = std::ranges::copy(Parts, end).out), ...);
    return text;
  }();
  static constexpr std::string_view kValue{kText.data(), kText.size()};
};

namespace TypeNameParts {
inline constexpr std::string_view kArray = "[]", kList = "Lib.List<", kMap = "Lib.Map<", kComma = ",", kClose = ">";
}  // namespace TypeNameParts

/// "string[]" for an array of strings.
template <class Element>
inline constexpr std::string_view kArrayName = JoinedName<kTypeName<Element>, TypeNameParts::kArray>::kValue;
/// "Lib.List<string>" for a list of strings.
template <class Element>
inline constexpr std::string_view kListName =
    JoinedName<TypeNameParts::kList, kTypeName<Element>, TypeNameParts::kClose>::kValue;
/// "Lib.Map<string,int>" for a map from strings to integers.
template <class Key, class Mapped>
inline constexpr std::string_view kMapName = JoinedName<TypeNameParts::kMap, kTypeName<Key>, TypeNameParts::kComma,
                                                        kTypeName<Mapped>, TypeNameParts::kClose>::kValue;
