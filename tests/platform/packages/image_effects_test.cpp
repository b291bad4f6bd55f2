/*
 * Renders small scenes through a camera and reads pixels back, to check a bloom effect and an
 * image that shows a blurred copy of the screen. The bloom is judged beside the edges of a bright
 * and a darker box. The captured copy is followed over several frames, with its two hooks
 * recording when it exists.
 */
#include "platform/engine/canvas/canvas.h"
#include "platform/packages/image_effects/bloom.h"
#include "platform/packages/image_effects/captured_blur_image.h"
#include "rig/camera_test.h"

using namespace Engine;
using UIEffects::CapturedBlurImage;

namespace {

TEST_F(CameraTest, BloomSpreadsWhatIsBrightAndLeavesTheRest) {
  AddBox({30, 30, 40, 40}, kWhite);
  AddBox({140, 30, 40, 40}, {0, 120, 0});
  auto& bloom = camera.GetSceneObject().AddComponent<ImageEffects::Bloom>();
  const Picture narrow = Picture::OfNextFrame();
  EXPECT_GT(narrow.At(73, 50).r, 20);
  // Both samples lie 3 pixels outside a box: white has spread there, the darker green has not.
  EXPECT_THAT(narrow.At(183, 50), IsColor(0, 0, 0));
  EXPECT_THAT(narrow.At(160, 50), IsColor(0, 120, 0));
  bloom.radius = 4;
  EXPECT_GT(Picture::OfNextFrame().At(98, 50).r, narrow.At(98, 50).r + 1);
}

class CapturedBlurTest : public CameraTest {
 protected:
  CapturedBlurTest() {
    image.effectColor = {1, 0.5f, 0};
    image.OnBeginCapture = [this] { story += image.GetTexture() ? "begin with a copy " : "begin "; };
    image.OnEndUpdateRT = [this] { story += image.GetTexture() ? "shown " : "end without a copy "; };
  }

  // Members are made in this order, before the constructor's body runs: the image needs the
  // canvas, and the body needs the image.
  SpriteRenderer& box = AddBox({0, 0, 100, kHeight}, kWhite);
  Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
  CapturedBlurImage& image = SceneObject::Create("Blur", &canvas.GetSceneObject()).AddComponent<CapturedBlurImage>();
  std::string story;
};

TEST_F(CapturedBlurTest, TheCopyIsBlurredFadesToItsColourAndCanBeReleased) {
  image.Capture();
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kWhite), (Rect{0, 0, 100, kHeight}));
  // The copy is taken from this frame, which still shows the plain scene. It appears only with the
  // next step.
  EXPECT_EQ(story, "begin ");
  Step();
  EXPECT_EQ(story, "begin shown ");

  // Recoloured after the capture, so white at (2, 2) can only come from the copy.
  box.color = kBlue.ToColor();
  const Picture fresh = Picture::OfNextFrame();
  EXPECT_THAT(fresh.At(2, 2), IsColor(255, 255, 255));
  EXPECT_THAT(fresh.At(103, 50), IsColor(90, 90, 90, 40));
  Step(18);
  EXPECT_THAT(Picture::OfNextFrame().At(2, 2), IsColor(255, 128, 0));
  image.Release();
  EXPECT_EQ(Picture::OfNextFrame().At(2, 2), kBlue);
}

TEST_F(CapturedBlurTest, AnImmediateCaptureIsTintedAtOnceAndEndsAFormerFade) {
  image.Capture();
  Step(3);
  image.immediateCapturing = true;
  image.Capture();
  Step(20);
  // The former copy is gone when the second capture begins, and an immediate capture does not call
  // the end hook.
  EXPECT_EQ(story, "begin shown begin ");
  // Twenty steps would have changed the colour if the first capture's fade were still running.
  EXPECT_EQ(image.GetColor(), Color());
  EXPECT_THAT(Picture::OfNextFrame().At(2, 2), IsColor(255, 128, 0));
}

TEST_F(CapturedBlurTest, AHookMayCallTheCaptureOff) {
  image.immediateCapturing = true;
  // Releases the image from inside its own Capture, after which no copy may turn up.
  image.OnBeginCapture = [this] { image.Release(); };
  image.Capture();
  Step(2);
  EXPECT_FALSE(image.GetTexture());
}

}  // namespace
