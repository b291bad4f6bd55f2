#pragma once

#include <string>
#include <utility>

#include "platform/bridge/reference.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// The first argument of a handler.
enum class HandlerEvent { Start = 1, Destroy = 2, Focus = 3, Refresh = 3, Enable = 4, Disable = 5 };

/// What ties a component to the scripts: the object that they built for it, and the handler to which it reports.
/// Both count as absent once their interpreter has been closed. Sending takes "platform/bridge/bridge.h".
class ScriptLink {
 public:
  explicit ScriptLink(const Engine::Component& owner) : m_owner(owner) {}

  /// The global function of that name, now or as it was first found; a failure when there is none. Absent while no
  /// interpreter is open.
  static Bridge::Function Constructor(const std::string& name);
  static Bridge::Function CachedConstructor(const std::string& name);
  static void ForgetConstructor(const std::string& name);

  /// Keeps the table that `constructor`, the global `name`, gives for the component; nil keeps none. Nothing happens
  /// when the constructor is absent. Any other value is a failure that names the global and the component.
  void CreateScriptObject(const Bridge::Function& constructor, std::string_view name);
  /// The same, but a constructor that gives nil is a failure too.
  void RequireScriptObject(const Bridge::Function& constructor, std::string_view name);
  /// Still true once the interpreter has been closed.
  bool HasHadScriptObject() const { return m_table.WasSet(); }

  void SetHandler(Bridge::Function handler) { m_handler = std::move(handler); }

  /// Calls the handler, if there is one, with the code, the component and `args`. A script error is a failure.
  template <class... Args>
  void Send(HandlerEvent event, const Args&... args) const {
    if (const Bridge::Function handler = m_handler) handler.Call(static_cast<int>(event), m_owner, args...);
  }

  /// Lets go of the handler and the script object, after the destroy event if that is wanted; its failure is logged.
  void End(bool sendDestroy = true);

 private:
  void Build(const Bridge::Function& constructor, std::string_view name, bool required);

  const Engine::Component& m_owner;
  Bridge::Function m_handler;
  Bridge::Table m_table;
};

}  // namespace Zarn
