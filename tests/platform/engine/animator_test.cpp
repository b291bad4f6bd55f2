/*
 * Drives an Animator and the AnimatorCtrl beside it through a small state machine and checks
 * poses, events and states after steps of fixed length. The controller starts and pauses
 * animations, and the clips' events come back through its callbacks, which the fixture collects as
 * characters in one string. Expected values follow from the clip times and the number of steps.
 */
#include "platform/engine/animation/animator.h"

#include "presentation/characters/animator_ctrl.h"
#include "rig/engine_test.h"

using namespace Engine;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // Layer 0 shows and hides the panel; its transition to Show names no source state, and Hide
    // returns to Idle by itself at the end of its clip. Layer 1 holds the special cases: a short
    // loop, and a clip whose path and event find nothing in the scene.
    animator.SetMachine(New<StateMachine>(Json::Parse(R"({
      "clips": {
        "In": {"curves": [{"path": "Panel", "field": "localPosition", "keys": [[0, [0, 0]], [1, [100, 0]]]}],
               "events": [{"time": 0, "name": "OnShowStartEvent"}, {"time": 1, "name": "OnShowEndEvent"}]},
        "Out": {"curves": [{"path": "Panel", "field": "localPosition", "keys": [[0, [0, 0]]]},
                           {"path": "Panel", "field": "active", "keys": [[0, true, "Hold"], [1, false]]}]},
        "Tick": {"loop": true, "length": 0.1, "events": [{"time": 0.05, "name": "EventCallFunc", "text": "t"}]},
        "Stray": {"curves": [{"path": "Nowhere", "field": "localScale", "keys": [[0, 1]]}], "events": [{"time": 0, "name": "Hello"}]}
      },
      "layers": [
        {"start": "Idle", "states": {"Idle": {}, "Show": {"clip": "In"}, "Hide": {"clip": "Out"}},
         "transitions": [{"to": "Show", "trigger": "Show"}, {"from": "Show", "to": "Hide", "trigger": "Hide", "fade": 0.5},
                         {"from": "Hide", "to": "Idle", "exitTime": 1}]},
        {"start": "Idle", "states": {"Idle": {}, "Tick": {"clip": "Tick"}, "Stray": {"clip": "Stray"}}}
      ]})")));
    ctrl.OnShowStart = [this] { calls += "<"; };
    ctrl.OnShowEnd = [this] { calls += ">"; };
    ctrl.OnEventCall = [this](const std::string& text) { calls += text; };
  }

  // These initializers run in this order and before the constructor's body, so object has to stay
  // ahead of the members that use it.
  SceneObject& object = SceneObject::Create("Dialog");
  SceneObject& panel = SceneObject::Create("Panel", &object);
  Animator& animator = object.AddComponent<Animator>();
  AnimatorCtrl& ctrl = object.AddComponent<AnimatorCtrl>();
  std::string calls;
};

TEST_F(AnimatorTest, ShowsThenHidesWithAFadeButNotBeforeShowHasEnded) {
  panel.GetTransform().SetLocalPosition({0, 0, 7});
  ctrl.StartShowAnim();
  Step(2, 0.25f);
  // Half of the one-second clip takes x from 0 to 50. The curve gives two numbers, so z keeps its
  // 7.
  EXPECT_EQ(panel.GetTransform().LocalPosition(), Vector3(50, 0, 7));
  // Asked for at half time, this hide is dropped and not kept for later: four steps on, the state
  // is still Show.
  ctrl.StartHideAnim();
  Step(4, 0.25f);
  EXPECT_EQ(animator.StateName(0), "Show");
  EXPECT_EQ(calls, "<>");

  ctrl.StartHideAnim();
  Step(1, 0.25f);
  // A quarter second into the fade of 0.5, the pose is halfway between the 100 that Show ended on
  // and the 0 of Hide.
  EXPECT_EQ(panel.GetTransform().LocalPosition().x, 50);
  EXPECT_TRUE(panel.IsActiveSelf());
  Step(4, 0.25f);
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_EQ(animator.StateName(0), "Idle");
}

TEST_F(AnimatorTest, PlayEndComesInEveryFrameFromTheEndAndNotWhilePaused) {
  int ends = 0;
  ctrl.OnPlayEnd = [&] { ++ends; };
  ctrl.Play("Show", 0);
  Step(3, 0.25f);
  ctrl.PauseAni();
  Step(5, 0.25f);
  EXPECT_EQ(ends, 0);
  ctrl.ResoureAni();
  Step(4, 0.25f);
  // Had time gone on during the pause, all four steps after it would lie past the end and give
  // four calls.
  EXPECT_EQ(ends, 3);
  animator.Play("Idle", 0);
  Step(2);
  EXPECT_EQ(ends, 3);
}

TEST_F(AnimatorTest, ALoopTellsEachRoundAndSurvivesAbsurdSpeedsAndItsOwnDestruction) {
  animator.Play("Tick", 1);
  Step(1, 0.3f);
  // One step of 0.3 covers three rounds of 0.1, and each round passes the event at 0.05.
  EXPECT_EQ(calls, "ttt");
  for (const float speed : {INFINITY, NAN, -1.f}) {
    animator.speed = speed;
    Step();
  }
  // Three calls were there before, so the three odd speeds together may add six at most; an
  // infinite speed must not mean endless rounds.
  EXPECT_LT(calls.size(), 10u);

  animator.speed = 1;
  // The object is destroyed from inside its own event, while the same step still has further
  // rounds to tell.
  ctrl.OnEventCall = [this](const std::string&) { DestroyImmediate(&object); };
  const Handle<SceneObject> watched = &object;
  Step(2, 0.3f);
  EXPECT_FALSE(watched);
}

TEST_F(AnimatorTest, WhatIsMissingInTheSceneIsToldOnce) {
  animator.Play("Stray", 1);
  animator.Play("Dance", 1);
  Step(3);
  // Three steps have run, yet each missing path, receiver or state is logged a single time.
  for (const char* text : {"Nowhere", "Hello", "Dance"}) EXPECT_EQ(log.Take(text), 1) << text;
  EXPECT_THAT(FailureOf([&] { ctrl.Play("Show", 2); }), HasSubstr("2"));
}

TEST_F(AnimatorTest, MalformedMachinesAreRefused) {
  // The last three machines have no layers either, but the clip's error is the one expected, so
  // clips must be checked before layers. A curve that names no component means the transform.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "at least one layer"},
      {R"({"layers": [{"start": "A"}]})", "no state \"A\""},
      {R"({"layers": [{"start": "A", "states": {"A": {"clip": "B"}}}]})", "no clip \"B\""},
      {R"({"clips": {"C": {"curves": [{"field": "size", "keys": [[0, 1]]}]}}})",
       "clip C: Engine.Transform has no field"},
      {R"({"clips": {"C": {"curves": [{"component": "X", "field": "a", "keys": [[0, 1]]}]}}})", "no component \"X\""},
      {R"({"clips": {"C": {"curves": [{"component": "Engine.Animator", "field": "machine", "keys": [[0, 1]]}]}}})",
       "holds 0 numbers"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT(FailureOf([&] { New<StateMachine>(Json::Parse(bad.first)); }), HasSubstr(bad.second));
  }
}
