#include "platform/bridge/built_ins.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/bridge/bridge.h"

namespace Bridge {
namespace {

constexpr std::string_view kAdjustLibraries = R"lua(
local loadScript, log = ...
local assert, concat, pcall, select, tostring = assert, table.concat, pcall, select, tostring

function print(...)
  local texts = {}
  for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
  log(concat(texts, "\t"))
end

function loadfile(name)
  local loaded, chunk = pcall(loadScript, name)
  if loaded and chunk then return chunk end
  return nil, chunk or "cannot find the script " .. tostring(name)
end

function dofile(name) return assert(loadfile(name))() end

package.loaders = {
  package.loaders[1],
  function(name)
    local path = name:gsub("%.", "/")
    return loadScript(path) or "\n\tno script " .. path .. ".lua"
  end,
}

package.preload.ffi, package.loadlib = nil, nil
debug.getregistry, debug.getmetatable, debug.setmetatable = nil, nil, nil
)lua";

int LoadScript(lua_State* L) { return State::Running().LoadFile(L, Check<std::string>(L, 1)) ? 1 : 0; }

int LogLine(lua_State* L) {
  Log::Write(LogType::Log, Check<std::string_view>(L, 1));
  return 0;
}

}  // namespace

void SetGlobal(State& state, const char* name, lua_CFunction function) {
  lua_State* L = state.MainThread();
  lua_pushstring(L, name);
  lua_pushcclosure(L, function, 1);
  lua_setglobal(L, name);
}

void DeclareEnum(State& state, const EnumNames& names) {
  const ScriptClass& library = state.GetClasses().PublishLibrary(names.TypeName());
  for (const auto& member : names.Members()) {
    PushEnum(state.MainThread(), names, member.value);
    state.GetClasses().AddConstant(library, member.name);
  }
}

void OpenBuiltIns(State& state) {
  lua_State* L = state.MainThread();
  luaL_loadbuffer(L, kAdjustLibraries.data(), kAdjustLibraries.size(), "=libraries");
  lua_pushcfunction(L, Guarded<LoadScript>);
  lua_pushcfunction(L, Guarded<LogLine>);
  lua_call(L, 2, 0);

  // Each is both the class and the metatable of its values. The script library fills them.
  for (const Shape* shape : {&kVector2Shape, &kVector3Shape, &kVector4Shape, &kQuaternionShape, &kColorShape, &kRectShape}) {
    luaL_newmetatable(L, shape->name);
    lua_setglobal(L, shape->name);
  }

  BindValueObjects(state);
  BindCallbackObject(state);
  state.Library("Lib.StringList").Constructors<&Thunks::Construct<StringList>>();
  state.Library("Lib.StringMap").Constructors<&Thunks::Construct<StringMap>>();
}

}  // namespace Bridge
