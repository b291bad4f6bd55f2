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

  virtual ~Particle2D() = default;

  /// Without a transform, its space is the world's.
  void Init(Transform* transform, bool playOnAwake);
  /// Drops all particles and begins to emit. Of later changes to `config`, only those to its capacity, its duration
  /// and the rate have no effect. Looping settings that are prewarmed start a lifespan ahead.
  void SetParticle2DConfigVO(Ref<Particle2DConfig> config, bool prewarm);
  /// Lets go of its memory, mesh, settings and transform. It emits nothing until it gets settings again.
  void Destroy();

  /// Emits for so many seconds, or else as the settings say.
  void Play(std::optional<float> duration = {});
  /// The live particles go on unless they are cleared.
  void Stop(bool clearParticles);
  void Clear();
  /// Adds particles of random ages, as far as there is room.
  void Populate(int count);
  /// A step of any length takes no longer than filling the emitter a few times. Time never runs backwards.
  void AdvanceTime(float seconds);

  /// The vertices, with their texture corners and colours, are as the last step left them.
  const Ref<Mesh>& GetMesh() const { return m_mesh; }
  /// Each step does these two by itself: the first writes the quads anew, and the second only their texture corners.
  void UpdateMesh();
  void UpdateUV();
  /// Moves a corner of a live quad until the next step, and keeps its depth.
  void SetVertex(int index, float x, float y);
  /// That of the sprite, else of the texture, else 2 by 2.
  Vector2 TextureSize() const;

  const Ref<Particle2DConfig>& Config() const { return m_config; }
  int NumParticles() const { return static_cast<int>(m_particles.size()); }
  int Capacity() const { return m_capacity; }
  /// Held to 0 to `kMaxCapacity`. It drops all particles and leaves the rate as it is.
  void SetCapacity(int capacity);
  /// Whether it has ever been played.
  bool IsPlaying() const { return m_isPlayed; }
  bool IsEmitting() const { return m_emissionTime > 0 && m_emissionRate > 0; }
  /// No particle lives, and none will come.
  bool IsOver() const { return m_particles.empty() && !IsEmitting(); }

  /// Where in its transform's space the particles are born. `Init` puts it back at the origin.
  Vector2 emitterPoint{0};
  /// Multiplies the colour of every particle.
  Color color;
  SimulationSpace simulationSpace = SimulationSpace::World;
  /// At the end of the step in which the emitter has run out.
  Action OnComplete;

 protected:
  /// The life of a particle, for an emitter of another kind to override. One that is dead at birth is not added.
  virtual Particle CreateParticle() { return {}; }
  virtual void InitParticle(Particle& particle);
  virtual void AdvanceParticle(Particle& particle, float seconds);

 private:
  void UpdateOrigin();
  void Age(float seconds);
  void Emit(float seconds);
  /// Null for a particle that is dead at birth.
  Particle* AddParticle();

  Ref<Particle2DConfig> m_config = New<Particle2DConfig>();
  Handle<Transform> m_transform;
  Ref<Mesh> m_mesh = New<Mesh>();
  /// The point of the emitter's space from which the particles' positions count.
  Vector2 m_origin{0};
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
