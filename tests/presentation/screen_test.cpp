/*
 * Starts the interface root on screens of various shapes and checks borders, cameras, delayed
 * callbacks, captures and switches. StartOn sets the size and writes the border pictures before it
 * asks for the root, then lays a red area of 1334 x 750, the reference size, over the middle. Look
 * renders one more frame and samples it, so calls made through Lua before it are visible in its
 * colours.
 */
#include "platform/engine/device/screen.h"

#include "platform/base/files.h"
#include "platform/engine/render/image_codec.h"
#include "platform/packages/image_effects/bloom.h"
#include "presentation/screen/camera_match.h"
#include "presentation/screen/ui_root_2d.h"
#include "rig/host_test.h"

using namespace Engine;

namespace {

constexpr Color32 kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class ScreenTest : public HostTest {
 protected:
  /// Left and top borders are green, right and bottom ones blue, and the reference area is red.
  void StartOn(int width, int height) {
    options.width = width;
    options.height = height;
    for (const std::string side : {"left", "top", "right", "bottom"}) {
      const Color32 color = side == "left" || side == "top" ? kGreen : kBlue;
      Write("bundles/UI/Border/border_" + side + ".png", AsText(EncodePng(Bitmap::Filled(2, 2, color))));
    }
    Lua(R"(root = UIRoot2d.GetInstance()
           local half = Vector2.New(0.5, 0.5)
           area = Zarn.UIHelper.CreateImage("Area", Color.New(1, 0, 0, 1), Vector2.New(1334, 750), half, half, half,
                                            Vector3.New(0, 0, 0), root.midPriorityLayer.transform))");
    Step();
  }

  // Returned by reference, so a test can also assign the size.
  static float& CameraSize() { return UIRoot2d::GetInstance()->uiCamera->orthographicSize; }

  // The colours come in the order of the points. Row 0 is the bottom of the screen.
  std::vector<Color32> Look(std::initializer_list<glm::ivec2> points) {
    Step();
    const Bitmap picture = Screen::Capture();
    std::vector<Color32> colors;
    for (const auto& point : points) colors.push_back(picture.At(point.x, point.y));
    return colors;
  }
};

TEST_F(ScreenTest, AWideScreenGetsBordersLeftAndRight) {
  StartOn(2340, 1080);
  // Half the reference height of 750 at 100 pixels per unit.
  EXPECT_NEAR(CameraSize(), 3.75, 1e-5);
  // The height decides the scale, 1080 / 750 = 1.44, so the area is 1920.96 wide and leaves 209.52
  // on either side. The points lie just within and beyond those edges.
  EXPECT_EQ(Look({{0, 0}, {208, 1079}, {211, 0}, {2128, 1079}, {2131, 0}, {2339, 1079}}),
            (std::vector{kGreen, kGreen, kRed, kRed, kBlue, kBlue}));

  Lua("root:DisplayBlackImage(false, true)");
  EXPECT_EQ(Look({{100, 500}, {2300, 500}}), (std::vector{kBlack, kBlack}));
  Lua("root:EnableCameraBlackEdge(true, false) root:RefreshBorderImage()");
  EXPECT_EQ(Look({{100, 500}, {2300, 500}}), (std::vector{kGreen, kBlue}));
  // Switching to black and back reuses the two borders and adds no further ones.
  EXPECT_EQ(Eval("root.lowPriorityLayer.transform.childCount"), "2");
}

TEST_F(ScreenTest, ATallScreenGetsBordersAboveAndBelow) {
  StartOn(1024, 768);
  // The width decides here: the view must be 13.34 units wide, so half its height is 6.67 * 768 /
  // 1024.
  EXPECT_NEAR(CameraSize(), 5.0025, 1e-5);
  // The area is 1024 * 750 / 1334 = 575.7 high, which leaves about 96 below and above it.
  EXPECT_EQ(Look({{0, 0}, {1023, 94}, {0, 97}, {1023, 670}, {0, 673}, {1023, 767}}),
            (std::vector{kBlue, kBlue, kRed, kRed, kGreen, kGreen}));

  CameraSize() = 9;
  Lua("root:EnableCameraBlackEdge(false, false)");
  EXPECT_EQ(Look({{500, 10}, {500, 400}}), (std::vector{kBlack, kRed}));
  // Switching the borders off must not put the camera back to the size computed at the start.
  EXPECT_EQ(CameraSize(), 9);
}

TEST_F(ScreenTest, TheReferenceShapeGetsNoBorders) {
  // Exactly half the reference size, hence the same shape.
  StartOn(667, 375);
  EXPECT_EQ(Eval("root.lowPriorityLayer.transform.childCount"), "0");
  Lua("root:SetBlack(true)");
  EXPECT_EQ(Look({{300, 200}}), std::vector{kBlack});
}

TEST_F(ScreenTest, AMatchedCameraIsPillarboxed) {
  StartOn(2340, 1080);
  SceneObject& object = SceneObject::Create("Camera");
  const Camera& camera = object.AddComponent<Camera>();
  object.AddComponent<Zarn::CameraMatch>();
  // The reference shape takes 1920.96 of the 2340 pixels, a share of 0.8209, and half of the rest
  // lies on the left.
  EXPECT_NEAR(camera.rect.x, 0.0895, 1e-4);
  EXPECT_NEAR(camera.rect.width, 0.8209, 1e-4);
  EXPECT_EQ(camera.rect.height, 1);
}

TEST_F(ScreenTest, TheRootCallsBackAfterItsWaits) {
  Lua(R"(local root = UIRoot2d.GetInstance()
         root:WaitForEndFrameCallBack(0, function() note("now") end)
         root:WaitForEndFrameCallBack(2, function() note("frames") end)
         root:WaitForFixedUpdateCallBack(3, function() note("steps") end)
         root:WaitForSecondCallBack(0.07, function() note("seconds") end)
         root:WaitForSecondCallBack(0, nil))");
  // Notes are read before each step and handed out once. So "now" was noted within the call
  // itself, "frames" comes after two steps, "steps" after three and "seconds" after four. The
  // missing callback must cause no error.
  for (const char* expected : {"now", "", "frames", "steps", "seconds"}) {
    EXPECT_EQ(Notes(), expected);
    Step();
  }
}

TEST_F(ScreenTest, ACaptureReplacesItsFileAndAFailedOneNeverCallsBack) {
  StartOn(134, 75);
  // Both rounds write to the same file, so the second proves that the older picture is replaced.
  for (const Color32& color : {kRed, kBlue}) {
    Lua(fmt::format("area.color = Color.New({}, 0, {}, 1)", color.r / 255, color.b / 255));
    Lua("root:CaptureScreen('shot.png', function() note('saved') end)");
    Step(3);
    EXPECT_EQ(Notes(), "saved");
    EXPECT_EQ(DecodeImage(Files::Read(options.dataFolder + "/shot.png")).At(60, 40), color);
  }

  // The path leads below shot.png, which is a file and not a folder, so it cannot be written.
  Lua("root:CaptureScreen('shot.png/below', function() note('saved') end)");
  Step(4);
  EXPECT_EQ(log.Take("shot.png/below"), 1);
  EXPECT_EQ(Notes(), "");
}

TEST_F(ScreenTest, TheRootReadsThePreloadListAndSetsItsSwitches) {
  Write("bundles/Config/Preload.txt", "a\r\nb\r\n");
  Lua("root = UIRoot2d.GetInstance() lines = root:LoadPreloadConfig() root:SetModelBloom(0.25) root:SetDebugMode('1')");
  // The text ends in a line break, which gives a third, empty line. The carriage returns are gone,
  // or they would show between a and b.
  EXPECT_EQ(Eval("lines.Length, lines[0] .. lines[1] .. lines[2], root.debugConsole.activeSelf"), "3 ab true");
  const auto& bloom = UIRoot2d::GetInstance()->modelCamera->GetSceneObject().RequireComponent<ImageEffects::Bloom>();
  EXPECT_EQ(bloom.threshold, 0.25f);
  EXPECT_EQ(bloom.radius, 2.5f);
}

}  // namespace
