#include "platform/engine/particles/particle_2d.h"

#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

/// For settings without a lifespan, from which to work one out.
constexpr double kUsualRate = 10;
constexpr float kLongestStep = 1e6f;
/// Particles that are dead at birth never fill the emitter, so the births of one step need a bound of their own.
constexpr int kBirthsPerPlace = 4;

/// Upper left, lower left, lower right, upper right.
std::array<Vector2, 4> CornerUvs(const Particle2DConfig& config) {
  if (!IsAlive(config.sprite)) return {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
  // A sprite is shown mirrored from left to right.
  const Vector2 min = config.sprite->Uv().Min(), max = config.sprite->Uv().Max();
  return {{max, {max.x, min.y}, min, {min.x, max.y}}};
}

float HeightPerWidth(const Particle2DConfig& config) {
  const Texture* texture = config.MainTexture();
  if (!texture) return 1;
  const Vector2 size = IsAlive(config.sprite) ? config.sprite->GetRect().Size() : texture->Size();
  return DivideOr(size.y, size.x, 1);
}

void SetQuadCount(Mesh& mesh, std::uint32_t count) {
  if (mesh.Indices().size() == count * 6) return;
  mesh.EditVertices().resize(count * 4);
  std::vector<std::uint32_t>& indices = mesh.EditIndices();
  for (auto first = static_cast<std::uint32_t>(indices.size() / 6 * 4); first < count * 4; first += 4)
    indices.insert(indices.end(), {first + 2, first + 1, first, first, first + 3, first + 2});
  indices.resize(count * 6);
}

}  // namespace

void Particle2D::Init(Transform* transform, bool playOnAwake) {
  m_transform = transform;
  m_frameTime = 0;
  m_isPlayed |= playOnAwake;
}

void Particle2D::SetParticle2DConfigVO(Ref<Particle2DConfig> config, bool prewarm) {
  m_capacity = std::clamp(config->maxParticles, 0, kMaxCapacity);
  m_config = std::move(config);
  m_emissionTime = m_config->isLooop ? INFINITY : m_config->defaultDuration;
  m_emissionRate = m_config->lifespan > 0 ? m_capacity / double{m_config->lifespan} : kUsualRate;
  Clear();
  m_particles.reserve(m_capacity);
  m_mesh->EditVertices().reserve(m_capacity * 4);
  m_mesh->EditIndices().reserve(m_capacity * 6);
  if (prewarm && m_config->isLooop)
    AdvanceTime(Service<Random>().Around(m_config->lifespan, m_config->lifespanVariance));
}

void Particle2D::Play(std::optional<float> duration) {
  m_isPlayed = true;
  m_emissionTime = duration.value_or(m_config->isLooop ? INFINITY : m_config->defaultDuration);
}

void Particle2D::Stop(bool clearParticles) {
  m_emissionTime = 0;
  if (clearParticles) Clear();
}

void Particle2D::Clear() {
  m_particles.clear();
  m_mesh->Clear();
}

void Particle2D::Populate(int count) {
  const Vector2 birthPoint = -Origin();
  for (int left = std::min(count, m_capacity - NumParticles()); left > 0; --left) {
    if (Particle* born = AddParticle(birthPoint)) born->Advance(*m_config, Service<Random>().Value() * born->totalTime);
  }
}

void Particle2D::AdvanceTime(float seconds) {
  if (IsOver()) return;
  seconds = seconds > 0 ? std::min(seconds, kLongestStep) : 0;
  Age(seconds);
  if (IsEmitting()) Emit(seconds);
  UpdateMesh();
  if (IsOver()) OnComplete();
}

Vector2 Particle2D::Origin() const {
  const bool staysBehind = simulationSpace == SimulationSpace::World && m_config->emitterType == EmitterType::GRAVITY;
  return staysBehind && m_transform ? m_transform->InverseTransformPoint(Vector3(0)) : Vector3(0);
}

void Particle2D::Age(float seconds) {
  const Particle2DConfig& config = *m_config;
  for (std::size_t i = 0; i < m_particles.size();) {
    if (m_particles[i].IsLive()) {
      m_particles[i++].Advance(config, seconds);
    } else {
      m_particles[i] = m_particles.back();
      m_particles.pop_back();
    }
  }
}

void Particle2D::Emit(float seconds) {
  const double interval = 1 / m_emissionRate;
  const Vector2 birthPoint = -Origin();
  m_frameTime += seconds;
  for (int left = m_capacity * kBirthsPerPlace; left > 0 && m_frameTime > 0 && NumParticles() < m_capacity; --left) {
    if (Particle* born = AddParticle(birthPoint)) born->Advance(*m_config, static_cast<float>(m_frameTime));
    m_frameTime -= interval;
  }
  // The births for which there was no room are not made up for.
  if (m_frameTime > 0) m_frameTime = std::fmod(m_frameTime, interval) - interval;
  m_emissionTime = std::max(0.f, m_emissionTime - seconds);
}

Particle* Particle2D::AddParticle(Vector2 birthPoint) {
  Particle particle;
  particle.Init(*m_config, birthPoint, Service<Random>());
  return particle.IsLive() ? &m_particles.emplace_back(particle) : nullptr;
}

void Particle2D::UpdateMesh() {
  const Particle2DConfig& config = *m_config;
  const std::array<Vector2, 4> uvs = CornerUvs(config);
  const float heightPerWidth = HeightPerWidth(config);
  const Vector2 origin = Origin();

  SetQuadCount(*m_mesh, NumParticles());
  Vertex* vertex = m_mesh->EditVertices().data();
  for (const Particle& particle : m_particles) {
    Color tint = Color{particle.color.r, particle.color.g, particle.color.b, particle.color.a} * color;
    if (config.enableLifeColor) tint = tint * config.lifeColors.Evaluate(particle.currentTime / particle.totalTime);
    const Color32 packed = Color32::From(tint);

    const Vector2 center = origin + particle.position;
    const Vector2 right = Vector2(std::cos(particle.rotation), std::sin(particle.rotation)) * (particle.size / 2);
    const Vector2 up = Vector2(-right.y, right.x) * heightPerWidth;
    const Vector2 corners[] = {up - right, -up - right, right - up, right + up};
    for (int i = 0; i < 4; ++i) *vertex++ = {{center + corners[i], 0}, packed, uvs[i]};
  }
}

}  // namespace Engine
