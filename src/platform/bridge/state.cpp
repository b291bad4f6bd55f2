/*
 * Opens a Lua interpreter, runs host work inside it under protection, and closes it once no call
 * is left on its stack. Work handed to `Protect` passes through `RunProtected`, which calls a
 * trampoline kept in the registry and rethrows whatever failed after the Lua stack is restored.
 * `m_depth` counts these nested calls: `Close` only marks the state while one is running, and the
 * outermost call then does the teardown. References dropped on other threads queue up until
 * `Collect`, which must run on the main thread.
 */
#include "platform/bridge/state.h"

#include <lua.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/bridge/bridge.h"
#include "platform/bridge/built_ins.h"
#include "platform/bridge/errors.h"
#include "platform/bridge/standard_libraries.h"

namespace Bridge {
namespace {

// The interpreter does not watch the machine's stack, which each round from the host to a script and back eats into.
constexpr int kMaxCallDepth = 100;

// The message ends on top of the stack: the original string or number, the result of `__tostring`,
// or a substitute naming the type. Level 1 leaves this handler itself out of the traceback.
int AddTraceback(lua_State* L) {
  if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1))) {
    lua_pushfstring(L, "a script raised a %s as its error", luaL_typename(L, 1));
  }
  // An error that has crossed the host before has the traceback of its origin.
  const char* message = lua_tostring(L, -1);
  if (!Contains(message, "stack traceback:")) luaL_traceback(L, L, message, 1);
  return 1;
}

// `RunProtected` fetches the function by its slot with `lua_rawgeti`, which allocates nothing.
// Creating the closure there, outside a protected call, could raise a memory error that nothing
// catches.
int KeepFunction(lua_State* L, lua_CFunction function) {
  lua_pushcfunction(L, function);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

// One call's work and its outcome, living in the frame of `RunProtected`. A C++ exception is
// parked in `failure` so that it does not unwind through the interpreter's own frames.
struct State::ProtectedWork {
  static int Run(lua_State* L) {
    // Taking the pointer also clears it, so a nested call can set its own and a script that gets
    // hold of `Run` finds nothing to do.
    auto* self = std::exchange(next, nullptr);
    if (!self) return 0;
    try {
      self->work(self->context, L);
    } catch (const std::exception&) {
      self->failure = std::current_exception();
    }
    return 0;
  }

  // Not an argument of `Run`, which a script could find on its call stack and call with anything.
  static inline ProtectedWork* next = nullptr;

  void (*work)(const void*, lua_State*);
  const void* context;
  std::exception_ptr failure;
};

State::State(std::unique_ptr<FileLoader> loader) : m_loader(std::move(loader)) {
  if (s_running) Fail("another interpreter is still open");
  m_lua = luaL_newstate();
  if (!m_lua) Fail("there is no memory for an interpreter");
  // Set before the libraries open, so `Find` and `Get` already give this state while the rest is
  // being set up.
  s_running = this;
  m_errorHandler = KeepFunction(m_lua, AddTraceback);
  m_trampoline = KeepFunction(m_lua, ProtectedWork::Run);
  OpenStandardLibraries(m_lua);
  m_adapters = std::make_unique<Adapters>();
  m_proxies = std::make_unique<Proxies>(m_lua);
  m_classes = std::make_unique<Classes>(m_lua);
  OpenBuiltIns(*this);
}

State::~State() { Close(); }

State& State::Get() {
  if (!Find()) Fail("no interpreter is open");
  return *s_running;
}

void State::Close() {
  // The exchange makes a second call do nothing, such as the destructor's after an explicit
  // `Close`.
  if (std::exchange(m_open, false) && m_depth == 0) End();
}

// The order matters: finalisers run inside `lua_close`, so `s_running` and the three helpers must
// outlast it. `m_lua` is already null by then.
void State::End() {
  m_proxies->DetachAll();
  lua_close(std::exchange(m_lua, nullptr));
  s_running = nullptr;
  m_classes.reset();
  m_adapters.reset();
  m_proxies.reset();
}

void State::RunProtected(void (*work)(const void*, lua_State*), const void* context) {
  if (!m_open) Fail("the interpreter has been closed");
  // With a limit of 100, the hundredth nested call still runs and the next is refused.
  if (m_depth >= kMaxCallDepth || !lua_checkstack(m_lua, LUA_MINSTACK)) {
    Fail("scripts and the host have called each other more than {} levels deep", m_depth);
  }
  // The work may drop the last other reference to this state, whose members are still used below.
  const Ref<State> held = this;
  const int top = lua_gettop(m_lua);
  ProtectedWork call{work, context};
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, m_errorHandler);
  lua_rawgeti(m_lua, LUA_REGISTRYINDEX, m_trampoline);
  ProtectedWork::next = &call;
  ++m_depth;
  // The handler sits at `top + 1` with the trampoline above it: slots 1 and 2 when the stack was
  // empty.
  if (lua_pcall(m_lua, 0, 0, top + 1) != 0) {
    const char* message = lua_tostring(m_lua, -1);
    call.failure = std::make_exception_ptr(ScriptError(message ? message : "a script failed without a message"));
  }
  --m_depth;
  // Matters when the call fails before `Run` has taken the pointer, which would otherwise outlive
  // `call`.
  ProtectedWork::next = nullptr;
  lua_settop(m_lua, top);

  // If `Close` was called two levels deep, the inner call leaves depth 1 and skips this; the outer
  // one ends the interpreter. It comes before the rethrow, which leaves the function.
  if (!m_open && m_depth == 0) End();
  if (call.failure) std::rethrow_exception(call.failure);
}

// Pushes the compiled chunk only on success. The "@" marks the chunk name as a file name for
// messages, so "game/main" becomes "@game/main.lua" and "main.lua" becomes "@main.lua".
bool State::LoadFile(lua_State* L, const std::string& name) {
  const auto script = m_loader->ReadFile(name);
  if (!script) return false;
  const std::string_view text = SkipByteOrderMark(AsText(*script));
  const std::string chunkName = fmt::format("@{}{}", name, name.ends_with(".lua") ? "" : ".lua");
  if (luaL_loadbuffer(L, text.data(), text.size(), chunkName.c_str()) != 0) Fail("{}", lua_tostring(L, -1));
  return true;
}

void State::DoFile(const std::string& name) {
  Protect([&](lua_State* L) {
    if (!LoadFile(L, name)) Fail("cannot find the script {}", name);
    lua_call(L, 0, 0);
  });
}

Table State::Require(const std::string& name) { return FindFunction("require").Call<Table>(name); }

Function State::FindFunction(const std::string& name) {
  Function function;
  Protect([&](lua_State* L) {
    // Raw, because a game may have made reading an undeclared global an error.
    Push(L, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_isfunction(L, -1)) function = Function(L, -1);
  });
  return function;
}

Function State::GetFunction(const std::string& name) {
  Function function = FindFunction(name);
  if (!function) Log::Info("The scripts have no function {}", name);
  return function;
}

// Only the main thread may touch the interpreter, so others leave the slot in a list. After
// `Close` there is nothing to free, because the registry goes with the interpreter.
void State::Release(int reference) {
  if (std::this_thread::get_id() != m_mainThread) {
    const std::scoped_lock lock(m_releaseLock);
    m_releasedElsewhere.push_back(reference);
  } else if (m_open) {
    luaL_unref(m_lua, LUA_REGISTRYINDEX, reference);
  }
}

void State::Collect() {
  // A finaliser may close the interpreter.
  const Ref<State> held = this;
  if (m_open) {
    Protect([](lua_State* L) {
      Proxies::MakeRoomForGrowth(L);
      RunFinalisers(L);
    });
  }
  // Asked again because the finalisers above may have closed the state, and `End` destroys the
  // proxies and adapters.
  if (!m_open) return;
  m_proxies->Collect();
  m_adapters->Collect();
  const std::scoped_lock lock(m_releaseLock);
  // `Release` takes the same lock on any thread but the main one, so this loop relies on running
  // there.
  for (int reference : m_releasedElsewhere) Release(reference);
  m_releasedElsewhere.clear();
}

ClassBinding<void> State::Library(std::string_view path) { return {*this, m_classes->PublishLibrary(path)}; }

void State::Preload(const Type& type, void (*open)(State&)) { m_classes->Preload(type, open); }

}  // namespace Bridge
