/*
 * Runs one emitter as a scene component and draws its mesh. Waking hands the emitter its transform
 * and settings, each late update advances it by the frame's time, and the renderer beside it reads
 * the mesh and settings straight from the system.
 */
#include "platform/engine/particles/particle_system.h"

#include "platform/engine/render/painter.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Engine {

STORED_TYPE(ParticleSystem);
STORED_TYPE(ParticleRenderer);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Add("settings", &ParticleSystem::m_settings)
      .Add("simulationSpace", &ParticleSystem::m_simulationSpace)
      .Add("playOnAwake", &ParticleSystem::m_playOnAwake);
}

void ParticleSystem::Play() {
  // The emitter has no settings from here yet, and getting them starts it afresh, so the wish must
  // be kept for `Awake`.
  if (!m_awoke) m_playOnAwake = true;
  m_emitter.Play();
}

void ParticleSystem::Stop(bool clearParticles) {
  if (!m_awoke) m_playOnAwake = false;
  m_emitter.Stop(clearParticles);
}

void ParticleSystem::Awake() {
  m_awoke = true;
  GetSceneObject().GetOrAddComponent<ParticleRenderer>();
  m_emitter.simulationSpace = m_simulationSpace;
  m_emitter.Init(&GetTransform(), m_playOnAwake);
  m_emitter.SetParticle2DConfigVO(m_settings, false);
  // Has to follow the settings, since receiving them starts the emission.
  if (!m_playOnAwake) m_emitter.Stop(false);
}

void ParticleSystem::LateUpdate() { m_emitter.AdvanceTime(Time::Get().deltaTime); }

void ParticleRenderer::Draw(Painter& painter, const View&) {
  const auto* system = GetSceneObject().GetComponent<ParticleSystem>();
  if (!system) return;
  // A reference is enough, as the system keeps the settings alive during the draw.
  const Particle2DConfig& settings = *system->m_settings;
  // The picture may have been unloaded.
  if ((settings.sprite || settings.texture) && !settings.MainTexture()) return;
  painter.Draw({.mesh = system->m_emitter.GetMesh().Get(),
                .toWorld = GetTransform().LocalToWorld(),
                .material = sharedMaterial.Get(),
                .texture = settings.MainTexture(),
                .properties = &properties});
}

}  // namespace Engine
