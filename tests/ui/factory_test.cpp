/*
 * Checks the helpers with which scripts build a user interface, place rectangles and play a flip
 * book. The constructor writes three blue pictures of 20 by 20 and makes a red image of 100 by 50,
 * anchored and pivoted in the middle, which the later tests reuse as image and rect. One test
 * compares pixels of a captured screen, the others ask Lua for numbers and names.
 */
#include "platform/engine/device/screen.h"
#include "platform/engine/render/image_codec.h"
#include "rig/host_test.h"

using namespace Engine;

namespace {

class FactoryTest : public HostTest {
 protected:
  FactoryTest() {
    for (const std::string name : {"a", "b", "c"}) {
      Write("bundles/" + name + ".png", AsText(EncodePng(Bitmap::Filled(20, 20, {0, 0, 255}))));
    }
    Lua(R"(UIHelper, V = Zarn.UIHelper, Vector2.New
           low, half, origin, red = V(0, 0), V(0.5, 0.5), Vector3.New(0, 0, 0), Color.New(1, 0, 0, 1)
           image = UIHelper.CreateImage("Image", red, V(100, 50), half, half, half, origin)
           rect = image.transform)");
  }
};

TEST_F(FactoryTest, BuildsAScreenThatShows) {
  Lua(R"(canvas = UIHelper.CreateCanvas("Canvas", UIRoot2d.GetInstance().rootLayer.transform)
         local mask = UIHelper.CreateMask("Mask", V(100, 100), low, low, low, Vector3.New(10, 10, 0), canvas.transform)
         UIHelper.CreateButton("Button", red, V(500, 500), low, low, low, origin, mask.transform)
         UIHelper.CreateSpriteRenderer("Sprite", canvas.transform, Zarn.AssetsUtils.LoadSprite("a"))
         bare = UIHelper.CreateButton("Bare", Color.New(0, 0, 0, 0), V(5, 5), low, low, low, origin))");
  Step();
  const Bitmap picture = Screen::Capture();
  const Color32 black{0, 0, 0};
  EXPECT_EQ(picture.At(9, 50), black);
  // The mask covers 10 to 109 both ways, so the button of 500 by 500 shows up to 109 and is cut at
  // 110.
  EXPECT_EQ(picture.At(109, 109), (Color32{255, 0, 0}));
  EXPECT_EQ(picture.At(110, 109), black);
  // The sprite lies around the screen's middle at 667, 375 and reaches 10 to either side, so 675
  // is blue and 679 is not.
  EXPECT_EQ(picture.At(675, 375), (Color32{0, 0, 255}));
  EXPECT_EQ(picture.At(679, 375), black);
  EXPECT_EQ(Eval("canvas.transform:GetWidth(), canvas.transform:GetHeight()"), "1334 750");
  // A button whose colour is wholly transparent gets no image and no transition.
  EXPECT_EQ(Eval("bare.transition, bare:GetComponent(typeof(Engine.UI.Image))"), "None nil");
}

TEST_F(FactoryTest, RectangleHelpersPlaceCornersAndKeepThem) {
  // The cases build on one another, so their order matters. Putting the right top corner at 10, 10
  // sets the pivot to 10 - 50 and 10 - 25. Moving the pivot to the left top corner then gives -90
  // 10 without shifting the rectangle.
  const std::pair<const char*, const char*> cases[] = {
      {"rect:SetLeftBottomPosition(low)", "50 25"},   {"rect:SetLeftTopPosition(low)", "50 -25"},
      {"rect:SetRightBottomPosition(low)", "-50 25"}, {"rect:SetRightTopPosition(V(10, 10))", "-40 -15"},
      {"rect:ModifyPivot(V(0, 1))", "-90 10"},        {"rect:SetSize(V(200, 80))", "-90 10"}};
  for (const auto& [script, position] : cases) {
    Lua(script);
    EXPECT_EQ(Eval("rect:GetAnchoredPositionXY()"), position) << script;
  }
  // With its pivot at the left top, the larger size grows right and down: 10 - 80 = -70 and -90 +
  // 200 = 110.
  EXPECT_EQ(Eval("rect.offsetMin.y, rect.offsetMax.x"), "-70 110");
}

TEST_F(FactoryTest, AFlipBookDropsTheExcessTimeAndEndsOnItsLastSprite) {
  Lua("book = image.sceneObject:AddComponent(typeof(Zarn.FrameImge)) book:Play()");
  Step();
  // Gives one letter for each frame, read after the frame has run.
  const auto shown = [&](int frames) {
    std::string names;
    for (int i = 0; i < frames; ++i) {
      Step();
      names += Eval("image.sprite.name");
    }
    return names;
  };
  Lua("for _, name in ipairs{'a', 'b', 'c'} do book:AddSprite(Zarn.AssetsUtils.LoadSprite(name)) end");
  // Sprites added after Play do not advance until SetUp is called.
  EXPECT_EQ(shown(3), "aaa");
  Lua("book:SetUp()");
  // Each sprite lasts two frames. Time left over at a change is dropped, as carrying it on could
  // cut a later sprite short.
  EXPECT_EQ(shown(8), "aabbccaa");
  Lua("book.playOnce = true");
  // The book goes on from a, where it was, and then holds c.
  EXPECT_EQ(shown(7), "bbccccc");
  Lua("book:Stop()");
  EXPECT_EQ(shown(3), "aaa");
}

}  // namespace
