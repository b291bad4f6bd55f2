/*
 * Feeds the emitter's quads to the canvas.
 */
#include "presentation/particles/particle_2d_graphic.h"

#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(Particle2DGraphic);

void Particle2DGraphic::Describe(Fields<Particle2DGraphic>& fields) { DescribeHost(fields); }

void Particle2DGraphic::Start() {
  // Keeps the particles from catching pointer events.
  raycastTarget = false;
  Begin();
}

void Particle2DGraphic::PopulateMesh(VertexStream& mesh) {
  const Mesh& quads = *Emitter().GetMesh();
  // A stopped emitter adds nothing, so its last quads vanish at the next rebuild.
  if (Emitter().IsPlaying()) mesh.AddMesh(quads.Vertices(), quads.Indices());
}
