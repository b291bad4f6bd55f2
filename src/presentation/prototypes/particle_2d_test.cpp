/*
 * Runs a fixed sequence on the emitter beside it, as a routine started once.
 */
#include "presentation/prototypes/particle_2d_test.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(Particle2DTest);

void Particle2DTest::Awake() {
  m_system = &GetSceneObject().RequireComponent<Particle2DSystem>();
  // Leaves the first `Play` to the sequence, two seconds after the start.
  m_system->playOnAwake = false;
}

void Particle2DTest::Start() { StartRoutine(RunSequence()); }

Routine Particle2DTest::RunSequence() {
  for (int round = 0; round < 2; ++round) {
    const bool isLast = round == 1;
    co_await Seconds(2);
    Log::Info("particle is play");
    m_system->Play();
    co_await Seconds(5);
    Log::Info("particle is {}", isLast ? "stop" : "pause");
    // The argument is false in the first round, which is logged as a pause, and true in the
    // second.
    m_system->Stop(isLast);
  }
}
