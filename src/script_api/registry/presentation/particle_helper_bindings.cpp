/*
 * Exposes the zOrder of the particle sorting component to scripts and registers the
 * auto-destruction component as a class without members bound here.
 */
#include "presentation/particles/particle_auto_destruction.h"
#include "presentation/particles/render_order.h"
#include "script_api/registry/wraps.h"

void ParticleRenderSortingOrderWrap::Register(State& state) {
  state.Class<ParticleRenderSortingOrder>().Variable<&ParticleRenderSortingOrder::zOrder>("zOrder");
}

void ParticleAutoDestructionWrap::Register(State& state) { state.Class<ParticleAutoDestruction>(); }
