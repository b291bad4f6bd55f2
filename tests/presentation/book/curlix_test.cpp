/*
 * Turns the pages of a small book and reads the result back as page names. SetUp instantiates the
 * book from a template and notes each finished turn; the tests drive it through Lua or Book(), let
 * frames pass with Step, then compare what Seen finds in the rendered picture. A book open at
 * paper c shows the back of paper c - 1 on the left and the front of c on the right, so paper 1
 * reads "B0 F1". The last two tests check the fold's geometry and the tween without a book.
 */
#include "presentation/book/curlix.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "presentation/book/auto_flip.h"
#include "presentation/book/bot_animation_control.h"
#include "presentation/book/page_tween.h"
#include "rig/picture.h"
#include "rig/touch_test.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

/// A book of four papers, 400 by 200, in the middle of the screen. The fronts are shades of red and the backs of green.
class CurlixTest : public TouchTest {
 protected:
  void SetUp() override {
    const auto sheet = [](std::string name, int x, std::string more) {
      return fmt::format(R"({{"name": "{}", "components": [{{"type": "Engine.LayoutRect", "pivot": [0, 0],
        "anchoredPosition": [{}, -100], "sizeDelta": [200, 200]}}{}]}},)",
                         name, x, more);
    };
    // Paper i gets 50 * (i + 1) in one channel, so F2 is red 150 and B2 green 150. Seen turns
    // these values back into names, so the two must change together.
    const auto page = [&](std::string name, int red, int green) {
      return sheet(name, 0,
                   fmt::format(R"(, {{"type": "Engine.CanvasGroup"}},
        {{"type": "Engine.UI.Image", "color": "#{:02x}{:02x}00"}})",
                               red, green));
    };
    std::string children = sheet("Left", -200, "") + sheet("Right", 0, ""), papers;
    for (int i = 0; i < 4; ++i) {
      children += page(fmt::format("F{}", i), 50 * (i + 1), 0) + page(fmt::format("B{}", i), 0, 50 * (i + 1));
      papers += fmt::format(R"({0}{{"Front": "F{1}", "Back": "B{1}"}})", i ? "," : "", i);
    }
    Write("bundles/Book.template", R"({"components": [{"type": "Engine.LayoutRect", "sizeDelta": [400, 200]},
      {"type": "Curlix", "BookPanel": ".", "ClippingPlane": "Fold", "LeftPageTransform": "Left",
       "RightPageTransform": "Right", "Shadow": "Shade", "ShadowLTR": "Shade", "LeftPageShadow": "Shade",
       "RightPageShadow": "Shade", "currentPaper": 1, "EndFlippingPaper": 3,
       "fourClick": [{"target": "Bot", "name": "Close"}, {"target": "Bot", "name": "Open"}], "papers": [)" +
                                       papers + R"(]}],
      "children": [)" + children + R"(
        {"name": "Bot", "components": [{"type": "Engine.Animator"}, {"type": "BotAnimationControl"}]},
        {"name": "Shade", "components": [{"type": "Engine.UI.Image", "color": "#00000000"}]},
        {"name": "Fold", "active": false,
         "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Mask", "showMaskGraphic": false}]}]})");
    TouchTest::SetUp();
    Lua(R"(object = Engine.Object.Instantiate(Zarn.AssetsUtils.Load("Book"), Engine.SceneObject.Find("Screen").transform)
           book = object:GetComponent(typeof(Curlix))
           book.OnFlip:AddListener(function() note("flip", book.currentPaper) end))");
    Step();
  }

  static Curlix& Book() { return SceneObject::Find("Book")->RequireComponent<Curlix>(); }

  /// The pages that are seen from left to right, `y` above the book's middle.
  static std::string Seen(int y = 0) {
    const Picture picture = Picture::OfNextFrame();
    std::string pages;
    // A strip narrower than the 20 pixels between samples can be missed.
    for (int x = -390; x < 400; x += 20) {
      const Color32 color = picture.At(picture.width / 2 + x, picture.height / 2 + y);
      if (color.r + color.g == 0) continue;
      // Adding 25 rounds to the nearest multiple of 50: for 150, 175 / 50 is 3, less one is page
      // 2.
      const std::string page = fmt::format("{}{}", color.r ? 'F' : 'B', (color.r + color.g + 25) / 50 - 1);
      if (!pages.ends_with(page)) pages += (pages.empty() ? "" : " ") + page;
    }
    return pages;
  }
};

TEST_F(CurlixTest, AJumpTurnsOneSheetEitherWay) {
  Lua(R"(book.threeClick:AddListener(function() note("event") end)
         book.ThreeClick = function() note("callback") end)");
  for (const char* transparent : {"true", "false"}) {
    Lua(fmt::format("book.hasTransparentPages = {} book:UpdatePages()", transparent));
    EXPECT_EQ(Seen(), "B0 F1");
    // The second jump comes during the first one's turn and is dropped, so no "flip 2" is noted.
    Lua("book:OnMouseThreePage() book:OnMouseTwoPage()");
    Step(3);
    EXPECT_EQ(Seen(), "B0 F1 B2 F3");
    Step(12);
    EXPECT_EQ(Seen(), "B2 F3");
    // The book is already at paper 3: the click still raises its event and callback, but no turn.
    Lua("book:OnMouseThreePage()");
    Step(15);
    EXPECT_EQ(Notes(), "event; callback; flip 3; event; callback");

    Lua("book:OnMouseOnePage()");
    Step(3);
    EXPECT_EQ(Seen(), "B0 F1 B2 F3");
    Step(12);
    EXPECT_EQ(Seen(), "B0 F1");
    EXPECT_EQ(Notes(), "flip 1");
  }
}

TEST_F(CurlixTest, TheSheetFoldsAtThePointAndSinksBack) {
  // The corner (200, -100) is laid on (80, 20). At 40 below the middle the flap shows B1 from x =
  // 80 to the fold at 140, and F2 lies bare beyond it.
  Book().StartTurn(FlipMode::RightToLeft, 2, {80, 20, 0});
  // The fold runs from (80, -100) to (200, 20), and the corner lies flat above it.
  EXPECT_EQ(Seen(-40), "B0 F1 B1 F2");
  EXPECT_EQ(Seen(50), "B0 F1");
  // Without a new point the sheet sinks back by itself, yet the next call can still lift it. A
  // corner at (60, -100) puts an upright fold at x = 130.
  Step(200);
  EXPECT_EQ(Seen(), "B0 F1");
  Lua("book:UpdateBookRTLToPoint(Vector3.New(60, -100, 0))");
  EXPECT_EQ(Seen(), "B0 F1 B1 F2");
  Lua("book:TweenBack()");
  Step(15);
  EXPECT_EQ(Seen(), "B0 F1");

  // Nothing lies beneath paper 0, so the strip it uncovers at the far left is blank and Seen skips
  // it.
  Book().StartTurn(FlipMode::LeftToRight, 0, {-80, 20, 0});
  EXPECT_EQ(Seen(-40), "F0 B0 F1");
  Lua("book:TweenBack()");
  Step(15);
  EXPECT_EQ(Seen(), "B0 F1");
  EXPECT_EQ(Eval("book.currentPaper"), "1");
  EXPECT_EQ(Notes(), "");
  // The setter clamps to 0 through the paper count, 4, where only the last back is left to see.
  Lua("book.CurrentPaper = -5");
  EXPECT_EQ(Seen(), "F0");
  Lua("book.CurrentPaper = 7");
  EXPECT_EQ(Eval("book.CurrentPaper"), "4");
  EXPECT_EQ(Seen(), "B3");
}

TEST_F(CurlixTest, AJumpOutsideTheBookChangesNothing) {
  // A failed jump must not leave the book turning, or the valid jump below would be dropped.
  EXPECT_THAT(LuaError("book:OnMouseFivePage()"), HasSubstr("index"));
  Step(20);
  EXPECT_EQ(Seen(), "B0 F1");
  Lua("book:OnMouseTwoPage()");
  Step(15);
  EXPECT_EQ(Notes(), "flip 2");
  EXPECT_EQ(Seen(), "B1 F2");
}

TEST_F(CurlixTest, SurvivesItsListeners) {
  Lua("book.OnFlip:AddListener(function() error('oops') end) book:OnMouseTwoPage()");
  Step(15);
  EXPECT_EQ(log.Take("oops"), 1);
  // The callback destroys the book in the middle of the click, so no "flip 1" may follow.
  Lua(R"(book.OneClick = function() note("gone") Engine.Object.DestroyImmediate(object) end book:OnMouseOnePage())");
  Step(15);
  EXPECT_EQ(Notes(), "flip 2; gone");
}

TEST_F(CurlixTest, LaysOutItsPagesInADialogThatGrowsFromNothing) {
  // A scale of zero cannot be inverted, so the layout made here must not depend on a way back from
  // world space.
  Lua("object.transform.localScale = Vector3.New(0, 0, 0) book.CurrentPaper = 2");
  Lua("object.transform.localScale = Vector3.New(1, 1, 1)");
  EXPECT_EQ(Seen(), "B1 F2");
}

TEST_F(CurlixTest, AStoredEventSendsItsMessagesToTheCopysOwnObjects) {
  Animator& bot = *SceneObject::Find("Book/Bot")->RequireComponent<BotAnimationControl>().anim;
  bot.SetMachine(New<StateMachine>(Json::Parse(R"({"layers": [{"start": "Idle",
    "states": {"Idle": {}, "Opened": {}, "Closed": {}},
    "transitions": [{"to": "Closed", "trigger": "Close"}, {"to": "Opened", "trigger": "Open"}]}]})")));
  // The stored messages are not listeners added at run time, so they survive the removal and go
  // out in order: Close, then Open.
  Lua("book.fourClick:RemoveAllListeners() book:OnMouseFourPage()");
  // The second frame would show a Close trigger that was left pending.
  for (int frame = 0; frame < 2; ++frame) {
    Step();
    EXPECT_EQ(bot.StateName(0), "Opened");
  }
}

TEST_F(CurlixTest, ConvertsScreenPoints) {
  Canvas& canvas = *Canvas::Around(&Book().GetSceneObject());
  Camera::Main()->orthographic = false;
  for (const RenderMode mode : {RenderMode::ScreenOverlay, RenderMode::ScreenCamera, RenderMode::World}) {
    canvas.SetRenderMode(mode);
    Step();
    // The tilt makes sure that the conversion uses the book's real plane and not one that faces
    // the camera.
    if (mode == RenderMode::World) Book().GetTransform().SetLocalEulerAngles({20, 30, 0});
    const Vector3 corner = Book().EndBottomRight();
    const Camera* camera = mode == RenderMode::ScreenOverlay ? nullptr : Camera::Main();
    const Vector2 screen = WorldToScreenPoint(camera, Book().BookPanel->TransformPoint(corner));
    EXPECT_LT(glm::distance(Book().TransformPointMousePosition({screen, 0}), corner), 0.5f);
  }
  EXPECT_EQ(Eval("book.EndBottomLeft.x, book.EndBottomRight.y, book.Height, book.papers.Count"), "-200 -100 200 4");
}

TEST_F(CurlixTest, AutoFlipTurnsPageAfterPageToTheLimit) {
  auto& timer = Book().GetSceneObject().AddComponent<AutoFlip>();
  timer.TimeBetweenPages = 0.5f;
  Step(2);
  EXPECT_TRUE(Book().IsTurning());
  Step(15);
  EXPECT_EQ(Seen(-60), "B0 F1 B1 F2");
  Step(55);
  EXPECT_EQ(Notes(), "flip 2");
  Step(200);
  // The paper at the limit, index 3, is still turned, so the book comes to rest at 4.
  EXPECT_EQ(Notes(), "flip 3; flip 4");
  EXPECT_FALSE(timer.IsEnabled());

  timer.FlipLeftPage();
  // This call falls into the turn that the first one began and is dropped.
  timer.FlipLeftPage();
  Step(120);
  EXPECT_EQ(Notes(), "flip 3");
  EXPECT_EQ(Seen(), "B2 F3");
}

TEST(PageFoldTest, TheCornerCannotTearFromTheGutter) {
  const Vector2 size(400, 200);
  // The bottom corner stays within a page's width, 200, of the gutter's foot at (0, -100), so (0,
  // 900) is pulled to (0, 100). From the gutter's top the limit is the page's diagonal, about
  // 282.8, which puts the low corner at -182.8.
  const PageFold high(size, FlipMode::RightToLeft, {0, 900}), low(size, FlipMode::LeftToRight, {0, -900});
  EXPECT_NEAR(high.corner.y, 100, 0.01);
  EXPECT_NEAR(high.foot.x, 0, 0.01);
  EXPECT_NEAR(high.clipAngle, -45, 0.01);
  EXPECT_NEAR(low.corner.y, 100 - std::hypot(200, 200), 0.01);
}

using PageTweenTest = EngineTest;

TEST_F(PageTweenTest, EasesOutAndFinishesOnce) {
  std::vector<float> places;
  const auto record = [&](Vector3 point) { places.push_back(point.x); };
  // Halfway in time the value is 8 * (1 - 0.5 * 0.5) = 6. The second step reaches 8 and reports
  // the end as -1; the two steps after it must add nothing.
  PageTween::ValueTo(SceneObject::Create("Page"), Vector3(0), Vector3(8), 0.25f, record, [&] { places.push_back(-1); });
  Step(4, 0.125f);
  EXPECT_THAT(places, testing::ElementsAre(6, 8, -1));
}

}  // namespace
