/*
 * Sends reward icons across the UI and checks how many there are, how they fly and how the emitter
 * ends. A pattern object holds the settings; Show has ShowFromUI make an emitter from it and finds
 * that emitter as the newest child of the low priority layer. The callbacks write into one string,
 * so their order can be checked along with their counts.
 */
#include "presentation/effects/reward_emitter.h"

#include <set>

#include "platform/base/random.h"
#include "platform/engine/scene/service.h"
#include "platform/engine/widgets/image.h"
#include "presentation/screen/ui_root_2d.h"
#include "rig/host_test.h"

using namespace Engine;

namespace {

class RewardEmitterTest : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Step();
    Service<Random>().Seed(1);
    SceneObject& object = SceneObject::Create("Pattern");
    object.AddComponent<Image>();
    pattern = &object.AddComponent<RewardEmitter>();
    // The preview test sets a total of its own here; the others leave it at zero and work with the
    // emitters that Show makes.
    pattern->totalCount = 0;
    pattern->rewardImg = &SceneObject::Create("Icon").AddComponent<Image>().GetSceneObject();
  }

  /// From 100 units left of the middle to 300 right of it.
  Handle<RewardEmitter> Show() {
    const auto note = [this](const char* what) {
      return [this, what](int count) { heard += fmt::format("{}{} ", what, count); };
    };
    RewardEmitter::ShowFromUI(pattern->GetSceneObject(), nullptr, *UIRoot2d::GetInstance()->uiCamera, {-1, 0, 0},
                              {3, 0, 0}, sprite, note("first"), note("arrived"), note("total"));
    return UIRoot2d::GetInstance()->lowPriorityLayer->Children().back()->GetComponent<RewardEmitter>();
  }

  Handle<RewardEmitter> pattern;
  Ref<Sprite> sprite = Sprite::Whole(New<Texture>(2, 2));
  std::string heard;
};

TEST_F(RewardEmitterTest, EmitsAnIconAStepAndEndsWithTheLastArrival) {
  const auto emitter = Show();
  const Handle<SceneObject> object = &emitter->GetSceneObject();
  EXPECT_EQ(heard, "total8 ");
  // Emitters at work at the same time get different numbers. Number 0 is free again once the first
  // has ended, as the last check shows.
  EXPECT_EQ(Show()->Name(), "RewardEmit_1");
  DestroyImmediate(SceneObject::Find("RewardEmit_1"));
  Step(5);
  EXPECT_EQ(object->Children().size(), 5u);
  EXPECT_EQ(object->Children()[0]->RequireComponent<Image>().GetSprite(), sprite);

  // Several steps to a frame: none may follow the end.
  Step(10, 0.3f);
  // Of the three words noted only "arrived" has a "v", so this counts the arrivals.
  EXPECT_EQ(std::ranges::count(heard, 'v'), 8);
  EXPECT_TRUE(heard.ends_with("first1 arrived1 ")) << heard;
  EXPECT_FALSE(emitter);
  EXPECT_TRUE(object->Children().empty());
  EXPECT_EQ(Show()->Name(), "RewardEmit_0");
}

TEST_F(RewardEmitterTest, TheFlightTakesAsLongAsItsSpeedAndAccelerationSay) {
  // With no life set, the flight time follows from the motion. The way is 400 units: at a steady
  // 800 it takes 0.5 seconds, and with an acceleration of 800, 800t + 400t² = 400 gives t = 0.414.
  pattern->minLife = pattern->maxLife = 0;
  pattern->maxArriveVelocity = 800;
  for (const auto& [acceleration, seconds] : {std::pair(800.f, 0.414f), {0, 0.5f}}) {
    pattern->minArriveAcceleration = pattern->maxArriveAcceleration = acceleration;
    const auto emitter = Show();
    Step(20);
    const RewardParticle& first = emitter->Particles().at(0);
    EXPECT_NEAR(first.life, seconds, 0.001);
    // After 20 steps of 0.02 seconds the steady icon is at -1 + 8 * 0.4 = 2.2. The other gains
    // 0.608 more, because each step moves it by the speed it had before that step's acceleration.
    EXPECT_NEAR(first.icon->GetTransform().Position().x, acceleration > 0 ? 2.808 : 2.2, 0.001);
  }
}

TEST_F(RewardEmitterTest, TheTotalStaysBelowItsUpperBound) {
  pattern->minCount = 3;
  pattern->maxCount = 6;
  std::set<int> totals;
  for (int i = 0; i < 40; ++i) totals.insert(Show()->totalCount);
  // The upper bound, 6, is itself never drawn.
  EXPECT_THAT(totals, testing::ElementsAre(3, 4, 5));
}

TEST_F(RewardEmitterTest, APreviewGoesOnAndOneWithoutAnIconComplainsOnce) {
  pattern->totalCount = 3;
  Step(200);
  // The preview is still going after 200 steps; a moment when one icon has arrived and its
  // successor is yet to come leaves two.
  EXPECT_THAT(pattern->Particles().size(), testing::AnyOf(2u, 3u));
  pattern->rewardImg = nullptr;
  Step(50);
  EXPECT_EQ(log.Take("rewardImg of \"Pattern\""), 1);
}

}  // namespace
