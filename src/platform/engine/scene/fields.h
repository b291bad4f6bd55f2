#pragma once

#include <functional>
#include <type_traits>

#include "platform/engine/scene/field_values.h"

namespace Engine {

/// A class lists its stored fields once, and that list serves loading, copying and animation:
///
///     STORED_TYPE(FrameImge);
///
///     void FrameImge::Describe(Fields<FrameImge>& fields) {
///       fields.Add("fps", &FrameImge::fps).Add("img", &FrameImge::img);
///     }
///
/// The fields of its bases come by themselves. Fields are loaded in the order listed, before the component wakes.
/// A plain struct with a `Describe` can be the type of a field and needs no STORED_TYPE. Include this from source files
/// only: component.h declares `Fields`.
template <class T>
class Fields {
 public:
  explicit Fields(FieldList& list) : m_list(list) {}

  template <class V, class Owner>
  Fields& Add(std::string_view name, V Owner::*member) {
    return Add(name, member, [member](T& owner, V value) { owner.*member = std::move(value); });
  }

  /// A field behind a getter (or a data member) and a setter.
  template <class Get, class Set>
  Fields& Add(std::string_view name, Get get, Set set) {
    m_list.fields.push_back(std::shared_ptr<const Field>(new Accessors<Get, Set>(name, get, set)));
    return *this;
  }

  /// An operation that `SceneObject::SendMessage` can call; it takes one text or nothing.
  template <class Operation>
  Fields& Message(std::string_view name, Operation operation) {
    m_list.messages.push_back({name, [operation](Object& receiver, [[maybe_unused]] const std::string& argument) {
                                 if constexpr (std::is_invocable_v<Operation, T&>) {
                                   std::invoke(operation, static_cast<T&>(receiver));
                                 } else {
                                   std::invoke(operation, static_cast<T&>(receiver), argument);
                                 }
                               }});
    return *this;
  }

  /// Adds what `T` itself describes, if anything.
  static void Fill([[maybe_unused]] FieldList& list) {
    if constexpr (requires(Fields & fields) { T::Describe(fields); }) {
      Fields fields(list);
      T::Describe(fields);
    }
  }

 private:
  template <class Get, class Set>
  struct Accessors final : Field {
    using V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;

    Accessors(std::string_view fieldName, Get getter, Set setter) : Field(fieldName), get(getter), set(setter) {}

    static T& Self(const void* owner) {
      using Erased = std::conditional_t<ObjectClass<T>, Object, T>;
      return *static_cast<T*>(static_cast<Erased*>(const_cast<void*>(owner)));
    }

    void Load(void* owner, const Json& value, const Loading& loading) const override {
      std::invoke(set, Self(owner), FieldValue<V>::Load(value, loading));
    }
    void Copy(const void* from, void* to, const Copying& copying) const override {
      std::invoke(set, Self(to), FieldValue<V>::Copy(std::invoke(get, Self(from)), copying));
    }
    int NumberCount() const override { return FieldNumbers<V>::kCount; }
    Vector4 Numbers(const void* owner) const override { return FieldNumbers<V>::Of(std::invoke(get, Self(owner))); }
    void SetNumbers([[maybe_unused]] void* owner, [[maybe_unused]] Vector4 numbers) const override {
      if constexpr (FieldNumbers<V>::kCount > 0) std::invoke(set, Self(owner), FieldNumbers<V>::Make(numbers));
    }

    Get get;
    Set set;
  };

  FieldList& m_list;
};

/// A plain struct that describes its own fields.
template <class V>
requires(!ObjectClass<V> && requires(Fields<V> & fields) { V::Describe(fields); }) struct FieldValue<V> {
  static const FieldList& List() {
    static const FieldList list = [] {
      FieldList described;
      Fields<V>::Fill(described);
      return described;
    }();
    return list;
  }
  static V Load(const Json& json, const Loading& loading) {
    V value{};
    List().Load(&value, json, loading);
    return value;
  }
  static V Copy(const V& original, const Copying& copying) {
    V value{};
    List().Copy(&original, &value, copying);
    return value;
  }
};

}  // namespace Engine

/// Lets templates and scripts make the class by its name, and lets it be copied. One line in its source file.
#define STORED_TYPE(Class)                          \
  static const ::Engine::StoredType kStored##Class( \
      Class::kType, []() -> Ref<Object> { return New<Class>(); }, &::Engine::Fields<Class>::Fill)

/// The same for a class that only lends its fields to those derived from it.
#define STORED_BASE(Class) \
  static const ::Engine::StoredType kStored##Class(Class::kType, nullptr, &::Engine::Fields<Class>::Fill)
