/*
 * Builds particle effects from JSON templates or Lua, steps frames by hand and checks pixels, log
 * entries and component state. The component tests go through Make, which instantiates a template
 * whose asset lookups all end at one white texture. The script tests keep their systems in Lua
 * globals so that later calls can reach them. The importer tests need no scene: they parse text
 * and compare the resulting config, or the message of the failure.
 */
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"
#include "presentation/particles/config_importers.h"
#include "presentation/particles/particle_2d_graphic.h"
#include "presentation/particles/particle_2d_system.h"
#include "rig/camera_test.h"
#include "rig/host_test.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class ParticleComponentTest : public CameraTest {
 protected:
  /// A copy of a template, in which any asset is a white texture and SQUARES stands for green ones that stand still.
  SceneObject& Make(std::string_view json, SceneObject* parent = nullptr) {
    // SQUARES stands inside the braces of a settings object, so its replacement is a bare run of
    // members. With every variance and the speed at 0, the particles of an emitter lie exactly on
    // one another and cover 20 x 20 pixels however many there are.
    const std::string text = ReplaceAll(json, "SQUARES", R"("texture": "White", "lifespanVariance": 0, "speed": 0,
      "speedVariance": 0, "startSize": 20, "startSizeVariance": 0, "endSize": 20, "endSizeVariance": 0,
      "startColor": "#00ff00", "endColor": "#00ff00")");
    // The resolver ignores type and name, so a template may name any asset without a file behind
    // it.
    const Template original("Effect", Json::Parse(text), [this](const Type&, const std::string&) { return white; });
    return Instantiate(original.Root(), {parent});
  }

  Ref<Texture> white = New<Texture>(Bitmap::Filled(2, 2, kWhite));
};

TEST_F(ParticleComponentTest, EachHostDrawsItsEmitterInOneCall) {
  Make(R"({"components": [{"type": "Engine.Transform", "localPosition": [30, 20]},
                          {"type": "Particle2DSystem", "configValues": {SQUARES}}]})");
  Make(R"({"components": [{"type": "Engine.Transform", "localPosition": [170, 80]},
                          {"type": "Engine.ParticleSystem", "settings": {SQUARES}}]})");
  // The graphic is made below a Canvas, unlike the other two hosts, which are placed by their own
  // Transform.
  auto& graphic = Make(R"({"components": [{"type": "Particle2DGraphic", "configValues": {SQUARES}}]})",
                       &SceneObject::Create("Canvas").AddComponent<Canvas>().GetSceneObject())
                      .RequireComponent<Particle2DGraphic>();
  Step(5);
  const Picture picture = Picture::OfNextFrame();
  // Squares of 20 centred on (30, 20) and (170, 80) span x from 20 to 180 and y from 10 to 90. The
  // one on the canvas has to lie within that.
  EXPECT_EQ(picture.BoundsOf(kGreen), (Rect{20, 10, 160, 80}));
  // 400 pixels per host also proves that the three squares do not overlap.
  EXPECT_EQ(picture.Count(kGreen), 3 * 400);
  EXPECT_EQ(Painter::Get().DrawCallCount(), 3);
  EXPECT_FALSE(graphic.raycastTarget);

  // Stop(true) takes the living particles away too, so the square is missing from the very next
  // frame.
  graphic.Stop(true);
  EXPECT_EQ(Picture::OfNextFrame().Count(kGreen), 2 * 400);
  // The hosts still running must cope with their texture being destroyed under them: they draw
  // nothing from then on.
  DestroyImmediate(white.Get());
  EXPECT_EQ(Picture::OfNextFrame().Count(kGreen), 0);
}

TEST_F(ParticleComponentTest, AHostWaitsForItsDelayAndRemovesItselfWhenItHasRunOut) {
  // A handle is kept instead of a reference because the object destroys itself, and the handle
  // then tests false. The key isLooop is spelt like the config's field.
  const Handle<SceneObject> effect = &Make(R"({"components": [{"type": "Particle2DSystem", "delayPlay": 1,
    "autoRemove": true, "speedScale": 2, "configValues": {SQUARES, "isLooop": false}}]})");
  // Seven frames make 0.875 seconds, short of the delay of 1. The delay is not subject to
  // speedScale, which would have turned them into 1.75.
  Step(7, 0.125f);
  EXPECT_EQ(effect->RequireComponent<Particle2DSystem>().Emitter().NumParticles(), 0);
  // It begins in a frame in which no particle is due, and must not take that for its end.
  effect->RequireComponent<Particle2DSystem>().speedScale = 0;
  // The delay runs out in the first of these frames while the emitter's own time stands still, so
  // it has begun and yet has no particle.
  Step(3, 0.125f);
  effect->RequireComponent<Particle2DSystem>().speedScale = 2;
  // At double speed 11 frames are 2.75 seconds for the emitter and 14 are 3.5; its end, and with
  // it the removal, must fall in between.
  Step(11, 0.125f);
  EXPECT_TRUE(effect);
  Step(3, 0.125f);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleComponentTest, BadSettingsAreNamedAndNothingIsDrawn) {
  Make(R"({"components": [{"type": "Particle2DSystem", "configValues": {"startColor": "#00ff00"}}]})");
  Step(5);
  // Five frames have passed but the complaint is counted once, so it is not repeated per frame.
  EXPECT_EQ(log.Take(R"("Effect" have no texture)"), 1);
  EXPECT_EQ(Picture::OfNextFrame().Count(kBlack), kWidth * kHeight);
  // A value of the wrong type fails while the template is being built, and the message has to name
  // both the object and the setting.
  EXPECT_THAT(
      FailureOf([&] { Make(R"({"components": [{"type": "Particle2DSystem", "configValues": {"speed": "x"}}]})"); }),
      testing::AllOf(HasSubstr("Effect"), HasSubstr("speed")));
}

TEST_F(ParticleComponentTest, TheTestComponentPlaysPausesPlaysAndStops) {
  Particle2D& emitter =
      Make(R"({"components": [{"type": "Particle2DSystem", "configValues": {SQUARES}}, {"type": "Particle2DTest"}]})")
          .RequireComponent<Particle2DSystem>()
          .Emitter();
  std::string states;
  // The state is read after 1, 3.5, 7.5, 10 and 14.75 seconds, once within each phase.
  for (int frames : {8, 20, 32, 20, 38}) {
    Step(frames, 0.125f);
    // The order of the questions matters: an emitter that plays without emitting is either over or
    // still has particles that are fading out.
    states += !emitter.IsPlaying() ? "waits " : emitter.IsEmitting() ? "emits " : emitter.IsOver() ? "over " : "fades ";
  }
  EXPECT_EQ(states, "waits emits fades emits over ");
  EXPECT_EQ(log.Take("particle is"), 4);
}

TEST_F(ParticleComponentTest, HelpersSetTheDrawingOrderOnce) {
  // The first argument becomes the parent's component, the second is appended to the child's list
  // behind its renderer and therefore starts with a comma.
  const auto orderAfter = [this](std::string_view outer, std::string_view own) {
    SceneObject& effect = Make(fmt::format(
        R"({{"components": [{}], "children": [{{"components": [{{"type": "Engine.ParticleRenderer", "sortingOrder": 3}}{}]}}]}})",
        outer, own));
    // Several frames pass so that an order added anew in each would show: 100 + 3 must stay 103
    // and not become 303.
    Step(3);
    return effect.GetComponentInChildren<Renderer>()->sortingOrder;
  };
  constexpr std::string_view kLift = R"(, {"type": "Zarn.AutoOrderInLayer"})";
  EXPECT_EQ(orderAfter(R"({"type": "Engine.Canvas", "sortingOrder": 100})", kLift), 103);
  // With isUI a UIDepth counts as a base like a canvas: 40 + 3. Without it, as further down, it
  // writes its 40 straight over the child's own order.
  EXPECT_EQ(orderAfter(R"({"type": "UIDepth", "order": 40, "isUI": true})", kLift), 43);
  EXPECT_EQ(orderAfter("", kLift), 3);
  EXPECT_EQ(orderAfter(R"({"type": "UIDepth", "order": 40})", ""), 40);
  EXPECT_EQ(orderAfter(R"({"type": "ParticleRenderSortingOrder", "zOrder": 7})", ""), 7);
  // Without a zOrder the renderer keeps the 3 it had.
  EXPECT_EQ(orderAfter(R"({"type": "ParticleRenderSortingOrder"})", ""), 3);
}

using ParticleScriptTest = HostTest;

TEST_F(ParticleScriptTest, AnEffectGoesWhenAllItsSystemsHaveStopped) {
  Lua(R"(
    empty, effect = Engine.SceneObject.New("Empty"), Engine.SceneObject.New("Effect")
    local child = Engine.SceneObject.New("Child")
    child.transform.parent = effect.transform
    first, second = effect:AddComponent(typeof(Engine.ParticleSystem)), child:AddComponent(typeof(Engine.ParticleSystem))
    empty:AddComponent(typeof(ParticleAutoDestruction))
    effect:AddComponent(typeof(ParticleAutoDestruction))
    effect:AddComponent(typeof(ParticleRenderSortingOrder)).zOrder = 9)");
  Step();
  // With no particle system to wait for, the object goes within the first frame.
  EXPECT_FALSE(SceneObject::Find("Empty"));
  // The zOrder was assigned after the component had been added to the parent, and it still reaches
  // the renderer of the child.
  EXPECT_EQ(Eval("second:GetComponent(typeof(Engine.ParticleRenderer)).sortingOrder"), "9");

  // The first system loses its particles at once, while the second merely ceases to emit and
  // counts as stopped when its last particle has ended.
  Lua("first:Stop(true) second:Stop(false)");
  Step(2);
  EXPECT_EQ(Eval("first.isStopped, second.isStopped, second.particleCount > 0"), "true false true");
  // The lives are drawn at random, so the test waits for the last to end, however long it lived.
  for (int steps = 0; steps < 20 && Eval("second.isStopped") == "false"; ++steps) Step(1, 0.25f);
  // The wait is bounded at 20 steps of 0.25, which is 5 seconds. Without a stopped system the
  // checks below would mean nothing.
  ASSERT_EQ(Eval("second.isStopped"), "true");
  EXPECT_TRUE(SceneObject::Find("Effect")) << "it was looked at before the last particle ended";
  Step();
  EXPECT_FALSE(SceneObject::Find("Effect"));
}

using ConfigImporterTest = EngineTest;

TEST_F(ConfigImporterTest, BothFormsGiveTheSameEffect) {
  // In this form y points down: angle 270 and gravity 20 must come out as 90 and -20, which is how
  // the list below writes them.
  const auto fromElements = PexConfig::ParsePexConfig(R"(<?xml version="1.0"?><particleEmitterConfig>
    <particleLifeSpan value="3.5"/><angle value="270"/><gravity x="1" y="20"/><maxParticles value="64.00"/>
    <FinishColorVariance red="0.25" alpha="0.5"/><duration value="0.5"/><emitterType value="1"/>
    </particleEmitterConfig>)");
  const auto fromList = PlistConfig::ParsePlistConfig(R"(<!DOCTYPE plist><plist><dict>
    <key>particleLifespan</key><real>3.5</real><key>angle</key><real>90</real><key>gravityx</key><real>1</real>
    <key>gravityy</key><real>-20</real><key>maxParticles</key><integer>64</integer>
    <key>finishColorVarianceRed</key><real>0.25</real><key>finishColorVarianceAlpha</key><real>0.5</real>
    <key>duration</key><real>0.5</real><key>emitterType</key><real>1</real>
    <key>textureFileName</key><string>spark.png</string></dict></plist>)");
  for (const auto& config : {fromElements, fromList}) {
    EXPECT_EQ(config->lifespan, 3.5f);
    // Compared by its sine, because 90 and -270 degrees are the same direction but different
    // numbers.
    EXPECT_FLOAT_EQ(std::sin(config->emitAngle), 1);
    EXPECT_EQ(Vector2(config->gravityX, config->gravityY), Vector2(1, -20));
    // The first form writes the count as 64.00, which has to be accepted as a whole number.
    EXPECT_EQ(config->maxParticles, 64);
    // Channels that are left out, here green and blue, become 0.
    EXPECT_EQ(config->endColorVariance, (Color{0.25f, 0, 0, 0.5f}));
    // A positive duration makes the effect one that ends.
    EXPECT_TRUE(!config->isLooop && config->defaultDuration == 0.5f);
    EXPECT_EQ(config->emitterType, EmitterType::RADIAL);
    // Neither text mentions a speed, so this is the default.
    EXPECT_EQ(config->speed, 100);
  }
}

TEST_F(ConfigImporterTest, RefusesMalformedSettings) {
  // The first entry spells out std::pair to fix the element type, which the bare braces after it
  // could not do. 1e99 is a well-formed number but beyond the range of a float.
  for (const auto& [body, complaint] : {std::pair("<speed", "no XML"),
                                        {R"(<speed value="fast"/>)", "speed"},
                                        {R"(<angle value="1e99"/>)", "angle"},
                                        {R"(<emitterType value="2"/>)", "0 or 1"}}) {
    const std::string text = fmt::format("<particleEmitterConfig>{}</particleEmitterConfig>", body);
    EXPECT_THAT(FailureOf([&] { PexConfig::ParsePexConfig(text); }), HasSubstr(complaint));
  }
  EXPECT_THAT(FailureOf([] { PlistConfig::ParsePlistConfig("<plist/>"); }), HasSubstr("dict"));
}

}  // namespace
