/*
 * Plays one state's clip on the objects below a root. The constructor ties each curve to a live
 * component and notes the value to fade from; each step then moves the playhead, computes every
 * tie's value and writes it if it differs from the field's. A new run asks the previous one for
 * its current values, so the previous must still exist while the new one is built.
 */
#include "platform/engine/animation/state_run.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace Engine {

StateRun::StateRun(Ref<StateMachine> machine, const StateMachine::State& state, SceneObject& root, float fade,
                   const StateRun* previous)
    : m_machine(std::move(machine)), m_state(state), m_playhead(state.clip->length, state.clip->loop), m_fade(fade) {
  for (const StateMachine::Curve& curve : state.clip->curves) {
    const Type& type = curve.component ? *curve.component : Transform::kType;
    const SceneObject* object = root.FindChild(curve.path);
    Tie tie{&curve, object ? object->GetComponent(type) : nullptr};
    if (!tie.component) {
      m_missing += fmt::format(" no {} at \"{}\";", type.Name(), curve.path);
      continue;
    }
    tie.fadeFrom = Read(tie);
    // The keyed value is better than the field's, in which an angle has lost its sign and its turns.
    for (const Tie& earlier : previous ? std::span(previous->m_ties) : std::span<const Tie>()) {
      // Two curves that switch the same object match too: both have a null field and the same
      // transform.
      if (earlier.component == tie.component && earlier.curve->field == curve.field) {
        // This includes the previous run's own unfinished fade, so a fade that is interrupted goes
        // on without a jump.
        tie.fadeFrom = previous->ValueOf(earlier);
      }
    }
    m_ties.push_back(std::move(tie));
  }
}

void StateRun::Advance(float seconds) {
  if (!m_missing.empty()) {
    Log::Warning("{}: the state \"{}\" finds{} the rest plays", m_machine->Name(), m_state.name,
                 std::exchange(m_missing, {}));
  }
  // The speed applies to the clip but not to the fade: at speed 2, a step of 0.1 moves the clip by
  // 0.2 and the fade by 0.1.
  m_playhead.Advance(seconds * m_state.speed);
  if (seconds > 0) m_faded += seconds;
  for (const Tie& tie : m_ties) {
    // Tested anew at each step and for each tie, as the component may be gone since the
    // constructor found it.
    if (tie.component) Write(tie, ValueOf(tie));
  }
}

Vector4 StateRun::ValueOf(const Tie& tie) const {
  const Keyframes& keys = tie.curve->keys;
  Vector4 keyed = keys.At(m_playhead.Position());
  // With a fade of 0.4 seconds, 0.1 seconds in, the result is a quarter of the way to the keyed
  // value. A fade of 0 never gets to the division.
  if (m_faded < m_fade) keyed = glm::mix(tie.fadeFrom, keyed, m_faded / m_fade);
  // The numbers that the keys leave out stay as they are.
  Vector4 value = Read(tie);
  for (int i = 0; i < keys.NumberCount(); ++i) value[i] = keyed[i];
  return value;
}

Vector4 StateRun::Read(const Tie& tie) {
  if (!tie.curve->field) return {tie.component->GetSceneObject().IsActiveSelf(), 0, 0, 0};
  return tie.curve->field->Numbers(static_cast<Object*>(tie.component.Get()));
}

void StateRun::Write(const Tie& tie, Vector4 value) {
  // A clip that stands still must not have meshes rebuilt.
  if (value == Read(tie)) return;
  Component& component = *tie.component;
  // A switch has no values between, so a fade from on to off flips it halfway.
  if (!tie.curve->field) return component.GetSceneObject().SetActive(value.x > 0.5f);
  tie.curve->field->SetNumbers(static_cast<Object*>(&component), value);
  if (!component.IsDestroyed()) component.OnFieldsChanged();
}

}  // namespace Engine
