#pragma once

#include "platform/engine/particles/particle_2d.h"
#include "platform/engine/render/renderer.h"

namespace Engine {

/// An emitter in the scene that scripts can start and stop. The `ParticleRenderer` beside it, which it adds when there
/// is none, draws it. Settings without a picture give plain squares.
class ParticleSystem : public Component {
  OBJECT(Component, "Engine.ParticleSystem");

  static void Describe(Fields<ParticleSystem>& fields);

  /// Before the component wakes, these two decide whether it will play then.
  void Play();
  void Stop(bool clearParticles);
  /// It emits no more, and its last particle is gone.
  bool IsStopped() const { return m_emitter.IsOver(); }
  int ParticleCount() const { return m_emitter.NumParticles(); }

 private:
  friend class ParticleRenderer;

  void Awake() override;
  void LateUpdate() override;

  Ref<Particle2DConfig> m_settings = New<Particle2DConfig>();
  SimulationSpace m_simulationSpace = SimulationSpace::World;
  bool m_playOnAwake = true;
  bool m_awoke = false;
  Particle2D m_emitter;
};

/// Draws the particle system of its object in one call.
class ParticleRenderer : public Renderer {
  OBJECT(Renderer, "Engine.ParticleRenderer");

  void Draw(Painter& painter, const View& view) override;
};

}  // namespace Engine
