#include "ui/views/script_link.h"

#include <map>

#include "platform/base/log.h"
#include "platform/bridge/bridge.h"

namespace Zarn {
namespace {

struct Constructors {
  std::map<std::string, Bridge::Function> byName;
};

}  // namespace

Bridge::Function ScriptLink::Constructor(const std::string& name) {
  Bridge::State* state = Bridge::State::Find();
  if (!state) return {};
  Bridge::Function function = state->FindFunction(name);
  if (!function) Fail("the scripts define no function {}", name);
  return function;
}

Bridge::Function ScriptLink::CachedConstructor(const std::string& name) {
  auto& cached = Engine::Service<Constructors>().byName;
  if (!cached[name]) cached[name] = Constructor(name);
  return cached[name];
}

void ScriptLink::ForgetConstructor(const std::string& name) { Engine::Service<Constructors>().byName.erase(name); }

void ScriptLink::CreateScriptObject(const Bridge::Function& constructor) {
  if (!constructor) return;
  const auto table = constructor.Call<Bridge::Table>(m_owner);
  if (!m_owner.IsDestroyed()) m_table = table;
}

void ScriptLink::RequireScriptObject(const Bridge::Function& constructor) {
  CreateScriptObject(constructor);
  if (constructor && !m_table && !m_owner.IsDestroyed()) Fail("the scripts built no table for \"{}\"", m_owner.Name());
}

void ScriptLink::End(bool sendDestroy) {
  if (sendDestroy) Log::Guard([this] { Send(HandlerEvent::Destroy); });
  m_handler = {};
  m_table = {};
}

}  // namespace Zarn
