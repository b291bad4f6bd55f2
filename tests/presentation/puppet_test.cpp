/*
 * Plays layered puppet models in two players on one stage and reads from a screenshot where their
 * squares are. The fixture writes models, motions, paints and the stage as bundle files; Show then
 * loads the stage and leaves the two players in the Lua globals left and right. Each motion drives
 * the parameter X, so the position of a square tells which motion is playing and how far it has
 * come.
 */
#include "platform/engine/device/screen.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/world.h"
#include "presentation/characters/puppet_model.h"
#include "rig/host_test.h"

using namespace Engine;
using testing::HasSubstr;

/// Two players of 100 x 100 side by side, and models that are a square of 20 which the parameter X slides along the
/// top.
class PuppetTest : public HostTest {
 protected:
  static constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

  PuppetTest() {
    options.width = 200;
    options.height = 100;
    Write("bundles/Square.json", R"({"canvas": [80, 100], "parameters": {"X": 0},
      "deformers": {"slide": {"parameter": "X", "move": [[0, [0, 0]], [1, [80, 0]]]}},
      "layers": [{"name": "square", "image": [0, 0, 20, 20], "position": [0, 0], "cells": 2, "deformers": ["slide"]}]})");
    // Slide takes X from 0 to 1 within a second, which moves the square by 80 pixels. Stay holds X
    // at 1 for the same time.
    Write("bundles/Slide.json", R"({"curves": {"X": [[0, 0], [1, 1]]}})");
    Write("bundles/Stay.json", R"({"length": 1, "curves": {"X": [[0, 1]]}})");
    Write("bundles/RedPaint.png", AsText(EncodePng(Bitmap::Filled(20, 20, kRed))));
    Write("bundles/BluePaint.png", AsText(EncodePng(Bitmap::Filled(20, 20, kBlue))));
    WriteModel("Red", "Square", "RedPaint");
    WriteModel("Blue", "Square", "BluePaint");
    const auto player = [](int x) {
      return fmt::format(R"({{"components": [{{"type": "Engine.LayoutRect", "anchoredPosition": [{}, 0]}},
        {{"type": "Engine.UI.RawImage"}}, {{"type": "Zarn.PuppetPlayer", "textureSize": 100}}]}})",
                         x);
    };
    Write("bundles/Stage.template",
          fmt::format(R"({{"components": [{{"type": "Engine.Canvas"}}], "children": [{}, {}]}})", player(-50),
                      player(50)));
  }

  // The model gets a single texture, so 0 is the one index its layers may use.
  void WriteModel(const std::string& name, const char* model, const char* texture) {
    Write("bundles/" + name + ".template",
          fmt::format(R"({{"components": [{{"type": "Zarn.PuppetModel", "mocFile": "{}", "texturePathes": ["{}"]}}]}})",
                      model, texture));
  }

  void Show(const std::string& script) {
    Lua(R"(UIRoot2d.GetInstance():EnableCameraBlackEdge(false, false)
           stage = Zarn.AssetsUtils.NewSceneObject(Zarn.AssetsUtils.Load("Stage"))
           local players = stage:GetComponentsInChildren(typeof(Zarn.PuppetPlayer))
           left, right = players[0], players[1] )" +
        script);
    // These frames take no time, so a motion that has been started still stands at its beginning.
    Step(2, 0);
  }

  /// The first pixel of that colour along the top of the screen, and how many there are.
  static std::pair<int, int> Span(Color32 color) {
    const Bitmap picture = Screen::Capture();
    std::pair<int, int> span;
    // Walking from right to left leaves the leftmost match in the pair. Without a match it stays
    // {0, 0}. Row 90 is near the top because rows count from the bottom.
    for (int x = picture.width - 1; x >= 0; --x) {
      if (picture.At(x, 90) == color) span = {x, span.second + 1};
    }
    return span;
  }

  static auto Models() { return World::Get().FindComponents<Zarn::PuppetModel>(); }
};

TEST_F(PuppetTest, EachPlayerShowsItsOwnModelOnlyAndTakesItAlongWhenDestroyed) {
  Show("left:Play('Red') right:Play('Blue') right:UpdateMotion('Stay')");
  // The left player begins at 0. The right one begins at 100, and Stay adds 80, hence 180.
  EXPECT_EQ(Span(kRed), std::pair(0, 20));
  EXPECT_EQ(Span(kBlue), std::pair(180, 20));

  // Neither playing the model that is already shown nor asking for a bundle that is no model may
  // add or replace one.
  const auto models = Models();
  Lua("left:Play('Red')");
  EXPECT_THAT(LuaError("right:Play('Slide')"), HasSubstr("Slide"));
  EXPECT_EQ(Models(), models);

  Lua("left:Play('Blue')");
  Step();
  // Both squares are blue now, 20 pixels each. The left one starts at 0, so it has a pose of its
  // own although the right player shows the same model.
  EXPECT_EQ(Span(kBlue), std::pair(0, 40));
  Lua("Engine.Object.Destroy(stage)");
  Step(2);
  EXPECT_TRUE(Models().empty());
  EXPECT_FALSE(SceneObject::Find("PuppetCamera"));
}

TEST_F(PuppetTest, AMotionRepeatsAndAKnownOneWaitsItsTurn) {
  Show("left:Play('Red') left:UpdateMotion('Stay')");
  Lua("left:UpdateMotion('Slide')");
  Step(5, 0.25f);
  // A quarter of the way through Slide the square is at 80 * 0.25 = 20.
  EXPECT_EQ(Span(kRed).first, 20);
  Lua("left:UpdateMotion('Stay')");
  Step(1, 0.25f);
  // Stay would have put the square at 80 at once; 40 shows that Slide goes on first.
  EXPECT_EQ(Span(kRed).first, 40);
  Step(3, 0.25f);
  // Slide would have wrapped round to 20 by now, since 0.5 + 0.75 is 1.25, so Stay has taken over.
  EXPECT_EQ(Span(kRed).first, 80);

  Lua("left:UpdateMotion('Slide')");
  Step(4, 0.25f);
  Lua("left:UpdateMotion('Missing')");
  // Without its first letter the word matches both "Missing" and "missing".
  log.Take("issing");
  Step(5, 0.25f);
  // The missing motion does not reset the pose: X is 1 and the square at 80.
  EXPECT_EQ(Span(kRed).first, 80);
}

TEST_F(PuppetTest, FaultyModelsAreNamedAndNotDrawn) {
  Write("bundles/Broken.json", R"({"canvas": [9, 9], "layers": [{"name": "eye", "texture": 1}]})");
  WriteModel("Red", "Broken", "RedPaint");
  WriteModel("Blue", "Square", "NoPaint");
  Show("left:Play('Red') right:Play('Blue')");
  EXPECT_EQ(log.Take("Broken: \"eye\": there is no texture 1"), 1);
  // A missing paint is reported twice, for the file itself and for the layer that needs it.
  EXPECT_EQ(log.Take("\"NoPaint\" is missing"), 1);
  EXPECT_EQ(log.Take("Square: \"square\": its texture 0 is missing"), 1);
  EXPECT_EQ(Span(kRed).second + Span({}).second, 0);
  // Asking for a motion raises its error in Lua, whereas a broken model is logged.
  EXPECT_THAT(LuaError("left:UpdateMotion('Broken')"), HasSubstr("Broken: "));
}
