/*
 * Runs each screen effect over a chequered picture and checks its material's values, its duration
 * and whether it changes the picture. The fixture draws the board and keeps a plain picture of it;
 * ChangesThePicture then compares a fresh frame with that one. Timed effects start when they are
 * enabled and disable themselves at the end, so the tests move the clock in quarter seconds and
 * watch IsEnabled. The last test drives the transition from a script in a running host instead.
 */
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/scene/service.h"
#include "platform/engine/widgets/image.h"
#include "presentation/effects/combine_test.h"
#include "presentation/effects/passthough_effect.h"
#include "presentation/effects/ui_gaussian_blur_layer.h"
#include "presentation/effects/ui_material_blur.h"
#include "presentation/effects/water_wave_effect.h"
#include "rig/camera_test.h"
#include "rig/host_test.h"
#include "rig/programs.h"

using namespace Engine;

namespace {

/// A chequered screen, and the sample's shaders.
class PostEffectTest : public CameraTest {
 protected:
  // The plain picture has to be taken here, before a test adds an effect or an overlay.
  PostEffectTest() {
    Bitmap squares(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) squares.Set(x, y, (x / 10 + y / 10) % 2 ? kWhite : kBlue);
    }
    board = New<Texture>(squares);
    AddBox(board->Area(), kWhite, board);
    plain = Picture::OfNextFrame();
  }

  static Ref<Shader> SampleShader(std::string_view name) {
    return New<Shader>(Files::ReadText(RepositoryPath(fmt::format("sample/bundles/Shaders/{}.shader", name))));
  }

  template <class Effect>
  Effect& AddEffect(std::string_view shaderName) {
    auto& effect = camera.GetSceneObject().AddComponent<Effect>();
    effect.shader = SampleShader(shaderName);
    return effect;
  }

  template <class Widget>
  static Widget& AddOverlay() {
    SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().GetSceneObject();
    auto& widget = SceneObject::Create("Widget", &canvas).AddComponent<Widget>();
    widget.GetLayoutRect().SetSize({kWidth, kHeight});
    return widget;
  }

  // The comparison is exact, so an effect at rest has to hand the picture on without altering a
  // single pixel.
  bool ChangesThePicture() { return Picture::OfNextFrame().pixels != plain.pixels; }

  Ref<Texture> board;
  Picture plain;
};

TEST_F(PostEffectTest, ARippleSwellsFromItsTargetAndEndsAfterTwoSeconds) {
  auto& wave = AddEffect<WaterWaveEffect>("WaterWave");
  wave.SetEnabled(false);
  // Ten seconds go by while the effect is disabled; they must not count towards the run.
  Step(40, 0.25f);
  // The box has no size, so it marks a place without changing the picture itself. On a screen of
  // 200 by 100 the point (50, 75) becomes the start (0.25, 0.75).
  wave.targetPos = &AddBox({50, 75, 0, 0}, kRed).GetTransform();
  wave.SetEnabled(true);
  Step(4, 0.25f);
  EXPECT_TRUE(ChangesThePicture());
  const Material& material = *wave.GetMaterial();
  EXPECT_EQ(material.GetVector("_startPos"), Vector4(0.25f, 0.75f, 0, 0));
  EXPECT_FLOAT_EQ(material.GetFloat("_waveWidth"), 0.26f);
  EXPECT_FLOAT_EQ(material.GetFloat("_curWaveDis"), 0.3f);
  Step(4, 0.25f);
  EXPECT_TRUE(wave.IsEnabled());
  // After exactly two seconds the ripple was still enabled; the first frame past them ends it.
  Step(1, 0.03f);
  EXPECT_FALSE(wave.IsEnabled());
}

TEST_F(PostEffectTest, WithoutAUsableShaderThePicturePassesWithOneComplaint) {
  auto& wave = camera.GetSceneObject().AddComponent<WaterWaveEffect>();
  EXPECT_FALSE(ChangesThePicture());
  EXPECT_EQ(log.Take("no usable shader"), 1);
  wave.shader = New<Shader>("@name Broken\n@pass replace\nnonsense");
  EXPECT_FALSE(ChangesThePicture());
  EXPECT_EQ(log.Take("the shader \"Broken\""), 1);
  // The run ends on time even though its shader never worked.
  Step(9, 0.25f);
  EXPECT_FALSE(wave.IsEnabled());
}

TEST_F(PostEffectTest, TheDistortionFollowsItsCurveAndComesToRest) {
  auto& effect = AddEffect<PassthoughEffect>("PassThough");
  effect.curve = AnimationCurve::FromJson(Json::Parse("[[0, 0], [1, 1]]"));
  effect.NoiseTexture = board;
  Step(1, 0.25f);
  camera.GetSceneObject().SendMessage("StartPassThoughEffect");
  // The distortion still shows 1.75 seconds after the message, and by 4 seconds the picture is
  // plain again.
  Step(7, 0.25f);
  EXPECT_FLOAT_EQ(effect.distortFactor, 0.1f);
  EXPECT_TRUE(ChangesThePicture());
  Step(9, 0.25f);
  EXPECT_FALSE(ChangesThePicture());
}

TEST_F(PostEffectTest, TheTransitionSettlesAndAnInterruptedRunDoesNotEndTheNext) {
  auto& transition = AddEffect<CombineTest>("Combine");
  // The seed makes the random direction repeatable.
  Service<Random>().Seed(1);
  EXPECT_TRUE(ChangesThePicture());
  Step(3, 0.25f);
  // The first run has used 0.75 of its one second. With the 0.5 below that makes 1.25, so an end
  // left over from it would disable the second run before the checks.
  transition.SetEnabled(false);
  transition.SetEnabled(true);
  Step(2, 0.25f);
  EXPECT_TRUE(transition.IsEnabled());
  // Half of the second run is over, and a half to the fourth power is 1/16: 32 + 14 = 46.
  EXPECT_FLOAT_EQ(transition.GetMaterial()->GetFloat("_PixelSize"), 32 + 224 / 16.f);
  EXPECT_FLOAT_EQ(transition.GetMaterial()->GetFloat("_ColorScale"), 1.15f);
  EXPECT_NEAR(transition.GetMaterial()->GetFloat("_RDirection"), 0, 0.15f);
}

TEST_F(PostEffectTest, TheBlurLayerTakesOneSnapshotWhichOutlivesIt) {
  // The layer is handed no shader; this reference keeps one loaded while the test runs.
  const Ref<Shader> loaded = SampleShader("GaussianBlurLayer");
  auto& layer = camera.GetSceneObject().AddComponent<UIGaussianBlurLayer>();
  layer.rImg = &AddOverlay<RawImage>();
  Step();
  EXPECT_FALSE(camera.IsEnabled());
  Destroy(&layer);
  Step(20);
  // The point is the middle of a square 10 pixels wide, where a sharp picture would show one of
  // the board's two colours. The mixture shows that the blurred snapshot is still there without
  // its layer.
  EXPECT_THAT(Picture::OfNextFrame().At(95, 45), IsColor(120, 120, 240, 15));
}

TEST_F(PostEffectTest, AnImageBlursByAFactorThatIsKeptInRange) {
  Image& image = AddOverlay<Image>();
  image.SetSprite(Sprite::Whole(board));
  image.SetMaterial(New<Material>(SampleShader("MaterialBlur")));
  auto& blur = image.GetSceneObject().AddComponent<UIMaterialBlur>();
  EXPECT_FALSE(ChangesThePicture());
  blur.blurFactor = 1.7f;
  // The factor is brought into range by the time the picture is drawn, so the check of its value
  // has to come after this.
  EXPECT_TRUE(ChangesThePicture());
  EXPECT_EQ(blur.blurFactor, 1);
}

TEST_F(HostTest, AScriptTimesATransitionForOneRun) {
  CopyFromRepository("sample/bundles/Shaders", "bundles/Shaders");
  // Adding the component enabled starts a run, so the script disables it first and enables it
  // again once the duration and the callback are set.
  Lua(R"(local object = Engine.SceneObject.New('Camera')
         object:AddComponent(typeof(Engine.Camera))
         effect = object:AddComponent(typeof(CombineTest))
         effect.shader = Zarn.AssetsUtils.LoadObjectAsset('Shaders/Combine')
         effect.enabled = false
         effect:SetCustom(2, function() note('over') end)
         effect.enabled = true)");
  Step(7, 0.25f);
  EXPECT_EQ(Eval("effect.enabled, effect._Material:GetFloat('_Scale') > 1"), "true true");
  Step(1, 0.25f);
  EXPECT_EQ(Notes(), "over");
  Lua("assert(not effect.enabled); effect.enabled = true");
  Step(4, 0.25f);
  // The custom two seconds and the callback served one run only: this one ends within a second,
  // and the joined text would show any further note.
  EXPECT_EQ(Eval("effect.enabled") + Notes(), "false");
}

}  // namespace
