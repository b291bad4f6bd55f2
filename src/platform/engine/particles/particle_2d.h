#pragma once

#include <optional>

#include "platform/base/callback.h"
#include "platform/engine/particles/particle.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/transform.h"

namespace Engine {

/// Whether the particles of a gravity emitter stay behind when their emitter moves, or go with it.
enum class SimulationSpace { World, Local };
ENUM_NAMES(SimulationSpace, "Engine.SimulationSpace", World, Local);

/// An emitter: it simulates particles and keeps one mesh with a quad for each live one, in the space of its transform.
/// All its memory is taken when it gets its settings. Its chances come from the application's shared `Random`.
class Particle2D {
 public:
  static constexpr int kMaxCapacity = 16383;

  /// Without a transform, its space is the world's.
  void Init(Transform* transform, bool playOnAwake);
  /// Drops all particles and begins to emit. Of later changes to `config`, only those to its capacity, its duration
  /// and the rate have no effect. Looping settings that are prewarmed start a lifespan ahead.
  void SetParticle2DConfigVO(Ref<Particle2DConfig> config, bool prewarm);

  /// Emits for so many seconds, or else as the settings say.
  void Play(std::optional<float> duration = {});
  /// The live particles go on unless they are cleared.
  void Stop(bool clearParticles);
  void Clear();
  /// Adds particles of random ages, as far as there is room.
  void Populate(int count);
  /// A step of any length takes no longer than filling the emitter a few times. Time never runs backwards.
  void AdvanceTime(float seconds);

  const Ref<Mesh>& GetMesh() const { return m_mesh; }
  int NumParticles() const { return static_cast<int>(m_particles.size()); }
  int Capacity() const { return m_capacity; }
  /// Whether it has ever been played.
  bool IsPlaying() const { return m_isPlayed; }
  bool IsEmitting() const { return m_emissionTime > 0 && m_emissionRate > 0; }
  /// No particle lives, and none will come.
  bool IsOver() const { return m_particles.empty() && !IsEmitting(); }

  /// Multiplies the colour of every particle.
  Color color;
  SimulationSpace simulationSpace = SimulationSpace::World;
  /// At the end of the step in which the emitter has run out.
  Action OnComplete;

 private:
  /// The point of the emitter's space from which the particles' positions count.
  Vector2 Origin() const;
  void Age(float seconds);
  void Emit(float seconds);
  /// Null for a particle that is dead at birth.
  Particle* AddParticle(Vector2 birthPoint);
  void UpdateMesh();

  Ref<Particle2DConfig> m_config = New<Particle2DConfig>();
  Handle<Transform> m_transform;
  Ref<Mesh> m_mesh = New<Mesh>();
  /// The live ones.
  std::vector<Particle> m_particles;
  int m_capacity = 0;
  /// Particles per second.
  double m_emissionRate = 0;
  /// The seconds of emission that are left, which may be infinite.
  float m_emissionTime = 0;
  /// For how long the next particle has been due.
  double m_frameTime = 0;
  bool m_isPlayed = false;
};

}  // namespace Engine
