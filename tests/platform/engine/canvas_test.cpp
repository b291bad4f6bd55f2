/*
 * Builds small canvases on a screen of 100 by 100 pixels, draws frames and compares single pixels,
 * written as one letter each. Pointer hits are checked beside the picture, since masks, groups and
 * transparent sprites have to agree for both. Some tests also count draw calls and mesh builds, to
 * hold the canvas to its batching. A change to a graphic shows only after the next frame, which
 * the helper Look draws before it reads the screen.
 */
#include "platform/engine/canvas/canvas.h"

#include "platform/engine/canvas/canvas_group.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/canvas/masks.h"
#include "platform/engine/canvas/mesh_effect.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/raw_image.h"
#include "rig/engine_test.h"

using namespace Engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// An overlay canvas on a screen of 100 by 100 pixels.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    Screen::SetSize(100, 100);
    Painter::Get();
  }

  /// `rect` counts from the parent's lower left corner.
  template <class T>
  static T& Place(const Component& parent, Rect rect) {
    T& component = SceneObject::Create("Part", &parent.GetSceneObject()).AddComponent<T>();
    // With both anchors in one corner the offsets are plain pixels, and the part keeps its size
    // when the parent's changes.
    LayoutRect::Of(component).SetAnchors({0, 0}, {0, 0});
    LayoutRect::Of(component).SetOffsets(rect.Min(), rect.Max());
    return component;
  }

  // The default color is white, which leaves a sprite's own colors as they are and reads as W
  // without one.
  static Image& Box(const Component& parent, Rect rect, Color color = {}) {
    Image& image = Place<Image>(parent, rect);
    image.SetColor(color);
    return image;
  }

  template <class T>
  static T& Add(const Component& beside) {
    return beside.GetSceneObject().AddComponent<T>();
  }

  /// 12 pixels square: a red frame 4 thick around a transparent middle.
  static Ref<Sprite> FrameSprite() {
    Bitmap bitmap = Bitmap::Filled(12, 12, Color32::From(kRed));
    bitmap.Paste(4, 4, Bitmap(4, 4));
    const auto texture = New<Texture>(bitmap);
    // Without smoothing, the frame's edges stay pure red or fully transparent; a blended pixel
    // would read as a question mark.
    texture->filterMode = FilterMode::Point;
    // The last argument makes a border of 4 on each side, as thick as the red frame, for sliced
    // drawing.
    return New<Sprite>(texture, Rect{0, 0, 12, 12}, Vector2(0.5f), 100, Vector4(4));
  }

  /// Draws a frame and gives a letter for each point: R, G, B, W, "." for black and "?" for anything else.
  std::string Look(std::initializer_list<glm::ivec2> points) {
    Step();
    const Bitmap picture = Screen::Capture();
    std::string letters;
    // Colors are compared exactly, so points should keep off edges that may be blended.
    for (const glm::ivec2& point : points) {
      const Color color = picture.At(point.x, point.y).ToColor();
      letters += color == kRed             ? 'R'
                 : color == kGreen         ? 'G'
                 : color == kBlue          ? 'B'
                 : color == Color()        ? 'W'
                 : color == Color{0, 0, 0} ? '.'
                                           : '?';
    }
    return letters;
  }

  Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
};

TEST_F(CanvasTest, DrawsInTreeOrderUnlessACanvasOverridesIt) {
  Image& red = Box(canvas, {0, 0, 60, 60}, kRed);
  Image& green = Box(canvas, {40, 40, 60, 60}, kGreen);
  EXPECT_EQ(Look({{10, 10}, {50, 50}, {90, 10}}), "RG.");

  Canvas& nested = Add<Canvas>(red);
  nested.SetSortingOrder(1);
  // A sorting order alone changes nothing; it counts once the nested canvas overrides sorting, and
  // then red and its graphic leave the outer canvas's list.
  EXPECT_EQ(Look({{50, 50}}), "G");
  nested.SetOverridesSorting(true);
  EXPECT_EQ(Look({{50, 50}}), "R");
  EXPECT_THAT(canvas.Graphics(), testing::ElementsAre(&green));

  // The nested canvas goes dark too, although it sorts for itself.
  canvas.SetEnabled(false);
  EXPECT_EQ(Look({{10, 10}, {90, 90}}), "..");
}

TEST_F(CanvasTest, FillsAPerspectiveCamerasViewAtTheScalersSize) {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.GetTransform().SetEulerAngles({20, 30, 0});
  camera.rect = {0.5f, 0, 0.5f, 1};
  canvas.SetRenderMode(RenderMode::ScreenCamera);
  canvas.SetWorldCamera(&camera);
  Add<CanvasScaler>(canvas).referenceResolution = {500, 500};
  const Image& corner = Box(canvas, {0, 0, 200, 200}, kRed);

  // The camera has the right half of the screen, 50 by 100 pixels. The scaler fits the width, 500
  // units to 50 pixels, which makes the height 1000. The box of 200 units thus covers 20 pixels: x
  // from 50 to 70 and y from 0 to 20.
  EXPECT_EQ(Look({{48, 10}, {51, 1}, {68, 18}, {72, 18}, {68, 22}}), ".RR..");
  EXPECT_EQ(LayoutRect::Of(canvas).Size(), Vector2(500, 1000));
  EXPECT_TRUE(corner.Raycast({68, 18}, canvas.EventCamera()));
  EXPECT_FALSE(corner.Raycast({72, 18}, canvas.EventCamera()));
}

TEST_F(CanvasTest, AWorldCanvasStandsInTheScene) {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 100;
  canvas.SetRenderMode(RenderMode::World);
  canvas.GetTransform().SetPosition({50, 0, 10});
  LayoutRect::Of(canvas).SetSize({100, 100});
  Box(canvas, {0, 0, 100, 100}, kRed);
  // An orthographic size of 100 is half the view's height, so a pixel spans 2 units. The canvas is
  // 50 pixels wide and its center lies 25 right of the middle: x from 50 to 100, y from 25 to 75.
  EXPECT_EQ(Look({{45, 50}, {55, 50}, {55, 80}}), ".R.");
  camera.cullingMask = 0;
  EXPECT_EQ(Look({{55, 50}}), ".");
}

TEST_F(CanvasTest, GroupsFadeAndLetPointersThrough) {
  auto& outer = Place<CanvasGroup>(canvas, {0, 0, 100, 100});
  Image& box = Box(outer, {0, 0, 100, 100});
  auto& inner = Add<CanvasGroup>(box);
  // The canvas between the groups sorts for itself, yet the outer group still has to reach through
  // it.
  Add<Canvas>(box).SetOverridesSorting(true);
  Step();
  outer.alpha = inner.alpha = 0.5f;
  outer.blocksRaycasts = false;
  Step();
  // Both groups multiply: 0.5 * 0.5 * 255 is about 64. Once the inner one ignores its parents, 0.5
  // * 255 gives about 128.
  EXPECT_NEAR(Screen::Capture().At(50, 50).r, 64, 2);
  EXPECT_FALSE(box.Raycast({50, 50}, nullptr));

  inner.ignoreParentGroups = true;
  Step();
  EXPECT_NEAR(Screen::Capture().At(50, 50).r, 128, 2);
  EXPECT_TRUE(box.Raycast({50, 50}, nullptr));
}

TEST_F(CanvasTest, RectangleMasksNestMoveAndTurnWithinOneDrawCall) {
  auto& outer = Place<RectMask>(canvas, {20, 20, 60, 60});
  auto& inner = Place<RectMask>(outer, {30, -50, 100, 200});
  const Image& box = Box(inner, {-200, -200, 600, 600}, kRed);
  Box(canvas, {0, 0, 5, 5}, kBlue);
  // The outer mask spans 20 to 80 both ways and the inner one starts at x = 50, so x from 50 to 80
  // and y from 20 to 80 remain. The blue box lies outside both masks and still shares the one draw
  // call.
  EXPECT_EQ(Look({{49, 50}, {50, 50}, {79, 79}, {80, 79}, {79, 80}, {2, 2}}), ".RR..B");
  EXPECT_EQ(Painter::Get().DrawCallCount(), 1);
  EXPECT_TRUE(box.Raycast({60, 50}, nullptr));
  EXPECT_FALSE(box.Raycast({40, 50}, nullptr));

  inner.SetEnabled(false);
  outer.GetTransform().SetLocalEulerAngles({0, 0, 45});
  // Turned by 45 degrees, the square reaches 30 * 1.41, about 42 pixels, along the axes but only
  // 30 along the diagonals. So (50, 88), 38 above the center, is inside, while (77, 77), also 38
  // away, is outside.
  EXPECT_EQ(Look({{77, 77}, {50, 88}, {12, 50}}), ".RR");
  LayoutRect::Of(outer).SetSize({10, 10});
  EXPECT_EQ(Look({{50, 50}, {50, 88}}), "R.");
}

TEST_F(CanvasTest, StencilMasksNestAndLeaveNoTrace) {
  Image& frame = Box(canvas, {20, 20, 60, 60});
  // Stretched from 12 to 60 pixels, the sprite has a frame 20 thick and a hole from 40 to 60 on
  // both axes.
  frame.SetSprite(FrameSprite());
  Mask& mask = Add<Mask>(frame);
  Image& half = Box(frame, {-20, -20, 50, 100}, kGreen);
  Add<Mask>(half);
  Box(half, {0, 0, 100, 50}, kBlue);
  // Drawn last and under no mask, this box shows whether the stencil has been cleared again: it
  // crosses the frame's lower edge and must be white on both sides of it.
  Box(canvas, {45, 0, 10, 25});
  const std::initializer_list<glm::ivec2> points = {{10, 30}, {30, 30}, {30, 70}, {70, 30},
                                                    {45, 45}, {50, 10}, {48, 22}};
  // In order: outside the frame, blue over the green half, green alone, the frame beyond the half,
  // the hole, and twice the white box.
  EXPECT_EQ(Look(points), ".BGR.WW");
  mask.showMaskGraphic = false;
  // Hiding the mask's own graphic takes only the red away; its shape goes on clipping the
  // children.
  EXPECT_EQ(Look(points), ".BG..WW");
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBordersForTheEyeAndThePointer) {
  Image& image = Box(canvas, {10, 10, 80, 40});
  image.SetSprite(FrameSprite());
  image.SetKind(Image::Kind::Sliced);
  image.alphaHitTestMinimumThreshold = 0.1f;
  // Sliced, the border stays 4 pixels thick whatever the size: on the left it covers x from 10 to
  // 14, at the top y from 46 to 50.
  EXPECT_EQ(Look({{13, 30}, {15, 30}, {50, 45}, {50, 47}}), "R..R");
  EXPECT_TRUE(image.Raycast({13, 30}, nullptr));
  EXPECT_FALSE(image.Raycast({15, 30}, nullptr));

  image.SetKind(Image::Kind::Simple);
  image.SetPreservesAspect(true);
  // The square sprite fits into 80 by 40 as 40 by 40 in the middle, x from 30 to 70.
  EXPECT_EQ(Look({{28, 30}, {32, 30}, {68, 30}, {72, 30}}), ".RR.");
  image.SetNativeSize();
  EXPECT_EQ(image.GetLayoutRect().Size(), Vector2(12));
}

TEST_F(CanvasTest, FilledImagesShowTheirShare) {
  using enum Image::FillMethod;
  const struct {
    Image::FillMethod method;
    // The method decides what the number means: for Radial360, 0 is the bottom side and 2 the top;
    // for Radial90, 0 is the lower left corner and 2 the upper right. From the top, a clockwise
    // quarter fills just the upper right corner.
    int origin;
    bool clockwise;
    float amount;
    /// Near the corners, clockwise from the lower left.
    const char* corners;
  } cases[] = {{Horizontal, 0, true, 0.5f, "WW.."}, {Vertical, 1, true, 0.5f, ".WW."},
               {Radial360, 2, true, 0.25f, "..W."}, {Radial360, 0, false, 0.75f, ".WWW"},
               {Radial180, 1, true, 0.5f, ".WW."},  {Radial90, 0, true, 0.3f, ".W.."},
               {Radial90, 2, false, 0.3f, ".W.."},  {Radial360, 0, true, 0, "...."}};
  Image& image = Box(canvas, {0, 0, 100, 100});
  image.SetKind(Image::Kind::Filled);
  for (const auto& fill : cases) {
    image.SetFillMethod(fill.method);
    image.SetFillOrigin(fill.origin);
    image.SetFillsClockwise(fill.clockwise);
    image.SetFillAmount(fill.amount);
    EXPECT_EQ(Look({{10, 10}, {10, 90}, {90, 90}, {90, 10}}), fill.corners) << NameOf(fill.method) << fill.origin;
  }
}

TEST_F(CanvasTest, AnEffectCanAddASectionWithAnotherTexture) {
  struct Badge : MeshEffect {
    void ModifyMesh(VertexStream& mesh) override {
      mesh.BeginSection(New<Texture>(Bitmap::Filled(1, 1, Color32::From(kBlue))));
      // The quad is in the image's own coordinates, which start at its center, so it covers the
      // upper right quarter of the screen.
      mesh.AddQuad({0, 0, 50, 50}, {});
    }
  };
  auto& image = Place<RawImage>(canvas, {0, 0, 100, 100});
  image.SetTexture(FrameSprite()->GetTexture());
  // The lowest quarter of the texture is 3 of its 12 rows, all within the red frame, so the whole
  // image is red.
  image.SetUvRect({0, 0, 1, 0.25f});
  Badge& badge = Add<Badge>(image);
  EXPECT_EQ(Look({{45, 45}, {75, 75}}), "RB");
  badge.SetEnabled(false);
  EXPECT_EQ(Look({{75, 75}}), "R");
}

TEST_F(CanvasTest, MovingAndTintingRebuildNoMeshAndAnAtlasIsOneDrawCall) {
  const Ref<Texture> atlas = FrameSprite()->GetTexture();
  auto& panel = Place<LayoutRect>(canvas, {0, 0, 100, 100});
  std::vector<Image*> images;
  for (int i = 0; i < 2000; ++i) {
    images.push_back(&Box(panel, {0, 0, 4, 4}));
    // The three cutouts are different parts of the frame's lowest rows, all red, and share one
    // texture, so they can be drawn together.
    images.back()->SetSprite(New<Sprite>(atlas, Rect{i % 3 * 4.f, 0, 4, 4}));
  }
  EXPECT_EQ(Look({{2, 2}}), "R");
  // Read after the first frame, so that the first build of each mesh is not counted.
  const unsigned builds = Canvas::MeshBuildCount();

  for (Image* image : images) image->GetLayoutRect().SetAnchoredPosition({20, 20});
  // Positions refer to the centers: the panel moves from 50 to 80 in x, its left edge to 30, and
  // the images at 20 within it land on (50, 20).
  panel.SetAnchoredPosition({80, 50});
  EXPECT_EQ(Look({{2, 2}, {50, 20}}), ".R");
  // A tint is applied without a new mesh, whereas SetColor below costs one build.
  images.back()->SetTint({0, 0, 0});
  EXPECT_EQ(Look({{50, 20}}), ".");
  EXPECT_EQ(Painter::Get().DrawCallCount(), 1);
  EXPECT_EQ(Canvas::MeshBuildCount(), builds);

  images[0]->SetColor(kGreen);
  DestroyImmediate(&images.back()->GetSceneObject());
  // The black image on top is gone and a red one shows again; the green one lies at the bottom of
  // the pile. The recolored image is the only one rebuilt.
  EXPECT_EQ(Look({{50, 20}}), "R");
  EXPECT_EQ(Canvas::MeshBuildCount(), builds + 1);
}

TEST_F(CanvasTest, OfTwoGraphicsOnAnObjectTheFirstEnabledIsShown) {
  Image& first = Box(canvas, {0, 0, 50, 50}, kRed);
  Add<RawImage>(first).SetColor(kGreen);
  EXPECT_EQ(Look({{10, 10}}), "R");
  first.SetEnabled(false);
  EXPECT_EQ(Look({{10, 10}}), "G");
}

}  // namespace
