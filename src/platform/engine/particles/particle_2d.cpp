/*
 * Runs a particle emitter: it ages the particles, emits new ones at a steady rate and rebuilds the
 * mesh. A configuration sets the capacity, the rate and how long emission lasts; `AdvanceTime`
 * then does the work of each frame. The particles lie packed in one array in no lasting order.
 */
#include "platform/engine/particles/particle_2d.h"

#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

/// For settings without a lifespan, from which to work one out.
constexpr double kUsualRate = 10;
constexpr float kLongestStep = 1e6f;
/// Particles that are dead at birth never fill the emitter, so the births of one step need a bound of their own.
constexpr int kBirthsPerPlace = 4;

}  // namespace

void Particle2D::Init(Transform* transform, bool playOnAwake) {
  m_transform = transform;
  m_frameTime = 0;
  emitterPoint = Vector2(0);
  // Adds to an earlier `Play` and does not undo it when `playOnAwake` is false.
  m_isPlayed |= playOnAwake;
}

void Particle2D::SetParticle2DConfigVO(Ref<Particle2DConfig> config, bool prewarm) {
  // Has to come first, since the rate below uses the clamped capacity.
  SetCapacity(config->maxParticles);
  m_config = std::move(config);
  m_emissionTime = m_config->isLooop ? INFINITY : m_config->defaultDuration;
  // Fills the emitter in one lifespan: 100 particles living 2 seconds give 50 births per second.
  m_emissionRate = m_config->lifespan > 0 ? m_capacity / double{m_config->lifespan} : kUsualRate;
  if (prewarm && m_config->isLooop)
    AdvanceTime(Service<Random>().Around(m_config->lifespan, m_config->lifespanVariance));
}

void Particle2D::SetCapacity(int capacity) {
  m_capacity = std::clamp(capacity, 0, kMaxCapacity);
  Clear();
  m_particles.reserve(m_capacity);
  // Each particle takes four vertices and six indices, a quad of two triangles.
  m_mesh->EditVertices().reserve(m_capacity * 4);
  m_mesh->EditIndices().reserve(m_capacity * 6);
}

void Particle2D::Destroy() {
  SetCapacity(0);
  m_emissionRate = 0;
  m_particles.shrink_to_fit();
  m_mesh = New<Mesh>();
  m_config = New<Particle2DConfig>();
  m_transform = nullptr;
}

void Particle2D::Play(std::optional<float> duration) {
  m_isPlayed = true;
  m_emissionTime = duration.value_or(m_config->isLooop ? INFINITY : m_config->defaultDuration);
}

void Particle2D::Stop(bool clearParticles) {
  // Particles already born live on unless they are cleared.
  m_emissionTime = 0;
  if (clearParticles) Clear();
}

void Particle2D::Clear() {
  m_particles.clear();
  m_mesh->Clear();
}

void Particle2D::Populate(int count) {
  UpdateOrigin();
  for (int left = std::min(count, m_capacity - NumParticles()); left > 0; --left) {
    // Ages each one by a random part of its life, so that they do not all look newborn. A particle
    // dead at birth still uses up its turn.
    if (Particle* born = AddParticle()) AdvanceParticle(*born, Service<Random>().Value() * born->totalTime);
  }
}

void Particle2D::AdvanceTime(float seconds) {
  if (IsOver()) return;
  // Negative and non-number times become 0, and an infinite one is cut to the longest step.
  seconds = seconds > 0 ? std::min(seconds, kLongestStep) : 0;
  // Comes before `Emit`, which ages the newborn itself; the other way round they would age twice.
  Age(seconds);
  if (IsEmitting()) Emit(seconds);
  UpdateMesh();
  if (IsOver()) OnComplete();
}

void Particle2D::InitParticle(Particle& particle) {
  particle.Init(*m_config, emitterPoint - m_origin, Service<Random>());
}

void Particle2D::AdvanceParticle(Particle& particle, float seconds) {
  particle.Advance(*m_config, emitterPoint, seconds);
}

void Particle2D::UpdateOrigin() {
  const bool staysBehind = simulationSpace == SimulationSpace::World && m_config->emitterType == EmitterType::GRAVITY;
  // The world's origin in local coordinates; births are stored relative to it, so they stay put
  // when the emitter moves. With an unrotated, unscaled transform at (5, 0) it is (-5, 0), and a
  // birth at (0, 0) is stored as (5, 0).
  m_origin = staysBehind && m_transform ? m_transform->InverseTransformPoint(Vector3(0)) : Vector3(0);
}

void Particle2D::Age(float seconds) {
  for (std::size_t i = 0; i < m_particles.size();) {
    if (m_particles[i].IsLive()) {
      AdvanceParticle(m_particles[i++], seconds);
    } else {
      // The last particle fills the gap, and `i` stays so that it is looked at next. A particle
      // that reaches its end in one step is removed in the following one.
      m_particles[i] = m_particles.back();
      m_particles.pop_back();
    }
  }
}

void Particle2D::Emit(float seconds) {
  const double interval = 1 / m_emissionRate;
  UpdateOrigin();
  // Above zero, this is how long the next birth is overdue; below, the time until it is due. With
  // an interval of 0.1, a step of 0.25 from 0 gives births aged 0.25, 0.15 and 0.05 and leaves
  // -0.05.
  m_frameTime += seconds;
  for (int left = m_capacity * kBirthsPerPlace; left > 0 && m_frameTime > 0 && NumParticles() < m_capacity; --left) {
    if (Particle* born = AddParticle()) AdvanceParticle(*born, static_cast<float>(m_frameTime));
    m_frameTime -= interval;
  }
  // The births for which there was no room are not made up for, but each uses up its interval.
  if (m_frameTime > 0) {
    // Keeps the rhythm: 0.25 left over at an interval of 0.1 becomes -0.05, as if the births had
    // taken place.
    const double intoInterval = std::fmod(m_frameTime, interval);
    m_frameTime = intoInterval > 0 ? intoInterval - interval : 0;
  }
  // An endless emission stays at infinity here.
  m_emissionTime = std::max(0.f, m_emissionTime - seconds);
}

Particle* Particle2D::AddParticle() {
  Particle particle = CreateParticle();
  InitParticle(particle);
  // The pointer is for immediate use, since adding or removing particles may put another in its
  // place or move the array.
  return particle.IsLive() ? &m_particles.emplace_back(particle) : nullptr;
}

}  // namespace Engine
