/*
 * Runs tweens on one transform with frames of chosen length and checks the values, the order of
 * callbacks and how tweens end. Tweens start when they are made and advance only as Step passes
 * time, so positions can be worked out exactly. Callbacks add to one string, which shows both
 * their order and their number.
 */
#include "platform/packages/tween/tween.h"

#include "platform/base/failure.h"
#include "platform/engine/scene/time.h"
#include "rig/engine_test.h"

using namespace Engine;
using testing::HasSubstr;

class TweenTest : public EngineTest {
 protected:
  Action Note(const char* text) {
    return [this, text] { calls += text; };
  }
  // Linear easing makes the position proportional to the time passed.
  Tween::Change& Slide(float x, float seconds) {
    return Tween::LocalPosition(transform, {x, 0, 0}, seconds).SetEasing(Easing::Linear);
  }
  float X() const { return transform.LocalPosition().x; }

  Transform& transform = SceneObject::Create("Mover").GetTransform();
  std::string calls;
};

TEST_F(TweenTest, EasesOutByDefaultFromWhereTheValueIsAfterTheDelay) {
  Tween::LocalPosition(transform, {100, 0, 0}, 0.5f)
      .SetDelay(0.25f)
      .OnUpdate(Note("u"))
      .OnComplete(Note("c"))
      .OnKill(Note("k"));
  Step(1, 0.2f);
  transform.SetLocalPosition({20, 0, 0});
  Step(1, 0.3f);
  // At 0.5 s the move is 0.25 s in, halfway. Easing out gives 1 - 0.5² = 0.75 there, and 20 + 0.75
  // * 80 = 80. The start is 20, not 0, because it is read when the delay ends.
  EXPECT_NEAR(X(), 80, 1e-3);
  Step(3, 0.3f);
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(calls, "uuck");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughALongFrame) {
  Tween::NewSequence()
      .Append(Slide(10, 0.1f))
      .Join(Tween::LocalScale(transform, Vector3(2), 0.2f))
      .AppendCallback([&] { calls += fmt::format("{} {} ", X(), transform.LocalScale().x); })
      .AppendInterval(0.05f)
      .Append(Slide(20, 0.1f))
      .OnComplete(Note("done"));
  Step(1, 0.3f);
  // The scale joined to the first slide ends at 0.2 s, the pause at 0.25 s, so at 0.3 s the second
  // slide is half done: 15. The callback in between must still see 10 and 2, though one frame
  // passed over it all.
  EXPECT_NEAR(X(), 15, 1e-3);
  Step(1, 0.3f);
  EXPECT_EQ(calls, "10 2 done");
}

TEST_F(TweenTest, ClocksAndLoops) {
  Slide(1, 0.2f).SetClock(Tween::Clock::FixedStep).OnUpdate(Note("."));
  Step(2, 0.3f);
  // The frames are 0.3 s long, but the tween advances by fixed steps of 0.02 s, ten of them in 0.2
  // s.
  EXPECT_EQ(calls.size(), 10u);

  Time::Get().SetTimeScale(0);
  Slide(11, 1).SetLoops(-1, true).SetClock(Tween::Clock::Unscaled);
  Step(13, 0.25f);
  // 3.25 s are three full passes and a quarter of the fourth, which runs back from 11: 11 - 2.5 =
  // 8.5. The time scale of 0 has no effect on it.
  EXPECT_NEAR(X(), 8.5f, 1e-3);
}

TEST_F(TweenTest, KillingLeavesTheValueAndSparesOthers) {
  Slide(10, 1).OnComplete(Note("complete")).OnKill(Note("a"));
  Tween::NewSequence().AppendInterval(1).SetId("intro").OnKill(Note("b"));
  Step(1, 0.25f);
  EXPECT_EQ(Tween::KillByTarget(transform), 1);
  EXPECT_EQ(Tween::KillById("intro"), 1);
  Step(5, 0.25f);
  EXPECT_EQ(X(), 2.5f);
  EXPECT_EQ(calls, "ab");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrAfterAFailure) {
  // Holding a reference keeps the tween readable after its end. A count of 1 then shows that
  // nobody else still holds it.
  const Ref<Tween::Motion> failing = &Tween::NewSequence().AppendInterval(1).OnUpdate([] { Fail("broken"); });
  Tween::NewSequence()
      .Append(Slide(10, 0.1f))
      .AppendCallback([&] { DestroyImmediate(&transform.GetSceneObject()); })
      .AppendCallback(Note("late"))
      .OnKill(Note("kill"));
  Slide(5, 1).OnKill(Note("kill"));
  Step(10, 0.2f);
  EXPECT_EQ(calls, "");
  EXPECT_EQ(log.Take("broken"), 1);
  EXPECT_EQ(failing->ReferenceCount(), 1);
}

TEST_F(TweenTest, ASequenceRefusesWhatItCouldNotPlay) {
  auto& inner = Tween::NewSequence();
  auto& outer = Tween::NewSequence().Append(inner);
  EXPECT_THAT(FailureOf([&] { inner.Append(outer); }), HasSubstr("part of a sequence"));
  EXPECT_THAT(FailureOf([&] { outer.Append(outer); }), HasSubstr("itself"));
  // A sequence has to know when its next part begins, which an endless part would never allow.
  EXPECT_THAT(FailureOf([&] { outer.Join(Slide(1, 1).SetLoops(-1, false)); }), HasSubstr("never ends"));
  EXPECT_THAT(FailureOf([&] { Slide(1, NAN); }), HasSubstr("nan seconds"));
}
