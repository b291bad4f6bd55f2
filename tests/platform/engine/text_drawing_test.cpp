/*
 * Draws labels and compares whole pictures, pixel counts or mesh vertices to check glyphs, fonts,
 * the glyph atlas, outlines and animated tags. Most tests take a picture as a yardstick, change
 * one thing and shoot again, which works because the same scene gives the same pixels. Where a
 * label ought to be left alone, the count of mesh builds has to stand still over several frames.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/widgets/shadow.h"
#include "platform/packages/rich_text/effect_text.h"
#include "platform/packages/rich_text/sdf_text.h"
#include "rig/label_test.h"

using namespace Engine;

namespace {

// A default colour is opaque white, which is also what the labels are drawn in unless told
// otherwise.
constexpr Color32 kWhite{}, kRed{255, 0, 0}, kGreen{0, 255, 0};

class TextDrawingTest : public LabelTest {
 protected:
  static Bytes SerifFile() { return Files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"); }

  // Returns consecutive characters from U+4E00 on. Ranges that do not overlap give glyphs the
  // atlas has not yet seen.
  static std::string Ideographs(int first, int count) {
    std::u32string text;
    for (int i = 0; i < count; ++i) text += static_cast<char32_t>(0x4E00 + first + i);
    return EncodeUtf8(text);
  }
};

TEST_F(TextDrawingTest, ThreeScriptsShowTheirOwnGlyphsInAFontThatHasOnlyLatin) {
  Text& label = AddLabel("", {400, 200}, 60);
  label.SetFont(New<Font>(SerifFile()));
  // The first is in no font, and shows as the box that a missing fallback would give the others.
  std::vector<Bytes> pictures;
  for (const char* text : {"\U0010FFF0", "g", "中", "ب"}) {
    label.SetText(text);
    const Picture picture = Shoot();
    EXPECT_GT(picture.Count(kWhite), 100) << text;
    // Compared with each earlier picture, so a script that shows the box, or another's glyph, is
    // caught.
    EXPECT_EQ(std::ranges::count(pictures, picture.pixels), 0) << text;
    pictures.push_back(picture.pixels);
  }
}

TEST_F(TextDrawingTest, AGlyphStandsUprightInItsColourAndBoldIsHeavier) {
  Text& label = AddLabel("<color=red>T</color>", {100, 100}, 80);
  const Picture picture = Shoot();
  // The label is 100 wide around x = 240, and the baseline is measured from its middle at y = 160.
  const int left = 240 - 50, baseline = RoundToInt(160 + label.GetLayout().Lines()[0].baseline);
  EXPECT_EQ(picture.At(left + 5, baseline + 55), kRed);
  // Near the foot the T is empty at the left and filled at the stem, while its bar lies high up. A
  // glyph upside down would fail here.
  EXPECT_NE(picture.At(left + 5, baseline + 3), kRed);
  EXPECT_EQ(picture.At(left + 24, baseline + 3), kRed);

  label.SetFontStyle(FontStyle::Bold);
  EXPECT_GT(Shoot().Count(kRed), picture.Count(kRed) * 1.15);
}

TEST_F(TextDrawingTest, UnderAScaledCanvasTextIsAsCrispAsAtItsTrueSize) {
  Text& label = AddLabel("Crisp 中", {402, 202}, 36);
  const Picture plain = Shoot();
  label.SetFontSize(18);
  label.GetLayoutRect().SetSize({201, 101});
  // The small text is built once at scale 1, so the scaler has to bring about new glyphs at twice
  // the size.
  Step();
  auto& scaler = canvas->AddComponent<CanvasScaler>();
  scaler.scaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2;
  EXPECT_TRUE(Shoot().pixels == plain.pixels);

  const unsigned builds = Canvas::MeshBuildCount();
  // Setting the same text again must not cause a rebuild.
  label.SetText("Crisp 中");
  Step(3);
  EXPECT_EQ(Canvas::MeshBuildCount(), builds);
}

TEST_F(TextDrawingTest, ALabelIsUnharmedInTheFrameInWhichAnotherFillsTheAtlas) {
  AddLabel("Steady");
  const Picture before = Shoot();
  int rebuilds = 0;
  Font::OnTextureRebuilt() += [&](const Ref<Font>&) { ++rebuilds; };

  Text& hog = AddLabel("", {400, 200}, 200);
  hog.SetHorizontalOverflow(HorizontalOverflow::Overflow);
  // Far off to the side, so that the pictures show the steady label alone.
  hog.GetLayoutRect().SetAnchoredPosition({2000, 0});
  for (int frame = 0; frame < 8; ++frame) {
    // Forty new glyphs a frame overfill the atlas again and again. A rebuild moves the glyphs of
    // the steady label too, so it has to take up their new places before the same frame is drawn.
    hog.SetText(Ideographs(frame * 40, 40));
    EXPECT_TRUE(Shoot().pixels == before.pixels) << frame;
  }
  EXPECT_GE(rebuilds, 4);
  EXPECT_EQ(hog.MainTexture()->Width(), GlyphAtlas::kLargestSide);

  // More than can ever fit: some are left out, and then there is peace.
  hog.SetText(Ideographs(1000, 200));
  Step(2);
  EXPECT_EQ(log.Take("some are left out"), 1);
  // Were the atlas rebuilt each frame in the hope of fitting them all, this count would rise
  // again.
  rebuilds = 0;
  Step(3);
  EXPECT_EQ(rebuilds, 0);
}

TEST_F(TextDrawingTest, ABadFontIsRefusedAndADestroyedOneGivesWayToTheDefault) {
  Bytes truncated = SerifFile();
  // Keeps the start of a real font and cuts off the rest, so a look at the first bytes is not
  // enough to refuse it.
  truncated.resize(200);
  for (const Bytes& content : {Bytes(), ToBytes("no font at all"), truncated}) {
    EXPECT_THAT(FailureOf([&] { New<Font>(content); }), testing::HasSubstr("font"));
  }

  Text& label = AddLabel("Fonts come and go");
  const Picture standard = Shoot();
  const auto serif = New<Font>(SerifFile());
  label.SetFont(serif);
  EXPECT_FALSE(Shoot().pixels == standard.pixels);
  // The label still refers to the destroyed font and must draw with the default one, pixel for
  // pixel as before.
  DestroyImmediate(serif.Get());
  EXPECT_TRUE(Shoot().pixels == standard.pixels);
}

TEST_F(TextDrawingTest, AnOutlineLiesBehindTheLetters) {
  Text& label = AddLabel("Edge", {400, 200}, 60);
  const int face = Shoot().Count(kWhite);
  auto& outline = label.GetSceneObject().AddComponent<Outline>();
  outline.SetEffectColor({0, 1, 0});
  outline.SetEffectDistance({3, 3});
  const Picture picture = Shoot();
  // An outline drawn over the letters would eat into the white, which may change by a tenth at
  // most.
  EXPECT_NEAR(picture.Count(kWhite), face, face / 10);
  EXPECT_GT(picture.Count(kGreen), face);
}

TEST_F(TextDrawingTest, DistanceFieldsStaySharpWhenScaledAndTakeAnOutline) {
  Text& exact = AddLabel("O中", {400, 200}, 160);
  const int solid = Shoot().Count(kWhite);
  // Removed before the second label comes, so that only one of them is counted.
  DestroyImmediate(&exact.GetSceneObject());

  auto& label = AddLabel<RichText::SdfText>("O中", {50, 25}, 20);
  // Size 20 times 8 is the 160 of the exact label, and the box of 50 by 25 grows to 400 by 200
  // likewise.
  label.GetTransform().SetLocalScale(Vector3(8));
  EXPECT_NEAR(Shoot().Count(kWhite), solid, solid / 10);
  label.outlineWidth = 0.5f;
  label.outlineColor = {1, 0, 0};
  EXPECT_GT(Shoot().Count(kRed), solid / 2);
}

TEST_F(TextDrawingTest, OnlyTheLettersInsideAnEffectTagMove) {
  auto& label = AddLabel<RichText::EffectText>("a<wave>b</wave><shake>c</shake><rainbow>d</rainbow>");
  Step();
  // A copy, as the mesh goes on changing in the frames that follow.
  const std::vector before(label.GetMesh().Vertices().begin(), label.GetMesh().Vertices().end());
  Step(10);
  const auto after = label.GetMesh().Vertices();
  // Four letters of four vertices each; the tags themselves produce none.
  ASSERT_EQ(after.size(), 16);
  for (int glyph = 0; glyph < 4; ++glyph) {
    // Wave and shake move their letters and leave the colour, and rainbow does the reverse.
    EXPECT_EQ(after[glyph * 4].position != before[glyph * 4].position, glyph == 1 || glyph == 2) << glyph;
    EXPECT_EQ(after[glyph * 4].color != before[glyph * 4].color, glyph == 3) << glyph;
  }

  // Without a tag nothing is animated, so the mesh must no longer be built each frame.
  label.SetText("still");
  Step();
  const unsigned builds = Canvas::MeshBuildCount();
  Step(3);
  EXPECT_EQ(Canvas::MeshBuildCount(), builds);
}

}  // namespace
