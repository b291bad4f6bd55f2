#pragma once

#include "platform/engine/assets/text_asset.h"
#include "platform/engine/particles/particle_2d.h"
#include "platform/engine/render/material.h"

/// What the two components that play an emitter have in common. One that starts without a texture, in its settings or
/// its material, logs an error and shows nothing.
class Particle2DHost {
 public:
  /// Gives the emitter the settings, and plays it if that is due at the start.
  virtual void Init();
  void Play() { m_emitter.Play(); }
  void Stop(bool clearParticles);
  void ResetParticle();
  /// The step of one frame, which the component takes by itself late in each.
  void UpdateParticles();

  Engine::Particle2D& Emitter() { return m_emitter; }

  float speedScale = 1;
  bool playOnAwake = true;
  /// In seconds; only with `playOnAwake`.
  float delayPlay = 0;
  bool prewarm = false;
  /// Whether the object is destroyed when settings that do not loop have run out.
  bool autoRemove = false;
  Engine::SimulationSpace simulationSpace = Engine::SimulationSpace::World;
  /// The file that the settings were imported from. It is not read.
  Ref<Engine::TextAsset> effectConfig;
  Ref<Engine::Particle2DConfig> configValues = New<Engine::Particle2DConfig>();

 protected:
  explicit Particle2DHost(Engine::Component& component) : m_component(component) {}
  ~Particle2DHost() = default;

  template <class Host>
  static void DescribeHost(Engine::Fields<Host>& fields) {
    fields.Add("speedScale", &Host::speedScale)
        .Add("playOnAwake", &Host::playOnAwake)
        .Add("delayPlay", &Host::delayPlay)
        .Add("prewarm", &Host::prewarm)
        .Add("autoRemove", &Host::autoRemove)
        .Add("simulationSpace", &Host::simulationSpace)
        .Add("effectConfig", &Host::effectConfig)
        .Add("configValues", &Host::configValues);
  }

  /// For the component's `Start`.
  void Begin();

 private:
  virtual Ref<Engine::Material> HostMaterial() const = 0;
  virtual Color HostTint() const = 0;
  virtual void OnMeshChanged() = 0;

  Engine::Routine PlayLater();

  Engine::Component& m_component;
  Engine::Particle2D m_emitter;
};
