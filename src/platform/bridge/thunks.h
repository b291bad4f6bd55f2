#pragma once

#include <functional>
#include <tuple>
#include <utility>

#include "platform/base/held_bytes.h"
#include "platform/bridge/object_values.h"
#include "platform/engine/scene/service.h"

// The script functions that bindings consist of, made from the signatures of what they call.
namespace Bridge::Thunks {

template <class... Types>
struct Parameters {};

/// The parameters of a function, a lambda, or a member function called on a `Self`.
template <class Self, class F>
struct ParametersOf {
  template <class Lambda, class Result, class... Args>
  static Parameters<Args...> Deduce(Result (Lambda::*)(Args...) const);
  using List = decltype(Deduce(&F::operator()));
};
template <class Self, class Result, class... Args, bool NoThrow>
struct ParametersOf<Self, Result (*)(Args...) noexcept(NoThrow)> {
  using List = Parameters<Args...>;
};
template <class Self, class Owner, class Result, class... Args, bool NoThrow>
struct ParametersOf<Self, Result (Owner::*)(Args...) noexcept(NoThrow)> {
  using List = Parameters<std::conditional_t<std::is_void_v<Self>, Owner, Self>&, Args...>;
};
template <class Self, class Owner, class Result, class... Args, bool NoThrow>
struct ParametersOf<Self, Result (Owner::*)(Args...) const noexcept(NoThrow)>
    : ParametersOf<Self, Result (Owner::*)(Args...)> {};

/// An object is passed where it is, once the member has one; anything else is converted to a value of its own.
template <class Plain>
struct HeldAs {
  using As = std::conditional_t<std::same_as<Plain, Type>, const Type&, Plain>;
};
template <ObjectClass Plain>
struct HeldAs<Plain> {
  using As = Needed<Plain>;
};
template <class Parameter>
using Held = typename HeldAs<std::remove_cvref_t<Parameter>>::As;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<Opt<T>> = true;

/// A tuple is several results.
template <class... Results>
int PushResults(lua_State* L, std::tuple<Results...>&& results) {
  std::apply([L](const auto&... each) { (Push(L, each), ...); }, results);
  return sizeof...(Results);
}

template <class Result>
int PushResults(lua_State* L, Result&& result) {
  if constexpr (std::is_copy_constructible_v<std::remove_cvref_t<Result>> || std::is_lvalue_reference_v<Result>) {
    Push(L, result);
  } else {
    Value<Result>::Push(L, std::move(result));
  }
  return 1;
}

template <class Self, auto F, class List = typename ParametersOf<Self, std::remove_const_t<decltype(F)>>::List>
struct Overload;

template <class Self, auto F, class... Args>
struct Overload<Self, F, Parameters<Args...>> {
  static constexpr int kMost = sizeof...(Args);
  static constexpr int kLeast = (0 + ... + !kIsOptional<Held<Args>>);

  static bool TakesCount(int count) { return count >= kLeast && count <= kMost; }

  static bool TakesValues([[maybe_unused]] lua_State* L) {
    [[maybe_unused]] int index = 0;
    return (Value<Held<Args>>::Is(L, ++index) && ...);
  }

  static int Run(lua_State* L) { return Convert(L, std::make_integer_sequence<int, kMost>()); }

 private:
  // A constructor, because braces convert the arguments from left to right.
  struct Call {
    Call([[maybe_unused]] lua_State* L, Held<Args>... args) {
      if constexpr (std::is_void_v<std::invoke_result_t<decltype(F), Held<Args>...>>) {
        std::invoke(F, std::forward<Held<Args>>(args)...);
      } else {
        results = PushResults(L, std::invoke(F, std::forward<Held<Args>>(args)...));
      }
    }
    int results = 0;
  };

  template <int... Index>
  static int Convert(lua_State* L, std::integer_sequence<int, Index...>) {
    return Call{L, Held<Args>(Value<Held<Args>>::Check(L, Index + 1))...}.results;
  }
};

/// Chooses by the number of arguments and, among those that take as many, by their kinds.
template <class... Overloads>
int Dispatch(lua_State* L) {
  const int count = lua_gettop(L);
  const bool unambiguous = (0 + ... + Overloads::TakesCount(count)) == 1;
  int results = 0;
  const bool ran = ((Overloads::TakesCount(count) && (unambiguous || Overloads::TakesValues(L)) &&
                     (results = Overloads::Run(L), true)) ||
                    ...);
  if (!ran) RefuseOverloads(L);
  return results;
}

template <class Self, auto First, auto... Others>
int Function(lua_State* L) {
  using Only = Overload<Self, First>;
  if constexpr (std::is_convertible_v<decltype(First), lua_CFunction>) {
    return First(L);
  } else if constexpr (sizeof...(Others) > 0 || Only::kLeast < Only::kMost) {
    return Dispatch<Only, Overload<Self, Others>...>(L);
  } else {
    if (lua_gettop(L) != Only::kMost) RefuseArgumentCount(L);
    return Only::Run(L);
  }
}

template <class T, class... Args>
Ref<T> Construct(Args... args) {
  return New<T>(std::forward<Args>(args)...);
}

template <class T>
T& Owner(lua_State* L) {
  Object* object = FindObject(L, 1, T::kType);
  if (!object) RefuseAbsentOwner(L);
  return static_cast<T&>(*object);
}

template <class... Args>
auto LastOf(Parameters<Args...>) -> decltype((std::type_identity<Args>(), ...));

/// The type in which a setter function takes its value.
template <class Self, auto Set>
using Assigned =
    Held<typename decltype(LastOf(typename ParametersOf<Self, std::remove_const_t<decltype(Set)>>::List()))::type>;

template <class T, auto Get>
int Read(lua_State* L) {
  return PushResults(L, std::invoke(Get, Owner<T>(L)));
}

template <class T, auto Set>
int Write(lua_State* L) {
  T& owner = Owner<T>(L);
  if constexpr (std::is_member_object_pointer_v<decltype(Set)>) {
    auto& field = owner.*Set;
    const std::size_t before = HeldBytesOf(field);
    field = Value<std::remove_cvref_t<decltype(field)>>::Check(L, 2);
    // Such as a body of text, which the scripts' collector does not see once it is in here.
    if (const std::size_t after = HeldBytesOf(field); after > before) owner.Grew(after - before);
  } else {
    std::invoke(Set, owner, Value<Assigned<T, Set>>::Check(L, 2));
  }
  return 0;
}

/// The service that a static variable is a member of.
template <class Member, class Holder>
Holder& HolderOf(Member Holder::*) {
  return Engine::Service<Holder>();
}

template <auto Get>
int ReadStatic(lua_State* L) {
  if constexpr (std::is_member_pointer_v<decltype(Get)>) {
    return PushResults(L, std::invoke(Get, HolderOf(Get)));
  } else {
    return PushResults(L, Get());
  }
}

template <auto Set>
int WriteStatic(lua_State* L) {
  if constexpr (std::is_member_object_pointer_v<decltype(Set)>) {
    HolderOf(Set).*Set = Value<std::remove_cvref_t<decltype(HolderOf(Set).*Set)>>::Check(L, 1);
  } else if constexpr (std::is_member_function_pointer_v<decltype(Set)>) {
    (HolderOf(Set).*Set)(Value<Assigned<void, Set>>::Check(L, 1));
  } else {
    Set(Value<Assigned<void, Set>>::Check(L, 1));
  }
  return 0;
}

}  // namespace Bridge::Thunks
