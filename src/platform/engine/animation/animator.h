#pragma once

#include <set>

#include "platform/engine/animation/state_run.h"

namespace Engine {

/// Plays a state machine on its object and those below it, late in each frame. Every layer is in one state at a time,
/// and a later layer's values win. A clip's event is sent as a message to the components of this object.
/// Switched off, it forgets its triggers and goes back to its start states.
class Animator : public Component {
  OBJECT(Component, "Engine.Animator");

  static void Describe(Fields<Animator>& fields);

  const Ref<StateMachine>& Machine() const { return m_machine; }
  void SetMachine(Ref<StateMachine> machine);

  /// The trigger stays set until a transition uses it.
  void SetTrigger(std::string name) { m_triggers.insert(std::move(name)); }
  void ResetTrigger(const std::string& name) { m_triggers.erase(name); }
  /// Enters the state at its beginning; a warning when the layer has none of that name.
  /// Here and below, a layer that does not exist is a failure.
  void Play(const std::string& stateName, int layer);

  const std::string& StateName(int layer) { return Current(layer)->GetState().name; }
  /// 1 at the end of the state's clip; it goes on rising from there.
  float NormalizedTime(int layer) { return static_cast<float>(Current(layer)->GetPlayhead().Progress()); }

  /// 0 pauses.
  float speed = 1;

 private:
  void OnDisable() override;
  void LateUpdate() override;

  Ref<StateRun>& Current(int layer);
  void TakeTransition(int layer);
  void SendEvents(const StateRun& run);

  Ref<StateMachine> m_machine;
  /// One for each layer, made when first needed.
  std::vector<Ref<StateRun>> m_runs;
  std::set<std::string> m_triggers;
};

}  // namespace Engine
