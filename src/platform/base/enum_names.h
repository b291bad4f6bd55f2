#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

/// The names of an enumeration's members, for scripts, templates and messages.
class EnumNames {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  template <class Enum>
  EnumNames(std::string_view typeName, std::string_view memberNames, std::initializer_list<Enum> values)
      : EnumNames(typeName, memberNames) {
    auto member = m_members.begin();
    for (Enum value : values) member++->value = static_cast<int>(value);
  }

  /// The enumeration of that full name; a failure when there is none.
  static const EnumNames& Find(std::string_view typeName);

  std::string_view TypeName() const { return m_typeName; }
  const std::vector<Member>& Members() const { return m_members; }
  /// Empty for a value that is no member.
  std::string_view NameOf(int value) const;
  /// A failure that lists the members when `name` is none of them.
  int ValueOf(std::string_view name) const;

 private:
  EnumNames(std::string_view typeName, std::string_view memberNames);

  std::string_view m_typeName;
  std::vector<Member> m_members;
};

/// Follows an enumeration (or the class that it is nested in) in its namespace:
///
///     ENUM_NAMES(Image::FillMethod, "Engine.UI.Image.FillMethod", Horizontal, Vertical, Radial360);
#define ENUM_NAMES(Enum, fullName, ...)                                    \
  inline const ::EnumNames& DescribeEnum(Enum) {                           \
    using enum Enum;                                                       \
    static const ::EnumNames names(fullName, #__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                          \
  }                                                                        \
  static_assert(true)

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
  DescribeEnum(value);
};

template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}
