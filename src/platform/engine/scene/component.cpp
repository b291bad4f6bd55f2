/*
 * Turns changes in a component's enabled flag, its object's activity and its own destruction into
 * callbacks. SetEnabled and Finish only record the new state, and CatchUp compares it with what
 * has already been raised, so a single place decides the order of Awake, OnEnable and OnDisable.
 * Routines go to the scheduler with the component as their owner, and CatchUp stops them once it
 * finds the component inactive.
 */
#include "platform/engine/scene/component.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/routine_scheduler.h"
#include "platform/engine/scene/world.h"

namespace Engine {

STORED_BASE(Component);

Component::Component() = default;
Component::~Component() = default;

void Component::Describe(Fields<Component>& fields) {
  fields.Add("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

SceneObject& Component::GetSceneObject() const { return *m_object; }
Transform& Component::GetTransform() const { return m_object->GetTransform(); }

const std::string& Component::Name() const { return m_object->Name(); }
void Component::SetName(std::string name) { m_object->SetName(std::move(name)); }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  // Before the component has an object only the flag is stored; a later CatchUp acts on it.
  if (m_object) CatchUp();
}

Ref<RoutineRun> Component::StartRoutine(Routine routine) {
  auto run = New<RoutineRun>(std::move(routine));
  StartRoutine(*run);
  return run;
}

void Component::StartRoutine(RoutineRun& run) {
  if (m_finished || !m_object->IsActiveInHierarchy())
    Fail("a routine cannot start on the inactive object \"{}\"", Name());
  m_hasRoutines = true;
  Service<RoutineScheduler>().Start(run, *this);
}

void Component::StopAllRoutines() {
  if (std::exchange(m_hasRoutines, false)) Service<RoutineScheduler>().StopAll(*this);
}

// Each callback may change the state again, so every step looks at it afresh.
void Component::CatchUp() {
  const auto active = [this] { return !m_finished && m_object->IsActiveInHierarchy(); };
  // The flag is set before the call, so a CatchUp nested inside Awake cannot wake the component
  // twice.
  if (active() && !std::exchange(m_awake, true)) Log::Guard([this] { Awake(); });
  if (!active()) StopAllRoutines();

  const bool shouldRun = active() && m_enabled;
  // If Awake disables the component, the nested CatchUp and this one both find false against false
  // and return, so neither OnEnable nor OnDisable is raised.
  if (std::exchange(m_running, shouldRun) == shouldRun) return;
  World::Get().NoteChange();
  if (shouldRun) World::Get().Enlist(*this);
  Log::Guard([this, shouldRun] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(m_finished, true)) return;
  // With m_finished set nothing counts as active, so this stops the routines and raises a pending
  // OnDisable before OnDestroy.
  CatchUp();
  if (m_awake) Log::Guard([this] { OnDestroy(); });
}

void Component::DestroyNow() {
  if (m_finished) return;
  if (this == &GetTransform()) Fail("a transform is destroyed only with its object, \"{}\"", Name());
  // Keeps the component alive to the end of this function, even if a callback or Detach drops the
  // other references.
  const Ref<Component> held = this;
  Finish();
  m_object->Detach(*this);
}

}  // namespace Engine
