/*
 * Makes the native modules available to `require`. The opener of an eager module runs at once and
 * its result goes into `package.loaded`; that of any other goes into `package.preload`, for the
 * first `require` to call.
 */
#include "platform/bridge/script_modules/script_modules.h"

#include <lua.hpp>

#include "platform/bridge/script_modules/pb_module.h"
#include "platform/bridge/script_modules/struct_module.h"
#include "platform/bridge/standard_libraries.h"
#include "platform/bridge/state.h"

extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_mime_core(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace Bridge {
namespace {

int OpenPatterns(lua_State* L) {
  // Leaves the module's table on top, where `GuardRecursion` swaps its `match` for one that checks
  // the stack room first.
  luaopen_lpeg(L);
  GuardRecursion(L, "match");
  return 1;
}

struct Module {
  const char* name;
  lua_CFunction open;
  /// Opened at once rather than by the first `require`.
  bool eager;
};

constexpr Module kModules[] = {
    {"pb", luaopen_pb, true},
    {"struct", luaopen_struct, true},
    {"lpeg", OpenPatterns, true},
    {"socket.core", luaopen_socket_core, false},
    {"mime.core", luaopen_mime_core, false},
    {"cjson", luaopen_cjson, true},
    {"cjson.safe", luaopen_cjson_safe, true},
};

}  // namespace

void OpenScriptModules(State& state) {
  state.Protect([](lua_State* L) {
    lua_getglobal(L, "package");
    for (const Module& module : kModules) {
      lua_getfield(L, 1, module.eager ? "loaded" : "preload");
      lua_pushcfunction(L, module.open);
      // Replaces the opener by its result, so in both cases the value to store is on top.
      if (module.eager) lua_call(L, 0, 1);
      lua_setfield(L, -2, module.name);
      lua_pop(L, 1);
    }
  });
}

}  // namespace Bridge
