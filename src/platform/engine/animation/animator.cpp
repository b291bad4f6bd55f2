/*
 * Advances one `StateRun` per layer each frame: a layer first takes at most one transition, then
 * moves its playhead, then sends the clip events just passed. Runs are made on demand by
 * `Current`, so clearing `m_runs` is all it takes to go back to the start states.
 */
#include "platform/engine/animation/animator.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Engine {

STORED_TYPE(Animator);

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("machine", &Animator::Machine, &Animator::SetMachine).Add("speed", &Animator::speed);
}

void Animator::SetMachine(Ref<StateMachine> machine) {
  m_machine = std::move(machine);
  m_runs.clear();
}

void Animator::Play(const std::string& stateName, int layer) {
  // Comes first because it checks `layer` before the layers are indexed below. An unknown state
  // name leaves the current run playing.
  Ref<StateRun>& run = Current(layer);
  const StateMachine::State* state = m_machine->Layers()[layer].Find(stateName);
  if (!state) return Log::Warning("{}: layer {} has no state \"{}\"", m_machine->Name(), layer, stateName);
  run = New<StateRun>(m_machine, *state, GetSceneObject());
}

void Animator::OnDisable() {
  m_runs.clear();
  m_triggers.clear();
}

void Animator::LateUpdate() {
  // Each layer can reach a callback that switches the animator off or gives it another machine.
  for (int layer = 0; IsActiveAndEnabled() && IsAlive(m_machine) && layer < std::ssize(m_machine->Layers()); ++layer) {
    TakeTransition(layer);
    // A copy, not a reference into `m_runs`: an event callback may clear that vector while this
    // run is still in use.
    const Ref<StateRun> run = Current(layer);
    run->Advance(Time::Get().deltaTime * speed);
    SendEvents(*run);
  }
}

Ref<StateRun>& Animator::Current(int layer) {
  const auto& layers = m_machine->Layers();
  m_runs.resize(layers.size());
  Ref<StateRun>& run = m_runs[CheckIndex(layer, layers.size())];
  if (!run) run = New<StateRun>(m_machine, *layers[layer].start, GetSceneObject());
  return run;
}

void Animator::TakeTransition(int layer) {
  Ref<StateRun>& run = Current(layer);
  const StateMachine::State* state = &run->GetState();
  for (const StateMachine::Transition& way : m_machine->Layers()[layer].transitions) {
    // A transition without `from` applies in any state except its own target, so it does not
    // restart that state over and over.
    if (way.from ? way.from != state : way.to == state) continue;
    if (way.exitTime && run->GetPlayhead().Progress() < *way.exitTime) continue;
    // Tested last because `erase` uses the trigger up. With an exit time of 0.9 and progress at
    // 0.5, the trigger stays set for a later frame.
    if (!way.trigger.empty() && m_triggers.erase(way.trigger) == 0) continue;
    run = New<StateRun>(m_machine, *way.to, GetSceneObject(), way.fade, run.Get());
    return;
  }
}

void Animator::SendEvents(const StateRun& run) {
  run.GetPlayhead().VisitPassed(run.GetState().clip->events, [this](const AnimationEvent& event) {
    Log::Guard([&] {
      // Asked for each event, since an earlier one may have destroyed this animator.
      if (IsDestroyed() || GetSceneObject().SendMessage(event.name, event.text)) return;
      Log::Warning("\"{}\" has no receiver for the animation event \"{}\"", Name(), event.name);
    });
  });
}

}  // namespace Engine
