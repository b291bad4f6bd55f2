#pragma once

#include "presentation/particles/particle_2d_system.h"

/// For development scenes: plays, pauses, plays and stops the emitter on its object, and logs each step.
class Particle2DTest : public Engine::Component {
  OBJECT(Component, "Particle2DTest");

 private:
  void Awake() override;
  void Start() override;
  Engine::Routine RunSequence();

  Handle<Particle2DSystem> m_system;
};
