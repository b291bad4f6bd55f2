#pragma once

// Everything that a source file needs to bind a class or to call a script. It is heavy: headers that merely hold a
// script value include reference.h.

#include "platform/bridge/adapters.h"
#include "platform/bridge/collection_values.h"
#include "platform/engine/scene/routine.h"

namespace Bridge {

template <class Result, class... Args>
Result Function::Call(const Args&... args) const {
  constexpr bool kHasResult = !std::is_void_v<Result>;
  std::optional<std::conditional_t<kHasResult, Result, bool>> result;
  Interpreter().Protect([&](lua_State* L) {
    Push(L);
    (Bridge::Push(L, args), ...);
    lua_call(L, sizeof...(Args), kHasResult);
    if constexpr (kHasResult) result.emplace(Value<Result>::Check(L, -1));
  });
  if constexpr (kHasResult) return std::move(*result);
}

template <class Key, class Mapped>
void Table::Set(const Key& key, const Mapped& value) const {
  if (!*this) Fail("the script table has been released");
  State::Get().Protect([&](lua_State* L) {
    Push(L);
    Bridge::Push(L, key);
    Bridge::Push(L, value);
    lua_rawset(L, -3);
  });
}

template <class Result, class Key>
Result Table::Get(const Key& key) const {
  if (!*this) Fail("the script table has been released");
  std::optional<Result> result;
  State::Get().Protect([&](lua_State* L) {
    Push(L);
    Bridge::Push(L, key);
    lua_rawget(L, -2);
    result.emplace(Value<Result>::Check(L, -1));
  });
  return std::move(*result);
}

/// Does what `object[name] = value` does in a script.
template <class V>
void SetField(const Object& object, const std::string& name, const V& value) {
  State::Get().Protect([&](lua_State* L) {
    Push(L, object);
    Push(L, name);
    Push(L, value);
    lua_settable(L, -3);
  });
}

/// Makes `function`, which is `Guarded`, a global.
void SetGlobal(State& state, const char* name, lua_CFunction function);

/// A routine that has not been started reaches a script as an object, which a component can start.
template <>
struct Value<Engine::Routine> {
  static void Push(lua_State* L, Engine::Routine routine) {
    Bridge::Push(L, New<Engine::RoutineRun>(std::move(routine)));
  }
};

}  // namespace Bridge
