#pragma once

#include <initializer_list>

#include "platform/bridge/bridge.h"

namespace Bridge {

/// Pushes a new table of `Guarded` functions, and gives 1 for its opener to return.
inline int PushModule(lua_State* L, std::initializer_list<luaL_Reg> functions) {
  lua_newtable(L);
  for (const auto& [name, function] : functions) {
    lua_pushstring(L, name);
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
  }
  return 1;
}

/// A plain number where that holds the value exactly, and otherwise a `Lib.Int64`.
inline void PushExact(lua_State* L, std::int64_t value) {
  constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;
  value >= -kLargestExact&& value <= kLargestExact ? Push(L, static_cast<double>(value)) : Push(L, value);
}

}  // namespace Bridge
