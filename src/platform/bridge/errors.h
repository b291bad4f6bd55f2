#pragma once

#include <lua.hpp>
#include <string_view>

#include "platform/base/failure.h"
#include "platform/bridge/proxies.h"

namespace Bridge {

/// A value on the stack that is not what was asked for. At a positive position it is an argument.
class ValueError : public Failure {
 public:
  ValueError(int index, const std::string& text) : Failure(text), position(index) {}

  int position;
};

/// A script error that has come back through the host. Its text has the place where it was raised already.
class ScriptError : public Failure {
 public:
  using Failure::Failure;
};

/// Throws "`expected` expected, got ..." about the value at `index`.
[[noreturn]] void RefuseValue(lua_State* L, int index, std::string_view expected);
/// Throws "`expected` expected, got ... as element `element`" about the sequence at `index`, whose element is on top.
[[noreturn]] void RefuseElement(lua_State* L, int index, int element, std::string_view expected);

// These speak of the bound member that is running.
[[noreturn]] void RefuseArgumentCount(lua_State* L);
[[noreturn]] void RefuseOverloads(lua_State* L);
[[noreturn]] void RefuseAbsentOwner(lua_State* L);
/// The argument at `index` let no object through, and the member cannot do without one.
[[noreturn]] void RefuseMissingObject(lua_State* L, int index, std::string_view expected);

enum class Access { Call, Write };

void NoteFailure(const std::exception& failure);
int RaiseNotedFailure(lua_State* L, Access access);

/// Makes a script function of `Body`: the one place where a failure becomes a script error.
template <lua_CFunction Body, Access Kind = Access::Call>
int Guarded(lua_State* L) {
  try {
    const int results = Body(L);
    Proxies::MakeRoomForGrowth(L);
    return results;
  } catch (const std::exception& failure) {
    NoteFailure(failure);
  }
  // A script error is an exception too, and must not be thrown from inside a handler.
  return RaiseNotedFailure(L, Kind);
}

}  // namespace Bridge
