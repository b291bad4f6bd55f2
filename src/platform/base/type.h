#pragma once

#include <string_view>

/// The run-time identity of a class derived from Object. There is one per class, so addresses can be compared.
class Type {
 public:
  // The root has a constructor of its own: under the sanitizers, comparing an address with null is no constant.
  constexpr Type(std::string_view name, std::nullptr_t) : m_name(name), m_depth(0) { m_lineage[0] = this; }
  constexpr Type(std::string_view name, const Type* base) : m_name(name), m_depth(base->m_depth + 1) {
    for (int i = 0; i < m_depth; ++i) m_lineage[i] = base->m_lineage[i];
    m_lineage[m_depth] = this;
  }
  Type(const Type&) = delete;

  /// The full name under which scripts and templates know the class, such as "Engine.UI.Image".
  constexpr std::string_view Name() const { return m_name; }
  constexpr const Type* Base() const { return m_depth > 0 ? m_lineage[m_depth - 1] : nullptr; }
  constexpr bool IsA(const Type& other) const { return m_lineage[other.m_depth] == &other; }

 private:
  static constexpr int kMaxDepth = 10;

  std::string_view m_name;
  int m_depth;
  const Type* m_lineage[kMaxDepth] = {};
};

/// Opens the body of a class derived from Object, and leaves it in its public section:
///
///     class Image : public Graphic {
///       OBJECT(Graphic, "Engine.UI.Image");
#define OBJECT(BaseClass, fullName)                        \
 public:                                                   \
  using Base = BaseClass;                                  \
  static constexpr ::Type kType{fullName, &Base::kType};   \
  const ::Type& GetType() const override { return kType; } \
  static_assert(true)
