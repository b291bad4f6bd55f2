/*
 * Lets a script attach itself to a waking component, and passes on its start.
 */
#include "ui/views/lua_behaviour.h"

#include "platform/bridge/bridge.h"
#include "platform/engine/scene/fields.h"

namespace Zarn {

STORED_TYPE(LuaBehaviour);

void LuaBehaviour::Describe(Engine::Fields<LuaBehaviour>& fields) {
  fields.Add("luaClassName", &LuaBehaviour::luaClassName);
  BindingLists<SceneObjectBind>::AddTo(fields, &LuaBehaviour::m_lists);
}

void LuaBehaviour::Awake() {
  if (luaClassName.empty()) return;
  // Looked up at each waking, and empty while there is no script state. What the call returns is
  // dropped.
  if (const Bridge::Function constructor = ScriptLink::Constructor("CreateBehaviourFromHost")) constructor.Call(*this);
}

void LuaBehaviour::Start() { m_link.Send(HandlerEvent::Start); }

}  // namespace Zarn
