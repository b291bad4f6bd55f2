#pragma once

#include "platform/engine/animation/state_machine.h"

namespace Engine {

/// One stay of an animator's layer in a state: its clip, tied to the objects that it moves.
class StateRun : public Object {
 public:
  /// For `fade` seconds the values blend in from those that `previous` gives now, or else from the fields' own.
  /// A curve whose object or component is missing is left out with a warning.
  StateRun(Ref<StateMachine> machine, const StateMachine::State& state, SceneObject& root, float fade = 0,
           const StateRun* previous = nullptr);

  const StateMachine::State& GetState() const { return m_state; }
  const Playhead& GetPlayhead() const { return m_playhead; }

  /// Moves on and writes the fields.
  void Advance(float seconds);

 private:
  struct Tie {
    const StateMachine::Curve* curve;
    /// For a curve that switches the object, its transform.
    Handle<Component> component;
    Vector4 fadeFrom;
  };

  Vector4 ValueOf(const Tie& tie) const;
  static Vector4 Read(const Tie& tie);
  static void Write(const Tie& tie, Vector4 value);

  /// Keeps the state and its clip, whatever a callback does to the animator.
  Ref<StateMachine> m_machine;
  const StateMachine::State& m_state;
  Playhead m_playhead;
  std::vector<Tie> m_ties;
  /// Told at the first step: the log can reach a script, which entering a state must not.
  std::string m_missing;
  float m_fade;
  float m_faded = 0;
};

}  // namespace Engine
