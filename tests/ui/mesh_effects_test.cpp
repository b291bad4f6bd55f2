/*
 * Checks the effects that change how images and labels are drawn. A test loads a scene from JSON
 * or adds a label, attaches the effect, and then reads the vertices of the mesh, samples a
 * screenshot, or does both. The vertices show exact values such as a clamped channel, while the
 * screenshot shows that the result reaches the screen. The font test compares mesh build counts
 * instead.
 */
#include "platform/base/failure.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/widgets/image.h"
#include "rig/finger.h"
#include "rig/label_test.h"
#include "ui/effects/font_repair.h"
#include "ui/effects/grey.h"
#include "ui/effects/link_text.h"
#include "ui/effects/radar.h"
#include "ui/effects/vertex_colors.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class MeshEffectsTest : public LabelTest {
 protected:
  /// The colours of an image's corners, from the lower left clockwise.
  std::vector<Color32> Corners(std::string_view rect, std::string_view effect) {
    // The image is a grey of 200 with alpha 128, so a channel that was multiplied (200, 100)
    // differs from one that was replaced (255). Both arguments are bare JSON members, without
    // braces of their own.
    auto& object = Load(fmt::format(R"({{"components": [{{"type": "Engine.LayoutRect", {}}},
        {{"type": "Engine.UI.Image", "color": "#C8C8C880"}}, {{{}}}]}})",
                                    rect, effect));
    std::vector<Color32> colors;
    for (const Vertex& vertex : object.RequireComponent<Image>().GetMesh().Vertices()) colors.push_back(vertex.color);
    return colors;
  }

  static Color32 Half(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 128}; }
};

TEST_F(MeshEffectsTest, AGradientRunsAcrossTheBoxThatHoldsTheOrigin) {
  const std::string_view sideways = R"("type": "Zarn.GradientColor", "direction": "Horizontal")";
  // The top edge runs from red to blue and the foot is black, each scaled by the image's 200.
  EXPECT_THAT(Corners(R"("pivot": [0.5, 0.5])", R"("type": "Zarn.GradientColor")"),
              ElementsAre(Half(0, 0, 0), Half(200, 0, 0), Half(0, 0, 200), Half(0, 0, 0)));
  // With pivot -1 the 100 wide image lies from 100 to 200. The gradient's box reaches back to the
  // origin and spans 0 to 200, so the left corner is halfway: half of red 200 and half of blue
  // 200.
  EXPECT_EQ(Corners(R"("pivot": [-1, 0.5])", sideways)[0], Half(100, 0, 100));
  // Without a width there is no span to divide by, and every corner takes the first colour.
  EXPECT_THAT(Corners(R"("sizeDelta": [0, 50])", sideways), testing::Each(Half(200, 0, 0)));
}

TEST_F(MeshEffectsTest, ABlendClampsAndKeepsTheAlpha) {
  // The effect's colour is (255, 51, 0) over 200 in each channel. Multiply gives 200 * 51 / 255 =
  // 40, Additive stops 455 at 255, and Subtractive stops -55 at 0. Alpha stays the image's 128,
  // not the effect's 32.
  const std::pair<const char*, Color32> cases[] = {{"Multiply", Half(200, 40, 0)},
                                                   {"Additive", Half(255, 251, 200)},
                                                   {"Subtractive", Half(0, 149, 200)},
                                                   {"Override", Half(255, 51, 0)}};
  for (const auto& [mode, color] : cases) {
    const auto effect = fmt::format(R"("type": "Zarn.BlendColor", "color": "#FF330020", "blendMode": "{}")", mode);
    EXPECT_EQ(Corners(R"("pivot": [0, 0])", effect)[0], color) << mode;
  }
  Step();
  // All the cases share one pivot and size, so only a single square of 100 by 100 may differ from
  // the black screen.
  EXPECT_EQ(Shoot().Count({0, 0, 0}), 480 * 320 - 100 * 100);
}

TEST_F(MeshEffectsTest, ARadarIsAFanOverItsAxes) {
  auto& object = Load(R"({"components": [{"type": "Engine.UI.Image"},
      {"type": "UIDrawRadar", "meshColor": "#00FF00", "maxPoints": ["A", "B", "C"]}], "children": [
      {"name": "A", "components": [{"type": "Engine.LayoutRect", "anchoredPosition": [0, 100]}]},
      {"name": "B", "components": [{"type": "Engine.LayoutRect", "anchoredPosition": [100, 0]}]},
      {"name": "C", "components": [{"type": "Engine.LayoutRect", "anchoredPosition": [-100, -100]}]}]})");
  auto& radar = object.RequireComponent<UIDrawRadar>();
  // The first list holds the maxima, the second the values. A reaches 10 / 10 of its axis, B 5 /
  // 10, and C has a maximum of 0, which leaves its vertex at the centre. Only the triangle of A
  // and B has an area, 100 * 50 / 2.
  radar.UpdateDate({10, 10, 0}, {10, 5, 7});
  EXPECT_NEAR(Shoot().Count({0, 255, 0}), 100 * 50 / 2, 50);
  const VertexStream& mesh = radar.GetGraphic()->GetMesh();
  // Vertex 0 is the centre, and the last triangle closes the fan by going back to vertex 1.
  EXPECT_THAT(mesh.Indices(), ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 1));
  EXPECT_EQ(mesh.Vertices()[3].position, Vector3(0));

  EXPECT_THROW(radar.UpdateDate({1, 1, 1}, {1, 1}), Failure);
  EXPECT_THROW(radar.UpdateDate({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}), Failure);
}

TEST_F(MeshEffectsTest, GreyNeedsItsMaterialAndGivesTheColoursBack) {
  auto& object = Load(R"({"components": [{"type": "Zarn.Grey"}],
      "children": [{"components": [{"type": "Engine.UI.Image", "color": "#FF0000"}]}]})");
  auto& grey = object.RequireComponent<Zarn::Grey>();
  EXPECT_TRUE(grey.GetIsGrey());
  // The flag is already set, but without a material the image keeps its red.
  EXPECT_EQ(Shoot().At(240, 160), Color32(255, 0, 0));

  grey.greyMats = &Material::Stock(StockShader::kGrey);
  // Repeating the value that the flag already has must still apply the new material.
  grey.SetGrey(true);
  const Color32 pixel = Shoot().At(240, 160);
  EXPECT_TRUE(pixel.r == pixel.g && pixel.r == pixel.b && pixel.r > 0);
  grey.SetGrey(false);
  EXPECT_EQ(Shoot().At(240, 160), Color32(255, 0, 0));
}

TEST_F(MeshEffectsTest, AFadeOverridesTheAlphaOfColourTags) {
  Text& label = AddLabel("I<color=#FF000010>I</color>", {400, 200}, 100);
  auto& fade = label.GetSceneObject().AddComponent<DoRichTextFade>();
  Step();
  fade.SetAlpha(0.5f);
  EXPECT_GT(Shoot().Count({127, 0, 0}), 500);
  // 0.5 * 255 is cut to 127, and it replaces both the tag's alpha of 16 and the plain letter's.
  for (const Vertex& vertex : label.GetMesh().Vertices()) EXPECT_EQ(vertex.color.a, 127);
}

TEST_F(MeshEffectsTest, ALinkHasAnUnderlineForEachLineThatDimsUnderTheFinger) {
  canvas->AddComponent<EventSystem>();
  canvas->AddComponent<GraphicRaycaster>();
  Text& label = AddLabel("<b>one</b> two\nthree", {200, 100});
  SceneObject& object = label.GetSceneObject();
  object.AddComponent<LinkText>();
  Step(2);
  const auto lines = label.GetLayout().Lines();
  const int length = RoundToInt(lines[0].width + lines[1].width);
  ASSERT_EQ(object.Children().size(), 2);
  const LayoutRect& second = LayoutRect::Of(*object.FindChild("underline1"));
  // Each line gets an equal share of the summed widths, not its own width, and the division is
  // between integers.
  EXPECT_EQ(second.Size(), Vector2(length / 2, 2));
  EXPECT_EQ(second.AnchoredPosition(), Vector2(-100, lines[1].top - lines[1].height));

  const glm::ivec2 spot = Finger::On(second.GetSceneObject());
  Finger finger;
  finger.Press(Finger::On(object));
  // The press is on the label, yet the underline dims to about 0.7 * 255.
  EXPECT_NEAR(Shoot().At(spot.x, spot.y).r, 179, 1);
  finger.Release();
  EXPECT_EQ(Shoot().At(spot.x, spot.y).r, 255);

  // The rebuild clears all children of the label, this one included. The empty text still has one
  // line, whose underline takes the whole of the earlier length.
  SceneObject::Create("Other", &object);
  label.SetFontSize(9);
  label.SetText("");
  Step();
  ASSERT_EQ(object.Children().size(), 1);
  EXPECT_EQ(LayoutRect::Of(*object.FindChild("underline0")).Size(), Vector2(length, 1));
}

TEST_F(MeshEffectsTest, FontRepairRebuildsTheLabelsOfTheFontOnce) {
  canvas->AddComponent<UIFontDirty>();
  Text& label = AddLabel("label");
  Font::OnTextureRebuilt()(&label.ActiveFont());
  // Brings the mesh up to date before the count is read, so that the one further build can only
  // come from the repair.
  label.GetMesh();
  const unsigned builds = Canvas::MeshBuildCount();
  Step(3);
  EXPECT_EQ(Canvas::MeshBuildCount(), builds + 1);
}

}  // namespace
