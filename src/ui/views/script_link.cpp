/*
 * Ties a component to its script object. A global constructor is found by name, called with the
 * component, and the table it returns is kept until End.
 */
#include "ui/views/script_link.h"

#include <map>

#include "platform/base/log.h"
#include "platform/bridge/bridge.h"

namespace Zarn {
namespace {

struct Constructors {
  std::map<std::string, Bridge::Function> byName;
};

/// What a constructor gave: its table, or none and the type of what it gave instead.
struct Built {
  Bridge::Table table;
  std::string_view given;
};

}  // namespace
}  // namespace Zarn

template <>
struct Bridge::Value<Zarn::Built> {
  static Zarn::Built Check(lua_State* L, int index) {
    // The type name is a constant of Lua's, so `given` stays valid after the value has left the
    // stack.
    if (lua_istable(L, index)) return {Table(L, index), "a table"};
    return {{}, luaL_typename(L, index)};
  }
};

namespace Zarn {

Bridge::Function ScriptLink::Constructor(const std::string& name) {
  Bridge::State* state = Bridge::State::Find();
  if (!state) return {};
  Bridge::Function function = state->FindFunction(name);
  if (!function) Fail("the scripts define no function {}", name);
  return function;
}

Bridge::Function ScriptLink::CachedConstructor(const std::string& name) {
  auto& cached = Engine::Service<Constructors>().byName;
  // An empty entry counts as missing, so the search is repeated after a failure or when there was
  // no script state.
  if (!cached[name]) cached[name] = Constructor(name);
  return cached[name];
}

void ScriptLink::ForgetConstructor(const std::string& name) { Engine::Service<Constructors>().byName.erase(name); }

void ScriptLink::CreateScriptObject(const Bridge::Function& constructor, std::string_view name) {
  Build(constructor, name, false);
}

void ScriptLink::RequireScriptObject(const Bridge::Function& constructor, std::string_view name) {
  Build(constructor, name, true);
}

void ScriptLink::Build(const Bridge::Function& constructor, std::string_view name, bool required) {
  if (!constructor) return;
  const auto [table, given] = constructor.Call<Built>(m_owner);
  // The constructor may have destroyed the component, and then its table is not kept.
  if (m_owner.IsDestroyed()) return;
  // A nil is accepted unless the table is required; a number, say, fails either way.
  if (!table && (required || given != "nil")) {
    Fail("{} built no table for \"{}\" but gave {}", name, m_owner.Name(), given);
  }
  m_table = table;
}

void ScriptLink::End(bool sendDestroy) {
  // Guarded, so that a failing handler cannot keep the function and the table from being released.
  if (sendDestroy) Log::Guard([this] { Send(HandlerEvent::Destroy); });
  m_handler = {};
  m_table = {};
}

}  // namespace Zarn
