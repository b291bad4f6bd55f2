/*
 * Registers the particle system's play and stop controls and two state values, plus the particle
 * renderer without entries of its own.
 */
#include "platform/engine/particles/particle_system.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

void PlatformBindings::BindParticles(State& state) {
  state.Class<ParticleSystem>()
      .Method<&ParticleSystem::Play>("Play")
      .Method<&ParticleSystem::Stop>("Stop")
      .Variable<&ParticleSystem::IsStopped>("isStopped")
      .Variable<&ParticleSystem::ParticleCount>("particleCount");
  state.Class<ParticleRenderer>();
}
