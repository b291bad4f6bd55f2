#pragma once

#include <cstddef>
#include <utility>

#include "platform/base/object.h"

[[noreturn]] void FailAbsent(const Type& type);

/// The object behind a pointer that may be null; a failure that names its class when it is.
template <class T>
T& Require(T* object) {
  if (!object) [[unlikely]]
    FailAbsent(T::kType);
  return *object;
}

/// Owns an object. `->` and `*` on an empty one throw. `T` may be incomplete where the Ref is only held or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object) {
    if (m_object) m_object->AddReference();
  }
  Ref(const Ref& other) : m_object(other.m_object) {
    if (m_object) m_object->AddReference();
  }
  Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}
  ~Ref() {
    if (m_object) m_object->DropReference();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* Get() const { return static_cast<T*>(m_object); }
  T* operator->() const { return &Require(Get()); }
  T& operator*() const { return Require(Get()); }
  explicit operator bool() const { return m_object != nullptr; }

  bool operator==(const Ref&) const = default;
  bool operator==(const Object* object) const { return m_object == object; }

 private:
  Object* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(const Object* object);
  HandleBase(const HandleBase& other) : m_anchor(other.m_anchor) {
    if (m_anchor) ++m_anchor->users;
  }
  HandleBase(HandleBase&& other) noexcept : m_anchor(std::exchange(other.m_anchor, nullptr)) {}
  ~HandleBase();

  HandleBase& operator=(HandleBase other) noexcept {
    std::swap(m_anchor, other.m_anchor);
    return *this;
  }

  explicit operator bool() const { return Target() != nullptr; }
  /// The anchor of an object that it was given and that has been destroyed since; null while the object lives and
  /// when it was never given one.
  Anchor* Outlived() const { return m_anchor && !m_anchor->object ? m_anchor : nullptr; }

 protected:
  explicit HandleBase(Anchor& outlived);

  Object* Target() const { return m_anchor ? m_anchor->object : nullptr; }

 private:
  Anchor* m_anchor = nullptr;
};

/// Points at an object without owning it, and tests false once that is destroyed; `->` and `*` then throw.
/// Components refer to scene objects and to each other through handles. Main thread only, copies included.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : HandleBase(object) {}
  template <class Derived>
  requires std::derived_from<Derived, T> Handle(const Ref<Derived>& object) : Handle(object.Get()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
      : HandleBase(other) {}

  /// One that has outlived its object, for an object that was destroyed before the handle was made: that object's
  /// anchor, which `Object::OutlivedAnchor` or a stand-in gives.
  static Handle Outliving(Anchor& anchor) { return Handle(anchor); }

  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return &Require(Get()); }
  T& operator*() const { return Require(Get()); }

  bool operator==(const Handle& other) const { return Target() == other.Target(); }
  bool operator==(const Object* object) const { return Target() == object; }

 private:
  explicit Handle(Anchor& outlived) : HandleBase(outlived) {}
};
