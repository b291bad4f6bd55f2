/*
 * Sets up the tables, classes and callbacks that scripts find at start-up, working on the main
 * thread's stack. `DeclareEnum` also serves the bindings made through `State::Enum`.
 */
#include "platform/bridge/built_ins.h"

#include "platform/bridge/bridge.h"

namespace Bridge {

// The name is used twice: for the global, and as the function's only upvalue.
void SetGlobal(State& state, const char* name, lua_CFunction function) {
  lua_State* L = state.MainThread();
  lua_pushstring(L, name);
  lua_pushcclosure(L, function, 1);
  lua_setglobal(L, name);
}

void DeclareEnum(State& state, const EnumNames& names) {
  const ScriptClass& library = state.GetClasses().PublishLibrary(names.TypeName());
  for (const auto& member : names.Members()) {
    // `PushEnum` leaves the value on the stack and `AddConstant` pops it, so the two calls must
    // stay paired.
    PushEnum(state.MainThread(), names, member.value);
    state.GetClasses().AddConstant(library, member.name);
  }
}

void OpenBuiltIns(State& state) {
  lua_State* L = state.MainThread();
  // Each is both the class and the metatable of its values. The script library fills them.
  for (const Shape* shape :
       {&kVector2Shape, &kVector3Shape, &kVector4Shape, &kQuaternionShape, &kColorShape, &kRectShape}) {
    luaL_newmetatable(L, shape->name);
    lua_setglobal(L, shape->name);
  }

  BindValueObjects(state);
  BindCallbackObject(state);
  state.Library("Lib.StringList").Constructors<&Thunks::Construct<StringList>>();
  state.Library("Lib.StringMap").Constructors<&Thunks::Construct<StringMap>>();
}

}  // namespace Bridge
