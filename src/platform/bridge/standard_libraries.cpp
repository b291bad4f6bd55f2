/*
 * Opens Lua's standard libraries and adjusts them with an embedded script. The script sends
 * printing and the loading of files through the host, hides parts that scripts are not to use,
 * checks the stack room before some calls that can nest, and puts off the finalisers of proxies.
 * It returns a table of helpers that is kept in the registry, where `GuardRecursion` and
 * `RunFinalisers` find theirs, so the libraries must be opened before either is called.
 */
#include "platform/bridge/standard_libraries.h"

#include "platform/base/log.h"
#include "platform/base/stack_room.h"
#include "platform/bridge/bridge.h"

namespace Bridge {
namespace {

constexpr const char* kHelpers = "libraries";

constexpr std::string_view kAdjustLibraries = R"lua(
local loadScript, log, logException, checkStackRoom = ...
local assert, concat, pcall, select, tostring, type = assert, table.concat, pcall, select, tostring, type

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

local function guard(fn)
  return function(...)
    if not pcall(checkStackRoom) then error("stack overflow", 2) end
    return fn(...)
  end
end

local resume, wrap = coroutine.resume, coroutine.wrap
function coroutine.wrap(fn)
  if type(fn) ~= "function" then return wrap(fn) end -- which raises its error at the caller's line
  return guard(wrap(fn))
end

string.gsub, load = guard(string.gsub), guard(load)

function coroutine.resume(...)
  if not pcall(checkStackRoom) then return false, "stack overflow" end
  return resume(...)
end

-- The collector runs in the middle of anything: compiled code does not survive an error there, nor the host a change to
-- what it is handing over. So a script gets a stand-in for the metatable, and its finaliser is merely noted as due.
local rawCollect, rawProxy, getmetatable, setmetatable = collectgarbage, newproxy, getmetatable, setmetatable
local traceback, xpcall = debug.traceback, xpcall
local due = {}

local function runFinalisers(...)
  if not due[1] then return ... end
  local batch = due
  due = {}
  for i = 1, #batch do
    local ok, message = xpcall(batch[i].finaliser, traceback, batch[i].proxy)
    if not ok then logException(tostring(message)) end
  end
  return ...
end

function collectgarbage(...) return runFinalisers(rawCollect(...)) end

-- Older than any of the scripts', and so the last to be finalised when the interpreter closes.
local closing = rawProxy(true)
getmetatable(closing).__gc = runFinalisers

local function deferred(finaliser)
  return function(proxy) due[#due + 1] = { finaliser = finaliser, proxy = proxy } end
end

function newproxy(kind)
  local proxy = rawProxy(kind)
  if kind ~= true then return proxy end
  local meta, assigned = getmetatable(proxy), {}
  meta.__metatable = setmetatable({}, {
    __index = assigned,
    __newindex = function(_, key, value)
      assigned[key] = value
      meta[key] = key == "__gc" and value and deferred(value) or value
    end,
  })
  return proxy
end

local getinfo, setupvalue = debug.getinfo, debug.setupvalue
function debug.setupvalue(fn, index, value)
  if type(fn) == "function" and getinfo(fn, "S").what ~= "C" then return setupvalue(fn, index, value) end
end

-- Opened before it is hidden, or the first literal such as 1LL would open it and offer it to `require`.
local ffi = package.preload.ffi()
package.loaded.ffi, package.loadlib = nil, nil
for _, name in ipairs({ "ffi", "jit.profile", "jit.util", "string.buffer" }) do package.preload[name] = nil end
debug.getregistry, debug.getmetatable, debug.setmetatable, debug.setlocal = nil, nil, nil, nil

-- The interpreter goes on using what the hidden module holds.
return { guard = guard, runFinalisers = runFinalisers, kept = { ffi, closing } }
)lua";

// Gives no result if there is no such script, which the callers in Lua see as nil and turn into
// their own messages.
int LoadScript(lua_State* L) { return State::Running().LoadFile(L, Check<std::string>(L, 1)) ? 1 : 0; }

template <LogType Kind>
int LogLine(lua_State* L) {
  Log::Write(Kind, Check<std::string_view>(L, 1));
  return 0;
}

// Lack of room has to surface as a script error, since the Lua side finds out through `pcall`.
int CheckRoom(lua_State*) {
  CheckStackRoom();
  return 0;
}

void PushHelper(lua_State* L, const char* name) {
  lua_getfield(L, LUA_REGISTRYINDEX, kHelpers);
  lua_getfield(L, -1, name);
  // Puts the helper in the place of the table, so just one value is added to the stack.
  lua_replace(L, -2);
}

}  // namespace

void OpenStandardLibraries(lua_State* L) {
  luaL_openlibs(L);
  // The "=" makes Lua show the chunk's name as it stands in messages and tracebacks.
  luaL_loadbuffer(L, kAdjustLibraries.data(), kAdjustLibraries.size(), "=libraries");
  lua_pushcfunction(L, Guarded<LoadScript>);
  lua_pushcfunction(L, Guarded<LogLine<LogType::Log>>);
  lua_pushcfunction(L, Guarded<LogLine<LogType::Exception>>);
  lua_pushcfunction(L, Guarded<CheckRoom>);
  lua_call(L, 4, 1);
  lua_setfield(L, LUA_REGISTRYINDEX, kHelpers);
}

// Expects the table that has the function on top of the stack, and leaves it there.
void GuardRecursion(lua_State* L, const char* name) {
  PushHelper(L, "guard");
  lua_getfield(L, -2, name);
  lua_call(L, 1, 1);
  lua_setfield(L, -2, name);
}

// The collector only notes finalisers as due; here they run as ordinary calls, at a moment that
// the caller chooses.
void RunFinalisers(lua_State* L) {
  PushHelper(L, "runFinalisers");
  lua_call(L, 0, 0);
}

}  // namespace Bridge
