#pragma once

#include "platform/bridge/callback_values.h"
#include "platform/bridge/classes.h"
#include "platform/bridge/thunks.h"

namespace Bridge {

/// Declares a class's members to the scripts, one line each. The checks, conversions and error texts follow from the
/// signatures (see `Value`). Inherited members are reached through the base's own binding.
///
///     state.Class<HttpURL>()
///         .Method<&HttpURL::Parse>("Parse")
///         .Constructor<>()
///         .Variable<&HttpURL::m_host>("Host");
///
/// Wherever a function is asked for, a lambda without captures will do; for a method its first parameter is the object.
/// A `std::tuple` result is several results. A function of the form `int(lua_State*)` works on the stack itself.
template <class T>
class ClassBinding {
 public:
  ClassBinding(State& state, ScriptClass& described) : m_state(state), m_class(described) {}

  /// Several functions are overloads, tried in the order given.
  template <auto... Overloads>
  ClassBinding& Method(const char* name) {
    return Add(Section::Methods, name, Guarded<Thunks::Function<T, Overloads...>>);
  }

  template <auto... Overloads>
  ClassBinding& Function(const char* name) {
    return Method<Overloads...>(name);
  }

  /// `New`, for the constructor that takes these arguments.
  template <class... Args>
  ClassBinding& Constructor() {
    return Constructors<&Thunks::Construct<T, Args...>>();
  }

  /// `New`, for functions that give a new object.
  template <auto... Overloads>
  ClassBinding& Constructors() {
    return Add(Section::Methods, "New", Guarded<Thunks::Dispatch<Thunks::Overload<T, Overloads>...>>);
  }

  /// A data member, readable and writable; a getter alone, read-only; or a getter (or data member) and a setter.
  template <auto Get, auto... Set>
  ClassBinding& Variable(const char* name) {
    if constexpr (sizeof...(Set) > 0) {
      WriteOnly<Set...>(name);
    } else if constexpr (std::is_member_object_pointer_v<decltype(Get)>) {
      WriteOnly<Get>(name);
    }
    return ReadOnly<Get>(name);
  }

  template <auto Get>
  ClassBinding& ReadOnly(const char* name) {
    return Add(Section::Getters, name, Guarded<Thunks::Read<T, Get>>);
  }

  template <auto Set>
  ClassBinding& WriteOnly(const char* name) {
    return Add(Section::Setters, name, Guarded<Thunks::Write<T, Set>, Access::Write>);
  }

  /// The same without an object. A pointer to a member, such as `&Time::timeScale`, means that of the class's service.
  template <auto Get, auto... Set>
  ClassBinding& StaticVariable(const char* name) {
    if constexpr (sizeof...(Set) > 0) {
      Add(Section::StaticSetters, name, Guarded<Thunks::WriteStatic<Set...>, Access::Write>);
    } else if constexpr (std::is_member_object_pointer_v<decltype(Get)>) {
      Add(Section::StaticSetters, name, Guarded<Thunks::WriteStatic<Get>, Access::Write>);
    }
    return StaticReadOnly<Get>(name);
  }

  template <auto Get>
  ClassBinding& StaticReadOnly(const char* name) {
    return Add(Section::StaticGetters, name, Guarded<Thunks::ReadStatic<Get>>);
  }

  template <class V>
  ClassBinding& Constant(std::string_view name, const V& value) {
    Push(m_state.MainThread(), value);
    m_state.GetClasses().AddConstant(m_class, name);
    return *this;
  }

  /// Serves `object[index]`, with the class's own numbering.
  template <auto Get, auto Set>
  ClassBinding& Indexer() {
    return Method<Get>(".geti")
        .template Method<Get>("get_Item")
        .template Method<Set>(".seti")
        .template Method<Set>("set_Item");
  }

  /// Callback kinds and enumerations that are nested in the class; see `State`.
  template <class K>
  ClassBinding& Kind() {
    m_state.Kind<K>();
    return *this;
  }

  template <class E>
  ClassBinding& Enum() {
    m_state.Enum<E>();
    return *this;
  }

 private:
  ClassBinding& Add(Section section, const char* name, lua_CFunction function) {
    m_state.GetClasses().Add(m_class, section, name, function);
    return *this;
  }

  State& m_state;
  ScriptClass& m_class;
};

template <class T>
ClassBinding<T> State::Class() {
  return {*this, m_classes->Publish(T::kType)};
}

void DeclareEnum(State& state, const EnumNames& names);

template <class E>
State& State::Enum() {
  DeclareEnum(*this, Value<E>::kNames);
  return *this;
}

template <class K>
State& State::Kind() {
  DeclareKind(*this, KindOf<K>);
  return *this;
}

}  // namespace Bridge
