/*
 * Drives rendering from Lua and from packed bundles, and judges the outcome by pixels, GPU object
 * counts and error texts. A test writes its shaders, materials and templates first, then runs a
 * script that uses them, and lets frames pass before it looks. What a script passes to note comes
 * back from Notes, joined in the order of the calls.
 */
#include "rig/host_test.h"
#include "rig/picture.h"

using testing::HasSubstr;

namespace {

TEST_F(HostTest, AScriptDrawsASpriteOfItsOwnWithAPackedMaterial) {
  Write("bundles/Swap.shader",
        "@name Swap\n@pass alpha\nvec4 Shade() { return (texture(_MainTex, v_uv) * v_color).bgra; }");
  Write("bundles/Dim.material", R"({"shader": "Swap", "properties": {"_Color": "#808080"}})");
  Lua(R"(local camera = Engine.SceneObject.New('Camera'):AddComponent(typeof(Engine.Camera))
         camera.depth, camera.orthographic, camera.nearClipPlane, camera.cullingMask = 99, true, -1, 1
         local drawn, loaded = Engine.Texture.New(1, 1), Engine.Texture.New(9, 9)
         drawn:SetPixel(0, 0, Color.New(1, 0, 0, 1))
         loaded:LoadImage(drawn:EncodeToPng())
         local renderer = Engine.SceneObject.New('Dot'):AddComponent(typeof(Engine.SpriteRenderer))
         renderer.sprite = Engine.Sprite.New(loaded, Rect.New(0, 0, 1, 1), Vector2.New(0.5, 0.5), 1)
         renderer.sharedMaterial = Zarn.AssetsUtils.LoadObjectAsset('Dim'))");
  // The loaded image is a single red pixel. The shader's bgra turns red into blue and the
  // material's #808080 halves it, which gives 128. At one pixel per unit the sprite is one unit
  // wide, 75 pixels on this screen.
  EXPECT_NEAR(Picture::OfNextFrame().BoundsOf({0, 0, 128}).width, 75, 1);
  EXPECT_EQ(Eval("Engine.Screen.Capture():GetPixel(667, 375).b > 0.4, Engine.Shader.Find('Swap').passCount"), "true 1");
  EXPECT_THAT(LuaError("Engine.RenderTexture.New(4, 4):SetPixel(0, 0, Color.New(1, 1, 1, 1))"), HasSubstr("not set"));
}

TEST_F(HostTest, UnloadingADrawnScreenGivesBackAllThatItHadOnTheGpu) {
  options.width = options.height = 64;
  CopyFromRepository("sample/bundles/UI/Isle.png", "bundles/Isle.png");
  Write("bundles/Own.shader", "@name Own\n@pass alpha\nvec4 Shade() { return texture(_MainTex, v_uv); }");
  Write("bundles/Paint.material", R"({"shader": "Own"})");
  Write("bundles/Screen.template", R"({"components": [
    {"type": "Engine.Canvas"}, {"type": "Engine.UI.Image", "sprite": "Isle", "material": "Paint"}]})");
  Lua("screen = Engine.Object.Instantiate(Zarn.AssetsUtils.Load('Screen'))");
  Picture::OfNextFrame();
  const double shown = Number("Engine.Graphics.gpuObjectCount");
  // Each round must return to the same count, so even one object left behind per round would show.
  for (int round = 0; round < 5; ++round) {
    Lua("Engine.Object.Destroy(screen); Zarn.AssetsUtils.Unload('Screen', 1)");
    Step();
    EXPECT_LE(Number("Engine.Graphics.gpuObjectCount"), shown - 5) << "a texture, a program and the mesh's three";
    Lua("screen = Engine.Object.Instantiate(Zarn.AssetsUtils.Load('Screen'))");
    Step();
    EXPECT_EQ(Number("Engine.Graphics.gpuObjectCount"), shown);
  }
}

// The faulty word stands on the third line, directives included, and 0:3( names that line.
TEST_F(HostTest, FaultyGlslStopsThePacker) {
  Write("bundles/Bad.shader", "@name Bad\n@pass alpha\nnonsense");
  EXPECT_THAT(FailureOf([this] { Pack(); }), testing::AllOf(HasSubstr("Bad.shader"), HasSubstr("0:3(")));
}

TEST_F(HostTest, AScriptHooksIntoACapture) {
  // The delegate carries a table that arrives as self, so the word noted is the table's.
  Lua(R"(local Blur = UIEffects.CapturedBlurImage
         local image = Engine.SceneObject.New('Blur'):AddComponent(typeof(Blur))
         image.OnBeginCapture = function() note('begin') end
         image.OnEndUpdateRT = Blur.OnEndUpdateRTDelegate(function(self) note(self.word) end, {word = 'shown'})
         image:Capture())");
  Step(3);
  EXPECT_EQ(Notes(), "begin; shown");
}

}  // namespace
