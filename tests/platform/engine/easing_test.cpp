/*
 * Pins easing curves to known values, then checks the keyframe curves and colour gradients that
 * are built on them. The expected numbers come from the curves' equations, so a changed formula
 * shows up as a wrong number.
 */
#include "platform/engine/animation/keyframes.h"
#include "rig/engine_test.h"

using namespace Engine;
using testing::HasSubstr;

TEST(Easing, EveryCurveRunsFromZeroToOne) {
  // Walking the enum's own description brings a newly added curve under this test without a change
  // here.
  for (const auto& member : DescribeEnum(Easing()).Members()) {
    const auto easing = static_cast<Easing>(member.value);
    // Immediate has already arrived at time 0, so the comparison turns into 1 for it and 0 for the
    // others.
    EXPECT_NEAR(Ease(easing, 0), easing == Easing::Immediate, 1e-3) << member.name;
    EXPECT_NEAR(Ease(easing, 1), 1, 1e-3) << member.name;
  }
}

TEST(Easing, MirroredFormsMatchTheirEquations) {
  using enum Easing;
  // Samples lie where a wrongly mirrored half would show. InOutCubic at 0.75 is 1 - 4 * 0.25^3 =
  // 0.9375, and InElastic at 0.85 is 1 minus OutElastic at 0.15: 1 - 1.35355 = -0.35355.
  const std::tuple<Easing, float, float> cases[] = {
      {Spring, 0.5f, 1.05101f},         {OutQuad, 0.5f, 0.75f},           {InOutCubic, 0.75f, 0.9375f},
      {InQuart, 0.5f, 0.0625f},         {InOutQuint, 0.25f, 0.015625f},   {OutSine, 0.5f, 0.70711f},
      {OutExpo, 0.2f, 0.75f},           {InOutCirc, 0.8f, 0.95826f},      {OutBounce, 0.5f, 0.765625f},
      {InOutBounce, 0.25f, 0.1171875f}, {OutBack, 0.5f, 1.0876975f},      {InOutBack, 0.25f, -0.0996818f},
      {OutElastic, 0.15f, 1.35355f},    {InOutElastic, 0.575f, 1.17678f}, {InElastic, 0.85f, -0.35355f},
  };
  for (const auto& [easing, t, expected] : cases) EXPECT_NEAR(Ease(easing, t), expected, 1e-4) << NameOf(easing);
}

using KeyframesTest = EngineTest;

TEST_F(KeyframesTest, CurvesAndGradientsEaseHoldAndStayAtTheirEnds) {
  // A key's easing shapes the stretch that follows it, and is linear if left out. At 1.5 InQuad
  // gives 0.5^2 = 0.25 of the way from 4 to 8, which is 5. Hold keeps 8 until the key at 3 takes
  // over.
  const auto curve = AnimationCurve::FromJson(Json::Parse(R"([[0, 2], [1, 4, "InQuad"], [2, 8, "Hold"], [3, 0]])"));
  const std::pair<float, float> cases[] = {{-1, 2}, {0.5f, 3}, {1.5f, 5}, {2.9f, 8}, {3, 0}, {NAN, 0}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;

  // A hex colour without alpha is opaque, so alpha runs from 1 to 0 here.
  const auto gradient = ColorGradient::FromJson(Json::Parse(R"([[0, "#ff0000"], [1, [0, 0, 1, 0]]])"));
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(ColorGradient().Evaluate(0.5f), Color());
}

TEST_F(KeyframesTest, MalformedKeysAreRefused) {
  // Each refusal must name its cause; for an unknown easing the message also mentions a valid
  // name.
  const std::pair<const char*, const char*> cases[] = {{"[[1, 0], [0, 1]]", "order of time"},
                                                       {"[[0]]", "[time, value]"},
                                                       {"[[0, 1], [1, [1, 2]]]", "like the first"},
                                                       {R"([[0, 1, "Wobble"]])", "OutBounce"}};
  for (const auto& bad : cases) {
    EXPECT_THAT(FailureOf([&] { Keyframes::FromJson(Json::Parse(bad.first)); }), HasSubstr(bad.second));
  }
}
