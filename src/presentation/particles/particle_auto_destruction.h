#pragma once

#include "platform/engine/particles/particle_system.h"

/// Destroys its object once all the particle systems that were active on and below it at its start have stopped.
class ParticleAutoDestruction : public Engine::Component {
  OBJECT(Component, "ParticleAutoDestruction");

 private:
  void Start() override;
  void Update() override;

  std::vector<Handle<Engine::ParticleSystem>> m_particleSystems;
};
