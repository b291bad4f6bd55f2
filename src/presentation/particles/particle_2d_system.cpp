/*
 * Shows the emitter through a mesh renderer on the same object, which it adds if there is none.
 */
#include "presentation/particles/particle_2d_system.h"

#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(Particle2DSystem);

void Particle2DSystem::Describe(Fields<Particle2DSystem>& fields) {
  DescribeHost(fields);
  fields.Add("material", &Particle2DSystem::material)
      .Add("sortingLayerName", &Particle2DSystem::sortingLayerName)
      .Add("sortingOrder", &Particle2DSystem::sortingOrder)
      .Add("color", &Particle2DSystem::color);
}

void Particle2DSystem::Init() {
  MeshRenderer& renderer = GetSceneObject().GetOrAddComponent<MeshRenderer>();
  m_renderer = &renderer;
  renderer.SetSortingLayerName(sortingLayerName);
  renderer.sortingOrder = sortingOrder;
  // Falls back on the renderer's own material, so that the assignment below does not clear it.
  if (!IsAlive(material)) material = renderer.sharedMaterial;
  Particle2DHost::Init();
  renderer.sharedMaterial = material;
  renderer.mesh = Emitter().GetMesh();
  renderer.properties.SetTexture("_MainTex", MainTexture());
  OnMeshChanged();
}

void Particle2DSystem::OnMeshChanged() {
  // `Stop` can lead here before `Init` has found a renderer. With no particles, the renderer is
  // switched off.
  if (m_renderer) m_renderer->SetEnabled(IsActiveAndEnabled() && Emitter().IsPlaying() && Emitter().NumParticles() > 0);
}
