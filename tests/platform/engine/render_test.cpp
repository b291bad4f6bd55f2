/*
 * Draws small scenes of coloured boxes through one or more cameras and checks the frame pixel by
 * pixel. A test changes a renderer, camera or material and takes the picture of the next frame, so
 * each expectation covers sorting, culling, batching and shading together. The screen is 200 by
 * 100 pixels and a box's world units match its pixels under the fixture's camera, which is why
 * expected rectangles can be worked out by hand. The last tests turn to faulty input and to the
 * lifetime of GPU objects.
 */
#include "platform/engine/device/screen.h"
#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/painter.h"
#include "rig/camera_test.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class RenderTest : public CameraTest {
 protected:
  static int DrawCalls() { return Painter::Get().DrawCallCount(); }

  /// Red and green below, blue and white above.
  static Ref<Texture> Quadrants() {
    // Row 0 is the bottom one, and the pixel at (1, 1) keeps the white of the fill.
    Bitmap bitmap = Bitmap::Filled(2, 2, kWhite);
    bitmap.Set(0, 0, kRed);
    bitmap.Set(1, 0, kGreen);
    bitmap.Set(0, 1, kBlue);
    const auto texture = New<Texture>(bitmap);
    // Point filtering keeps the borders between the quadrants hard, so that exact colours can be
    // looked for.
    texture->filterMode = FilterMode::Point;
    return texture;
  }
};

TEST_F(RenderTest, ASpriteStandsUprightAndMirrorsAboutItsPivot) {
  SpriteRenderer& box = AddBox({100, 20, 40, 60}, kWhite, Quadrants());
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kRed), (Rect{100, 20, 20, 30}));
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kBlue), (Rect{100, 50, 20, 30}));
  // The pivot is the box's left edge at x = 100. Green filled 120 to 140 and lands on 60 to 80.
  box.flipX = true;
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kGreen), (Rect{60, 20, 20, 30}));
}

// Two boxes cover the same pixels and one rule after another decides. With all else equal the
// later box wins, then the one nearer to the camera, then the higher sorting order.
TEST_F(RenderTest, OrderComesBeforeDistanceAndDistanceBeforeAge) {
  SpriteRenderer& red = AddBox({0, 0, 9, 9}, kRed);
  SpriteRenderer& green = AddBox({0, 0, 9, 9}, kGreen);
  EXPECT_EQ(Picture::OfNextFrame().At(4, 4), kGreen);
  green.GetTransform().SetLocalPosition({0, 0, 5});
  EXPECT_EQ(Picture::OfNextFrame().At(4, 4), kRed);
  green.sortingOrder = 1;
  EXPECT_EQ(Picture::OfNextFrame().At(4, 4), kGreen);
  green.SetEnabled(false);
  red.color.a = 0.5f;
  EXPECT_THAT(Picture::OfNextFrame().At(4, 4), IsColor(128, 0, 0));
}

TEST_F(RenderTest, TheSortingLayerComesBeforeTheOrderAndAnUnknownOneIsTheDefault) {
  GameSettings settings;
  settings.sortingLayers = {"Back", "Default", "Front"};
  // Sorting layers come with the settings the application is built from, so it has to be built
  // anew. The screen size and a camera must then be set up again.
  application.reset();
  application.emplace(options, settings);
  Screen::SetSize(kWidth, kHeight);
  AddCamera();
  SpriteRenderer& red = AddBox({0, 0, 9, 9}, kRed);
  SpriteRenderer& green = AddBox({0, 0, 9, 9}, kGreen);
  // Within one layer green therefore wins, and red can show only where its layer lies above
  // green's.
  green.sortingOrder = 5;
  const struct {
    const char* red;
    const char* green;
    Color32 shown;
  } cases[] = {{"Default", "Default", kGreen},
               {"Default", "Back", kRed},
               {"Nowhere", "Back", kRed},
               {"Front", "Default", kRed},
               {"Front", "Front", kGreen}};
  for (const auto& each : cases) {
    red.SetSortingLayerName(each.red);
    green.SetSortingLayerName(each.green);
    EXPECT_EQ(Picture::OfNextFrame().At(4, 4), each.shown) << each.red << " under " << each.green;
  }
  EXPECT_EQ(red.SortingLayerName(), "Front");
}

TEST_F(RenderTest, SpritesOfOneTextureShareACallAndThoseOutOfSightCostNone) {
  // The 20000 boxes of one pixel each cover the 200 by 100 screen exactly.
  for (int i = 0; i < 20000; ++i) AddBox({static_cast<float>(i % kWidth), static_cast<float>(i / kWidth), 1, 1}, kRed);
  SpriteRenderer& other = AddBox({-50, 0, 10, 10}, kWhite, Quadrants());
  EXPECT_EQ(Picture::OfNextFrame().Count(kRed), kWidth * kHeight);
  EXPECT_EQ(DrawCalls(), 1);
  // The other box now spans x from -5 to 5. It is partly in sight, and its different texture costs
  // a second call.
  other.GetTransform().SetLocalPosition({-5, 0, 0});
  Step();
  EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(RenderTest, CamerasDrawByDepthIntoTheirViewportsWhatTheirMasksShow) {
  AddBox({0, 0, kWidth, kHeight}, kRed);
  AddBox({90, 40, 20, 20}, kGreen).GetSceneObject().SetLayer(2);
  camera.cullingMask = 1;
  Camera& inset = AddCamera();
  inset.rect = {0.5f, 0.5f, 0.5f, 0.5f};
  inset.cullingMask = 1 << 2;
  inset.backgroundColor = kBlue.ToColor();

  const Picture picture = Picture::OfNextFrame();
  EXPECT_EQ(picture.BoundsOf(kBlue), (Rect{100, 50, 100, 50}));
  // The inset shows the whole world at half size from (100, 50). The green box at (90, 40) thus
  // appears at 100 + 45 and 50 + 20, 10 pixels wide.
  EXPECT_EQ(picture.BoundsOf(kGreen), (Rect{145, 70, 10, 10}));
  // With the lower depth the inset draws first, and the red of the main camera covers it entirely.
  inset.depth = -1;
  EXPECT_EQ(Picture::OfNextFrame().Count(kRed), kWidth * kHeight);
  camera.SetEnabled(false);
  // Only the inset still draws, and its viewport does not reach this corner.
  EXPECT_EQ(Picture::OfNextFrame().At(0, 0), kBlack);
}

TEST_F(RenderTest, APerspectiveCameraDrawsAPointWhereItSaysItLies) {
  camera.orthographic = false;
  camera.rect = {0.25f, 0, 0.75f, 1};
  camera.GetTransform().SetLocalPosition({0, 0, -100});
  camera.GetTransform().SetLocalEulerAngles({5, 10, 20});
  AddBox({27, 7, 6, 6}, kRed);

  // The box is centred on this point. The z of the screen point is the depth, without which the
  // way back to the world would be ambiguous.
  const Vector3 world(30, 10, 0), screen = camera.WorldToScreenPoint(world);
  EXPECT_LT(glm::distance(Picture::OfNextFrame().BoundsOf(kRed).Center(), Vector2(screen)), 1);
  EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 0.01f);
  const Ray ray = camera.ScreenPointToRay(screen);
  // The direction must have unit length, as it is compared with a normalized vector.
  EXPECT_LT(glm::distance(glm::normalize(world - ray.origin), ray.direction), 0.001f);
}

TEST_F(RenderTest, WhatACameraDrewIntoATextureIsShownInTheSameFrame) {
  Camera& studio = AddCamera();
  studio.depth = 5;
  studio.cullingMask = 1 << 2;
  studio.targetTexture = New<RenderTexture>(20, 10);
  AddBox({0, 0, 100, 50}, kGreen).GetSceneObject().SetLayer(2);
  AddBox({100, 0, 20, 10}, kWhite, studio.targetTexture);
  camera.cullingMask = 1;
  // The texture is a tenth of the screen's size, so the box of 100 by 50 shrinks to 10 by 5, drawn
  // where the white box shows the texture. The studio's depth of 5 must not make it a frame late.
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kGreen), (Rect{100, 0, 10, 5}));
}

TEST_F(RenderTest, ATextureCanBePatchedAndReadOnceItIsOnTheGpu) {
  const auto glyphs = New<Texture>(3, 3, PixelFormat::Alpha);
  AddBox({0, 0, 3, 3}, kGreen, glyphs);
  // All alpha is still 0, so nothing shows, but the texture has now been drawn once and the patch
  // must reach the copy on the GPU.
  EXPECT_EQ(Picture::OfNextFrame().Count(kGreen), 0);

  Bitmap patch(1, 2, PixelFormat::Alpha);
  patch.pixels = {255, 255};
  glyphs->SetPixels(2, 1, patch);
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf(kGreen), (Rect{2, 1, 1, 2}));
  EXPECT_EQ(glyphs->GetPixel(2, 1), Color());
  EXPECT_EQ(glyphs->GetPixel(1, 1).a, 0);
  // From row 2 a patch two pixels high would need a row 3, and the rows end at 2.
  EXPECT_THAT(FailureOf([&] { glyphs->SetPixels(2, 2, patch); }), HasSubstr("do not fit"));
}

TEST_F(RenderTest, PropertiesComeFromTheRendererThenTheMaterialThenTheShader) {
  SpriteRenderer& box = AddBox({0, 0, 9, 9}, kWhite);
  box.sharedMaterial = New<Material>(New<Shader>(R"(@name Test
    @property float _R 1
    @property float _G 1
    @property float _B 1
    @pass replace
    vec4 Shade() { return vec4(_R, _G, _B, 1); }
    @vertex
    vec3 Move(vec3 position) { return position + vec3(10, 0, 0); })"));
  box.sharedMaterial->SetFloat("_G", 0.5f);
  box.sharedMaterial->SetFloat("_B", 0.5f);
  box.properties.SetFloat("_B", 0);
  // Red is the shader's default of 1, green the material's 0.5, and blue the renderer's 0, which
  // beats the material's 0.5. The vertex function moves the box 10 to the right.
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf({255, 128, 0}), (Rect{10, 0, 9, 9}));
}

TEST_F(RenderTest, FaultyShadersAreRefusedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"@pass alpha", "needs a @name"},
      {"@name A\n@pass sideways", "line 2: \"sideways\" is not one of: alpha"},
      {"@name A\n@property float _X 1 2", "line 2: the default of _X has too many"},
      {"@name A\n@vertex", "belongs to a @pass"},
      {"@name A\n@pass alpha\n\nvec4 Shade() { return nothing; }", "pass 0 of the shader \"A\": 0:4("}};
  // Some faults come up while the text is parsed and others only in Compile, so both happen inside
  // the guarded call.
  for (const auto& fault : cases)
    EXPECT_THAT(FailureOf([&] { New<Shader>(fault.first)->Compile(); }), HasSubstr(fault.second));
}

TEST_F(RenderTest, ABadMeshOrADestroyedAssetSpoilsNothingElse) {
  auto& broken = SceneObject::Create("Broken").AddComponent<MeshRenderer>();
  broken.mesh = New<Mesh>();
  broken.mesh->EditVertices().resize(3);
  // Three vertices allow the numbers 0 to 2, so 3 is out of range and the mesh must be refused.
  broken.mesh->EditIndices() = {0, 1, 3};
  const Ref<Texture> unloaded = Quadrants();
  AddBox({20, 0, 9, 9}, kWhite, unloaded);
  DestroyImmediate(unloaded.Get());
  SpriteRenderer& box = AddBox({0, 0, 9, 9}, kRed);
  DestroyImmediate(box.OwnMaterial()->GetShader().Get());

  // The 81 pixels are one box of 9 by 9. The bad mesh adds nothing, and only one of the two boxes
  // with a destroyed asset leaves a mark.
  EXPECT_EQ(Picture::OfNextFrame().Count(kBlack), kWidth * kHeight - 81);
  EXPECT_EQ(log.Take("a triangle uses number 3"), 1);
}

struct GreyEffect : ImageEffect {
  void RenderImage(RenderTexture& source, RenderTexture& destination) override {
    Painter::Get().Blit(source, destination, &Material::Stock(StockShader::kGrey));
  }
};

TEST_F(RenderTest, AnEffectOfACameraThatClearsNothingWorksOnWhatLiesBeneath) {
  AddBox({0, 0, 150, kHeight}, kRed);
  Camera& lens = AddCamera();
  lens.clearFlags = Camera::ClearFlags::Nothing;
  lens.cullingMask = 0;
  lens.rect = {0.5f, 0, 0.5f, 0.5f};
  lens.GetSceneObject().AddComponent<GreyEffect>();
  // The lens covers x from 100 to 200 and the red beneath it ends at 150. Red alone weighs 0.299
  // in the grey, and 255 times that is about 76.
  EXPECT_EQ(Picture::OfNextFrame().BoundsOf({76, 76, 76}), (Rect{100, 0, 50, 50}));
}

TEST_F(RenderTest, GpuObjectsGoWithTheirOwnersAndMayOutliveTheDisplay) {
  AddBox({0, 0, 9, 9}, kWhite);
  Picture::OfNextFrame();
  // Taken after a frame, so that what the first box and the screen need is already counted.
  const int before = GpuObject::LiveCount();

  SpriteRenderer& box = AddBox({0, 0, 9, 9}, kWhite, Quadrants());
  RenderTexture::Temporary(8, 8)->Pixels();
  Screen::SetSize(50, 40);
  EXPECT_EQ(Picture::OfNextFrame().width, 50);
  EXPECT_GT(GpuObject::LiveCount(), before);
  Destroy(&box.GetSceneObject());
  Step(20);
  EXPECT_EQ(GpuObject::LiveCount(), before);

  // This reference is released at the end of the scope, after the application and its display are
  // gone, and that must not fail.
  const Ref<Texture> survivor = &Texture::White();
  application.reset();
}

}  // namespace
