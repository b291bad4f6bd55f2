#pragma once

#include "ui/views/binding_lists.h"
#include "ui/views/script_link.h"

namespace Zarn {

/// The least script-bound component: it calls the global "CreateBehaviourFromHost" when it wakes with a
/// `luaClassName`, and tells its handler of its start and its destruction.
class LuaBehaviour : public Engine::Component {
  OBJECT(Component, "Zarn.LuaBehaviour");

  static void Describe(Engine::Fields<LuaBehaviour>& fields);

  void SetHandler(Bridge::Function handler) { m_link.SetHandler(std::move(handler)); }

  std::string luaClassName;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { m_link.End(); }

  ScriptLink m_link{*this};
  // Stored with the component, but nothing reads it.
  BindingLists<SceneObjectBind> m_lists;
};

}  // namespace Zarn
