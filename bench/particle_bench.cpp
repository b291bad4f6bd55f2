/*
 * Full emitters run in the scene and in a canvas, where a settled frame should allocate nothing
 * and take one draw call. A third test advances two emitters directly, without drawing, to see
 * whether the time follows the particles that are alive or the capacity.
 */
#include "bench.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/painter.h"
#include "presentation/particles/particle_2d_graphic.h"
#include "presentation/particles/particle_2d_system.h"
#include "rig/camera_test.h"

using namespace Engine;

namespace {

constexpr int kFrames = 100;

/// A full emitter of small particles, so that filling pixels does not hide the rest.
Ref<Particle2DConfig> Sparks() {
  const auto config = New<Particle2DConfig>();
  config->texture = &Texture::White();
  config->maxParticles = Particle2D::kMaxCapacity;
  config->startSize = config->endSize = 1;
  config->startSizeVariance = config->endSizeVariance = 0;
  config->emitAngleVariance = config->endRotation = 3;
  return config;
}

class ParticleBench : public CameraTest {
 protected:
  template <class Host>
  void Measure(std::string_view subject, SceneObject* parent) {
    SceneObject::Create("Sparks", parent).AddComponent<Host>().configValues = Sparks();
    Painter::Get();
    // The frames before the count leave out what is allocated while the emitter starts and fills.
    Step(4 * kFrames);
    const std::size_t before = AllocationCount();
    Step(kFrames);
    const double allocations = static_cast<double>(AllocationCount() - before) / kFrames;
    ReportAtMost(fmt::format("16,383 particles {}: allocations per frame", subject), allocations, 0);
    ReportAtMost(fmt::format("16,383 particles {}: draw calls", subject), Painter::Get().DrawCallCount(), 1);
  }
};

TEST_F(ParticleBench, InTheScene) { Measure<Particle2DSystem>("in the scene", nullptr); }

TEST_F(ParticleBench, InACanvas) {
  Measure<Particle2DGraphic>("in a canvas", &SceneObject::Create("Canvas").AddComponent<Canvas>().GetSceneObject());
}

TEST_F(ParticleBench, CostFollowsTheLiveParticles) {
  const auto stepping = [](Particle2D& emitter, int live, int frames) {
    const auto config = Sparks();
    // A lifespan this long keeps particles from dying during the timing, so the number that
    // Populate sets stays the same.
    config->lifespan = 1e6f;
    emitter.SetParticle2DConfigVO(config, false);
    emitter.Stop(false);
    emitter.Populate(live);
    // The returned work refers to the emitter and does not own it, so the emitter has to outlive
    // the timing.
    return [&emitter, frames] {
      for (int i = 0; i < frames; ++i) emitter.AdvanceTime(kFrame);
    };
  };
  Particle2D full, sparse;
  // Both sides do nearly the same number of particle steps: 16,383 x 100 = 1,638,300 against 1,024
  // x 1,600 = 1,638,400. The ratio is therefore one of time per particle.
  const double ratio = TimeRatio(stepping(full, 16383, kFrames), stepping(sparse, 1024, 16 * kFrames));
  // Taking the larger of the ratio and its inverse catches a deviation either way: 0.5 is reported
  // as 2.
  ReportAtMost("time per particle with 16,383 live / with 1,024, or its inverse", std::max(ratio, 1 / ratio), 1.5);
}

}  // namespace
