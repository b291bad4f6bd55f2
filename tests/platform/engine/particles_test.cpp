/*
 * Advances a particle emitter by chosen time steps and reads the result from its particle count
 * and its mesh, which holds four vertices for each particle. The fixture removes the random spread
 * from the settings, so positions, sizes and colours can be worked out by hand. Tests change the
 * shared settings first, then call Begin to start the emitter with them, and Advance to let time
 * pass. The later tests cover odd input and bring the randomness back under a fixed seed.
 */
#include <numbers>

#include "platform/engine/particles/particle_2d.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/service.h"
#include "rig/engine_test.h"

using namespace Engine;

namespace {

// Compares x and y only, since particles also carry a small depth.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f; }

/// Settings that leave nothing to chance: particles of 10 by 20 that stand still for two seconds.
class ParticleTest : public EngineTest {
 protected:
  ParticleTest() {
    Service<Random>().Seed(1);
    // The texture's shape sets the quad's: a size of 10 is the width, and 4 by 8 pixels make the
    // height 20.
    config->texture = New<Texture>(4, 8);
    config->startSize = config->endSize = 10;
    config->lifespanVariance = config->startSizeVariance = config->endSizeVariance = 0;
    config->emitAngle = config->emitAngleVariance = config->speed = config->speedVariance = 0;
    emitter.OnComplete = [this] { ++completions; };
  }

  void Begin(bool prewarm = false) {
    emitter.Init(&transform, true);
    emitter.SetParticle2DConfigVO(config, prewarm);
  }
  void Advance(int steps, float seconds = 0.125f) {
    while (steps-- > 0) emitter.AdvanceTime(seconds);
  }

  const std::vector<Vertex>& Vertices() const { return emitter.GetMesh()->Vertices(); }
  // Vertices 0 and 2 are opposite corners, so their middle is the centre however the quad is
  // turned.
  Vector3 FirstCenter() const { return (Vertices().at(0).position + Vertices().at(2).position) / 2.f; }

  Ref<Particle2DConfig> config = New<Particle2DConfig>();
  Transform& transform = SceneObject::Create("Emitter").GetTransform();
  Particle2D emitter;
  int completions = 0;
};

TEST_F(ParticleTest, FillsItsCapacityInOneLifespan) {
  Begin();
  Advance(8);
  // 500 particles over a lifespan of 2 s are 250 a second, and eight steps of 0.125 s make one
  // second.
  EXPECT_NEAR(emitter.NumParticles(), 250, 1);
  EXPECT_EQ(std::ssize(Vertices()), emitter.NumParticles() * 4);
  emitter.Populate(1000);
  // Populate stops at the capacity instead of adding 1000.
  EXPECT_EQ(emitter.NumParticles(), 500);

  config->maxParticles = 20000;
  Begin(true);
  // The setting is capped: 16383 quads have 65532 vertices, just under 2^16.
  EXPECT_EQ(emitter.NumParticles(), 16383);
}

TEST_F(ParticleTest, AFullEmitterBearsAgainOneIntervalAfterItsLastBirth) {
  config->maxParticles = 2;
  config->lifespan = 0.5f;
  // The first step is a whole number of the intervals of 0.25 s, or not.
  for (const float first : {1.f, 0.9f}) {
    Begin();
    std::string counts;
    // Two particles over 0.5 s give the interval of 0.25 s, so each short step is half of one. The
    // string lets all four counts be compared at once.
    for (const float seconds : {first, 0.125f, 0.125f, 0.125f}) {
      emitter.AdvanceTime(seconds);
      counts += fmt::format(" {}", emitter.NumParticles());
    }
    EXPECT_EQ(counts, " 2 1 1 2") << first;
  }
}

TEST_F(ParticleTest, CompletesOnceWhenItsLastParticleDies) {
  config->isLooop = false;
  Begin();
  Advance(8);
  EXPECT_FALSE(emitter.IsEmitting());
  // Emission has stopped by 1 s, but the last particles live 2 s longer. At 3 s the effect is not
  // yet complete; at 3.5 s it is, and reports so once.
  Advance(16);
  EXPECT_EQ(completions, 0);
  Advance(4);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(emitter.GetMesh()->Indices().empty());

  emitter.Play();
  Advance(1);
  // Stops the births only. The particles alive are far younger than 2 s, so their number must
  // hold; passing true removes them too.
  emitter.Stop(false);
  const int live = emitter.NumParticles();
  Advance(2);
  EXPECT_GT(live, 0);
  EXPECT_EQ(emitter.NumParticles(), live);
  emitter.Stop(true);
  EXPECT_TRUE(emitter.IsOver() && Vertices().empty());
}

TEST_F(ParticleTest, AQuadFollowsItsParticlesSizeTurnAndColour) {
  config->endSize = 30;
  config->endRotation = std::numbers::pi_v<float>;
  config->startColor = {1, 1, 0, 1};
  config->endColor = {1, 1, 1, 1};
  config->enableLifeColor = true;
  config->lifeColors = ColorGradient::FromJson(Json::Parse(R"([[0, "#ffffff"], [1, "#ffffff00"]])"));
  emitter.color = {0.2f, 1, 1, 1};
  Begin();
  Advance(1, 1);
  // After half its life the quad is 20 by 40 and turned by a quarter, so its corner lies 20 across
  // and 10 down from the centre.
  EXPECT_THAT(Vertices()[0].position, IsAt(-20, -10));
  // Emitter tint, particle colour and life colour are multiplied: red is 0.2 * 255 = 51, while
  // blue and alpha are each half way.
  EXPECT_EQ(Vertices()[0].color, (Color32{51, 255, 128, 128}));
}

TEST_F(ParticleTest, IsPulledByGravityOrCirclesTheEmitter) {
  config->speed = 10;
  config->gravityY = -8;
  config->radialAcceleration = 4;
  config->tangentialAcceleration = 2;
  Begin();
  Advance(1, 1);
  // Velocity is updated before position, so one step of 1 s falls by the full 8. At the emitter
  // itself there is no outward direction, and the radial and tangential pulls add nothing.
  EXPECT_THAT(FirstCenter(), IsAt(10, -8));
  Advance(1, 0.5f);
  // At 10, -8 the outward direction is about 0.781, -0.625. Both pulls and gravity change the
  // velocity by 2.186, -4.469 in 0.5 s, which moves the particle by 6.093, -6.234.
  EXPECT_THAT(FirstCenter(), IsAt(16.093f, -14.234f));

  config->emitterType = EmitterType::RADIAL;
  config->rotatePerSecond = std::numbers::pi_v<float> / 2;
  Begin();
  Advance(1, 1);
  // A quarter turn leaves the particle straight below the emitter.
  EXPECT_THAT(FirstCenter(), IsAt(0, -50));
}

TEST_F(ParticleTest, ParticlesStayBehindInWorldSpaceOnly) {
  for (const auto& [space, x] : {std::pair(SimulationSpace::World, -30), {SimulationSpace::Local, 0}}) {
    emitter.simulationSpace = space;
    transform.SetPosition({100, 5, 0});
    Begin();
    Advance(1);
    transform.SetPosition({130, 5, 0});
    Advance(1);
    // The mesh is relative to the emitter, so a particle left behind in world space appears at -30
    // after a move of 30.
    EXPECT_THAT(FirstCenter(), IsAt(x, 0));
    // The newest particle is born at the emitter's present place in both spaces; 5, 10 is half its
    // size.
    EXPECT_THAT(Vertices().back().position, IsAt(5, 10));
  }
}

TEST_F(ParticleTest, IsBornAtTheEmitterPointInEitherSpace) {
  transform.SetPosition({100, 5, 0});
  for (const auto space : {SimulationSpace::World, SimulationSpace::Local}) {
    emitter.simulationSpace = space;
    Begin();
    // Set after Begin and before the first step, so it must already apply to the first birth.
    emitter.emitterPoint = {7, -3};
    Advance(1);
    EXPECT_THAT(FirstCenter(), IsAt(7, -3));
  }
}

TEST_F(ParticleTest, ItsMeshCanBeReworkedBetweenSteps) {
  Begin();
  Advance(1);
  emitter.SetVertex(5, 1, 2);
  EXPECT_EQ(Vertices()[5].position, Vector3(1, 2, -0.00004f));
  // Four vertices for each particle make this the first index out of range.
  EXPECT_NE(FailureOf([&] { emitter.SetVertex(emitter.NumParticles() * 4, 0, 0); }), "");
  config->sprite = New<Sprite>(config->texture, Rect{0, 0, 2, 2}, Vector2(0));
  emitter.UpdateUV();
  // Vertex 4 opens the second quad. Two of 4 by 8 pixels are 0.5 and 0.25, and they take effect
  // without a step.
  EXPECT_EQ(Vertices()[4].uv, Vector2(0.5f, 0.25f));

  emitter.Destroy();
  emitter.Play();
  Advance(1);
  EXPECT_TRUE(emitter.IsOver() && Vertices().empty());
  // Only the fixture's own reference is left, so Destroy has released the emitter's, and Play
  // afterwards does not take it again.
  EXPECT_EQ(config->ReferenceCount(), 1);
}

TEST_F(ParticleTest, OddSettingsAndFramesNeitherHangNorYieldNonNumbers) {
  struct Case {
    float lifespan, variance;
    int capacity;
    bool emits;
  };
  // No particle can be born with a lifespan of zero or next to it, or without capacity. A variance
  // rescues the short lifespans, because some particles then draw a longer one.
  for (const Case& odd : {Case{0, 0, 500, false},
                          {2, 0, 0, false},
                          {2, 0, -1, false},
                          {1e-40f, 0, 500, false},
                          {0, 1, 500, true},
                          {1e-30f, 1, 500, true},
                          {2, 1.9f, 500, true}}) {
    config->lifespan = odd.lifespan;
    config->lifespanVariance = odd.variance;
    config->maxParticles = odd.capacity;
    config->endSize = 50;
    Begin(true);
    bool emitted = false;
    for (float seconds : {0.f, 1e30f, INFINITY, NAN, -1.f, 0.02f}) {
      emitter.AdvanceTime(seconds);
      emitted |= emitter.NumParticles() > 0;
      // The length is finite only if all three coordinates are.
      for (const Vertex& vertex : Vertices()) ASSERT_TRUE(std::isfinite(glm::length(vertex.position))) << odd.lifespan;
    }
    EXPECT_EQ(emitted, odd.emits) << odd.lifespan;
  }
  // The last settings are sound, and the long frames have left no debt behind.
  Advance(2, 0.02f);
  // At 250 a second, three steps of 0.02 s bear about 15. Births owed for the huge frames would
  // fill the emitter instead.
  EXPECT_LT(emitter.NumParticles(), 20);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameEffect) {
  // Fresh default settings restore the random spread; with the fixture's settings different seeds
  // could give the same first particle.
  config = New<Particle2DConfig>();
  const auto run = [this](int seed) {
    Service<Random>().Seed(seed);
    Begin(true);
    return FirstCenter();
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
