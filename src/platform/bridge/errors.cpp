/*
 * Turns C++ exceptions into script errors. The refusing functions word a message and throw it;
 * once the failure is caught, NoteFailure copies it into variables shared by the whole program,
 * and RaiseNotedFailure, called after the handler has ended, raises it from there. The two must
 * therefore run back to back. Class and member names in the messages are read from the running
 * closure's upvalues.
 */
#include "platform/bridge/errors.h"

#include "platform/bridge/callback_kind.h"
#include "platform/bridge/proxies.h"

namespace Bridge {
namespace {

std::string notedText;
int notedPosition = 0;
bool notedLocated = false;

std::string_view Upvalue(lua_State* L, int number) {
  const int index = lua_upvalueindex(number);
  // The type is tested first: an upvalue that the closure lacks is no string, and the message then
  // shows a question mark.
  return lua_type(L, index) == LUA_TSTRING ? lua_tostring(L, index) : "?";
}

std::string_view MemberName(lua_State* L) { return Upvalue(L, 1); }
std::string_view ClassName(lua_State* L) { return Upvalue(L, 2); }

std::string Describe(lua_State* L, int index) {
  const Proxy* proxy = Proxy::At(L, index);
  if (!proxy) return luaL_typename(L, index);
  if (const auto* callback = As<CallbackObject>(proxy->object)) return std::string(callback->kind.name);
  return fmt::format("{}{}", proxy->object ? "" : "a destroyed ", proxy->type->Name());
}

}  // namespace

void RefuseValue(lua_State* L, int index, std::string_view expected) {
  throw ValueError(index, fmt::format("{} expected, got {}", expected, Describe(L, index)));
}

void RefuseElement(lua_State* L, int index, int element, std::string_view expected) {
  throw ValueError(index, fmt::format("{} expected, got {} as element {}", expected, Describe(L, -1), element));
}

void RefuseArgumentCount(lua_State* L) { Fail("no overload for method takes '{}' arguments", lua_gettop(L)); }

void RefuseOverloads(lua_State* L) {
  Fail("invalid arguments to {}method: {}.{}", MemberName(L) == "New" ? "ctor " : "", ClassName(L), MemberName(L));
}

void RefuseAbsentOwner(lua_State* L) { Fail("attempt to index {} on a nil value", MemberName(L)); }

void RefuseMissingObject(lua_State* L, int index, std::string_view expected) {
  Fail("{} needs an object of {} as argument #{}, got {}", MemberName(L), expected, index, Describe(L, index));
}

void NoteFailure(const std::exception& failure) {
  const auto* valueError = dynamic_cast<const ValueError*>(&failure);
  notedPosition = valueError ? valueError->position : 0;
  notedText = failure.what();
  notedLocated = dynamic_cast<const ScriptError*>(&failure) != nullptr;
}

int RaiseNotedFailure(lua_State* L, Access access) {
  std::string text = std::move(notedText);
  // A negative position is a stack index counted from the top: it names no argument, so only a
  // write reports it. Position 2 in a call of `Add` gives "bad argument #2 to 'Add' (long
  // expected, got nil)".
  if (notedPosition != 0 && access == Access::Write) {
    text = fmt::format("bad value for '{}' ({})", MemberName(L), text);
  } else if (notedPosition > 0) {
    text = fmt::format("bad argument #{} to '{}' ({})", notedPosition, MemberName(L), text);
  }
  // The member may have called a script on the main thread while `L` is a coroutine. LuaJIT notes which thread runs at
  // every call and return, but not when an error unwinds, and its compiled code would go on with the wrong one.
  lua_pushcfunction(L, [](lua_State*) { return 0; });
  lua_call(L, 0, 0);

  if (notedLocated) {
    lua_pushlstring(L, text.data(), text.size());
    return lua_error(L);
  }
  // Level 1 is the caller of the bound member, so the text opens with the place in the script.
  luaL_where(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  lua_concat(L, 2);
  return lua_error(L);
}

}  // namespace Bridge
