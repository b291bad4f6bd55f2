#pragma once

#include "platform/engine/render/mesh_renderer.h"
#include "presentation/particles/particle_2d_host.h"

/// Plays an emitter in the scene, through the mesh renderer of its object, which it adds when there is none.
class Particle2DSystem : public Engine::Component, public Particle2DHost {
  OBJECT(Component, "Particle2DSystem");

  Particle2DSystem() : Particle2DHost(static_cast<Component&>(*this)) {}
  static void Describe(Engine::Fields<Particle2DSystem>& fields);

  void Init() override;
  /// Both are known from `Init` on.
  Engine::Texture* MainTexture() const { return configValues->MainTexture(); }
  Engine::MeshRenderer* GetMeshRenderer() const { return m_renderer.Get(); }

  /// The renderer's own when absent.
  Ref<Engine::Material> material;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Color color;

 private:
  void Start() override { Begin(); }
  void LateUpdate() override { UpdateParticles(); }
  void OnEnable() override { OnMeshChanged(); }
  void OnDisable() override { OnMeshChanged(); }

  Ref<Engine::Material> HostMaterial() const override { return material; }
  Color HostTint() const override { return color; }
  void OnMeshChanged() override;

  Handle<Engine::MeshRenderer> m_renderer;
};
