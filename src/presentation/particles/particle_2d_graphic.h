#pragma once

#include "platform/engine/canvas/graphic.h"
#include "presentation/particles/particle_2d_host.h"

/// Plays an emitter in a canvas, from its object's pivot, with the graphic's material and colour. Pointers pass it.
class Particle2DGraphic : public Engine::Graphic, public Particle2DHost {
  OBJECT(Graphic, "Particle2DGraphic");

  Particle2DGraphic() : Particle2DHost(static_cast<Component&>(*this)) {}
  static void Describe(Engine::Fields<Particle2DGraphic>& fields);

  Engine::Texture* MainTexture() const override { return configValues->MainTexture(); }

 private:
  void Start() override;
  void LateUpdate() override { UpdateParticles(); }
  void PopulateMesh(Engine::VertexStream& mesh) override;

  Ref<Engine::Material> HostMaterial() const override { return GetMaterial(); }
  Color HostTint() const override { return GetColor(); }
  void OnMeshChanged() override { SetVerticesDirty(); }
};
