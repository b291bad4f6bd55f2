/*
 * Takes its list of particle systems once, at the start, and polls it every frame.
 */
#include "presentation/particles/particle_auto_destruction.h"

#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(ParticleAutoDestruction);

void ParticleAutoDestruction::Start() {
  const auto systems = GetSceneObject().GetComponentsInChildren<ParticleSystem>();
  m_particleSystems.assign(systems.begin(), systems.end());
}

void ParticleAutoDestruction::Update() {
  // A destroyed system counts as stopped, and an empty list destroys the object in the first
  // update.
  const auto hasStopped = [](const Handle<ParticleSystem>& system) { return !system || system->IsStopped(); };
  if (std::ranges::all_of(m_particleSystems, hasStopped)) Destroy(&GetSceneObject());
}
