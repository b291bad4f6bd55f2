/*
 * Drives the components from their start to their end. Enlist() queues a component for Start() or,
 * once it has started, puts it on the lists of the beats it wants; Beat() starts what is waiting,
 * calls its list and then weeds it. Destruction has two queues: objects doomed for a later time,
 * and destroyed ones that are held until FreeDestroyed().
 */
#include "platform/engine/scene/world.h"

#include "platform/base/log.h"
#include "platform/engine/scene/time.h"

namespace Engine {

// Services that end before this one may still have made or destroyed objects.
World::~World() { DestroyAll(); }

void World::Enlist(Component& component) {
  // No beats before the start: StartPending() enlists the component again once it is marked as
  // started.
  if (!component.m_started) return m_unstarted.push_back(&component);
  for (const auto beat : {Beat::FixedUpdate, Beat::Update, Beat::LateUpdate}) {
    // Wanted but not yet listed. Without the second mask, enlisting twice would call the component
    // twice a beat.
    if (component.m_wantedBeats & ~component.m_listedBeats & Component::Bit(beat)) {
      m_beats[static_cast<int>(beat)].emplace_back(&component);
    }
  }
  component.m_listedBeats |= component.m_wantedBeats;
}

void World::StartPending() {
  // The size is read anew each time, as Start() may enlist more components, which then start in
  // this same pass.
  for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
    Component& component = *m_unstarted[i];
    // One that no longer runs keeps `m_started` unset, so it can be enlisted again later.
    if (!component.m_running || std::exchange(component.m_started, true)) continue;
    Enlist(component);
    Log::Guard([&] { component.Start(); });
  }
  m_unstarted.clear();
}

void World::Beat(Engine::Beat beat) {
  StartPending();
  constexpr std::array kCallbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  const auto callback = kCallbacks[static_cast<int>(beat)];
  auto& listed = m_beats[static_cast<int>(beat)];
  // The count is fixed beforehand, so what is enlisted during the callbacks waits for the next
  // beat.
  for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
    Component& component = *listed[i];
    if (component.m_running) Log::Guard([&] { (component.*callback)(); });
  }
  std::erase_if(listed, [bit = Component::Bit(beat)](const Ref<Component>& component) {
    const bool stays = component->m_running && (component->m_wantedBeats & bit);
    // Clearing the bit lets Enlist() list the component again.
    if (!stays) component->m_listedBeats &= ~bit;
    return !stays;
  });
}

template <class Notify>
void World::NotifyAll(Notify notify) {
  for (Component* component : FindComponents<Component>()) {
    // Tested right before the call, since an earlier callback may have finished a component
    // gathered above.
    if (component->m_awake && !component->m_finished) Log::Guard([&] { notify(*component); });
  }
}

void World::NotifyPause(bool paused) {
  NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::DestroyLater(EngineObject& object, float delay) {
  // Due in scaled time, so a time scale of 0 holds it back. A negative delay counts as 0.
  m_doomed.push_back({&object, Time::Get().time + (delay > 0 ? delay : 0)});
}

void World::DestroyDue() {
  const double now = Time::Get().time;
  for (std::size_t i = 0; i < m_doomed.size(); ++i) {
    if (m_doomed[i].time > now) continue;
    // Emptying the handle marks the entry as done, while the reference keeps the object through
    // its destruction.
    const Ref<EngineObject> object = std::exchange(m_doomed[i].object, nullptr).Get();
    Log::Guard([&] { DestroyImmediate(object.Get()); });
  }
  std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void World::FreeDestroyed() {
  // A destructor may destroy more.
  while (!m_destroyed.empty()) {
    // Taken out first, so what destructors add lands in a fresh list and gets a round of its own.
    const auto destroyed = std::exchange(m_destroyed, {});
    for (const auto& object : destroyed) object->Unlink();
  }
}

void World::Shutdown() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
  DestroyAll();
}

void World::DestroyAll() {
  do {
    while (!m_roots.empty()) DestroyImmediate(m_roots.back().Get());
    while (!m_dormantRoots.empty()) DestroyImmediate(m_dormantRoots.back().Get());
    // These lists hold references, which would keep components alive past FreeDestroyed().
    m_unstarted.clear();
    m_beats = {};
    FreeDestroyed();
  } while (!m_roots.empty() || !m_dormantRoots.empty());
}

}  // namespace Engine
