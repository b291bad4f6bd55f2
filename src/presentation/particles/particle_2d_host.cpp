/*
 * Sets up an emitter, starts it at once or after a delay, and steps it each frame, calling
 * `OnMeshChanged` when its picture may differ.
 */
#include "presentation/particles/particle_2d_host.h"

#include "platform/base/log.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

void Particle2DHost::Init() {
  const Ref<Material> material = HostMaterial();
  // The texture is stored in the settings themselves, so other holders of the same `configValues`
  // see it too.
  if (!configValues->MainTexture() && IsAlive(material)) configValues->texture = material->MainTexture();
  if (!configValues->MainTexture()) return Log::Error("the particles of \"{}\" have no texture", m_component.Name());
  m_emitter.simulationSpace = simulationSpace;
  // With a delay the emitter is set up without playing, and `PlayLater` starts it.
  m_emitter.Init(&m_component.GetTransform(), playOnAwake && delayPlay <= 0);
  m_emitter.SetParticle2DConfigVO(configValues, prewarm);
}

void Particle2DHost::Stop(bool clearParticles) {
  m_emitter.Stop(clearParticles);
  OnMeshChanged();
}

void Particle2DHost::ResetParticle() {
  Stop(true);
  Init();
}

void Particle2DHost::Begin() {
  Init();
  if (playOnAwake && delayPlay > 0) m_component.StartRoutine(PlayLater());
}

Routine Particle2DHost::PlayLater() {
  co_await Seconds(delayPlay);
  Play();
}

void Particle2DHost::UpdateParticles() {
  if (!m_emitter.IsPlaying()) return;
  if (!m_emitter.IsOver()) {
    m_emitter.simulationSpace = simulationSpace;
    m_emitter.color = HostTint();
    m_emitter.AdvanceTime(Time::Get().deltaTime * speedScale);
    // The picture may have been unloaded.
    if (!configValues->MainTexture()) m_emitter.Stop(true);
    OnMeshChanged();
  }
  // Checked after the step, so the object goes in the very frame in which its emitter runs out.
  if (autoRemove && !configValues->isLooop && m_emitter.IsOver()) Destroy(&m_component.GetSceneObject());
}
