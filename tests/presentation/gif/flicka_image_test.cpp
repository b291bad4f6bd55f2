/*
 * Loads GIF files into an image view through scripts and checks its state, its picture and its log
 * messages. SetUp puts the same small animation where it can be loaded as an asset and as a
 * bundle, and makes a view under the UI's middle layer. A load runs over several frames, so the
 * tests wait with AwaitLoad until the state is no longer Loading; it then reads Playing or Ready,
 * or None after a failure.
 */
#include "rig/host_test.h"
#include "rig/picture.h"
#include "rig/reference_gif.h"
#include "rig/web_servers.h"

using namespace Engine;
using namespace std::string_literals;

namespace {

/// A file of a few dozen bytes: a canvas of `side` x `side` with `images` images of one pixel, each of which would
/// become a texture of the whole canvas.
struct VastFile {
  int side;
  int images;
  bool refused;

  std::string Name() const { return fmt::format("vast{}x{}.gif", side, images); }
  std::string Content() const {
    // GIF numbers are two bytes with the low one first: 4096, or 0x1000, becomes 0x00, 0x10.
    const std::string word{static_cast<char>(side), static_cast<char>(side >> 8)};
    // Codes of three bits: a clear, index 0, and the end.
    const std::string dot = ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    // The "s" suffix keeps the zero bytes; a plain literal would end at the first one.
    std::string file = "GIF89a" + word + word + "\x80\0\0\0\0\0\xFF\xFF\xFF"s;
    for (int i = 0; i < images; ++i) file += dot;
    return file + ';';
  }
};
// One canvas of 8192 x 8192 has as many pixels as four of 4096 x 4096, about 67 million, and both
// are refused. A single canvas of 4096 x 4096 has a quarter of that and passes.
constexpr VastFile kVastFiles[] = {{8192, 1, true}, {4096, 4, true}, {4096, 1, false}};

class FlickaImageTest : public HostTest {
 protected:
  void SetUp() override {
    // Red, then green, for five frames of the game each; twice over.
    const auto paint = [](int frame, int, int) { return frame == 0 ? Color32{255, 0, 0} : Color32{0, 255, 0}; };
    // A delay is given in hundredths of a second, so 10 is 0.1 seconds, or five frames of 0.02.
    file = AsText(MakeGif(2, 20, 10, paint, "--delay 10 --loopcount=2"));
    Write("assets/anim.gif", file);
    Write("assets/bad.gif", "GIF");
    Write("bundles/Anim.gif", file);
    for (const VastFile& vast : kVastFiles) Write("assets/" + vast.Name(), vast.Content());
    Write("bundles/Sticker.template", R"({"layer": "UI", "components": [
      {"type": "Engine.LayoutRect", "sizeDelta": [400, 400]}, {"type": "Engine.UI.RawImage"},
      {"type": "FlickaImageAspectController"},
      {"type": "FlickaImage", "m_imgAspectCtrl": ".", "m_rotateOnLoading": true, "m_loadOnStart": true,
       "m_loadOnStartBundlePath": "Anim"}]})");
    Lua(R"(
      layer = UIRoot2d.GetInstance().midPriorityLayer.transform
      object = Engine.SceneObject.New("Gif")
      raw, gif = object:AddComponent(typeof(Engine.UI.RawImage)), object:AddComponent(typeof(FlickaImage))
      object.layer = layer.sceneObject.layer
      object.transform:SetParent(layer, false))");
  }

  std::string State() { return Eval("gif.nowState"); }
  void AwaitLoad() { StepUntil("tostring(gif.nowState) ~= 'Loading'"); }
  static Color32 Shown() {
    const Picture picture = Picture::OfNextFrame();
    return picture.At(picture.width / 2, picture.height / 2);
  }

  std::string file;
};

TEST_F(FlickaImageTest, PlaysItsLoopsAndStops) {
  // The second request is turned away while the first is loading, so the good file is the one that
  // plays.
  Lua("gif:SetGifFromUrl('anim.gif') gif:SetGifFromUrl('bad.gif')");
  EXPECT_EQ(log.Take("Already loading."), 1);
  AwaitLoad();
  EXPECT_EQ(Eval("gif.nowState, gif.loopCount, gif.width, gif.height"), "Playing 2 20 10");
  // Two images played twice make four turns. Four steps, the frame that Shown takes and one more
  // step bring the view to the next image.
  for (int turn = 0; turn < 4; ++turn) {
    Step(4);
    EXPECT_THAT(Shown(), turn % 2 ? IsColor(0, 255, 0) : IsColor(255, 0, 0));
    EXPECT_EQ(State(), "Playing");
    Step();
  }
  EXPECT_EQ(State(), "Ready");

  // Stop, Pause and Resume are refused in the Ready state, and so is the second Play: four
  // complaints. The first Play and the last Pause take effect.
  Lua("gif:Stop() gif:Pause() gif:Resume() gif:Play() gif:Play() gif:Pause()");
  EXPECT_EQ(log.Take("State is not"), 4);
  Step(20);
  EXPECT_THAT(Shown(), IsColor(255, 0, 0));
  Lua("gif:Resume()");
  // The red image's 0.1 seconds ran out during the pause, so green comes with the first picture
  // after Resume.
  EXPECT_THAT(Shown(), IsColor(0, 255, 0));

  // Clear destroys the textures, and a script that still holds one finds it to be nil.
  Lua("frame = raw.texture gif:Clear()");
  EXPECT_EQ(State(), "None");
  EXPECT_THAT(LuaError("return frame.width"), testing::HasSubstr("on a nil value"));
}

TEST_F(FlickaImageTest, FetchesFromTheWeb) {
  ScriptedServer server;
  server.Reply("200 OK", {}, file);
  // With false as second argument the view stops at Ready and does not play.
  Lua(fmt::format("gif:SetGifFromUrl('{}', false)", server.Url()));
  AwaitLoad();
  EXPECT_EQ(Eval("gif.nowState, gif.width"), "Ready 20");

  server.Reply("404 Not Found", {});
  Lua(fmt::format("gif:SetGifFromUrl('{}')", server.Url()));
  AwaitLoad();
  EXPECT_EQ(State(), "None");
  EXPECT_EQ(log.Take("File load error.\n"), 1);
}

TEST_F(FlickaImageTest, ReportsWhatCannotBeLoaded) {
  const std::pair<const char*, const char*> cases[] = {
      {"gif:SetGifFromUrl('')", "URL is nothing."},
      {"gif:SetGifFromUrl('none.gif')", "File load error."},
      {"gif:SetGifFromUrl('bad.gif')", "Gif texture get error."},
      {"gif:SetGifFromAssetbundle('')", "bundle is nothing."},
      {"gif:SetGifFromAssetbundle('No')", "bundle resource is nothing."}};
  for (const auto& [script, message] : cases) {
    Lua(script);
    EXPECT_EQ(log.Take(message), 1) << script;
    EXPECT_EQ(State(), "None");
    log.Take("");
  }
  // A missing argument is the script's mistake and raises an error, where the cases above only
  // log.
  EXPECT_THAT(LuaError("gif:SetGifFromUrl()"),
              testing::HasSubstr("invalid arguments to method: FlickaImage.SetGifFromUrl"));
}

TEST_F(FlickaImageTest, RefusesAFileWhoseTexturesWouldPassTheLimitBeforeMakingAnyCanvas) {
  for (const VastFile& vast : kVastFiles) {
    SCOPED_TRACE(vast.Name());
    Lua(fmt::format("gif:SetGifFromUrl('{}', false)", vast.Name()));
    // The state is read without a step in between, so the refusal has to come within the call
    // itself.
    if (vast.refused) {
      // Each image takes three frames; the first canvas comes in the second.
      EXPECT_EQ(State(), "None");
      for (const char* message :
           {"The GIF is too large", "GIF block set error.", "GIF file data set error.", "Gif texture get error."})
        EXPECT_EQ(log.Take(message), 1) << message;
    } else {
      AwaitLoad();
      EXPECT_EQ(Eval("gif.nowState, gif.width"), fmt::format("Ready {}", vast.side));
    }
    Lua("gif:Clear()");
  }
}

TEST_F(FlickaImageTest, AnInterruptedLoadEndsAndLeavesTheViewUsable) {
  // This server is given no reply, so a load from it cannot end by itself.
  ScriptedServer stalling;
  // Each round also shows that the interruption before it left the view free to load again.
  for (const std::string& url : {stalling.Url(), std::string("anim.gif")}) {
    for (const char* interruption : {"gif:Clear()", "object:SetActive(false) object:SetActive(true)"}) {
      Lua(fmt::format("gif:SetGifFromUrl('{}')", url));
      Step(2);
      EXPECT_EQ(State(), "Loading");
      Lua(interruption);
      Step(10);
      // Ten more frames give an abandoned load time to deliver its result, which must not happen.
      EXPECT_EQ(State(), "None");
    }
  }

  // Making a routine does not start it, so the state is still None. The layer runs both, and so
  // they outlive the view.
  Lua("load = gif:SetGifFromAssetbundleCoroutine('Anim') late = gif:SetGifFromUrlCoroutine('anim.gif')");
  EXPECT_EQ(State(), "None");
  Lua("layer:StartRoutine(load)");
  Step(2);
  EXPECT_EQ(State(), "Loading");
  Lua("Engine.Object.Destroy(object) object, raw, gif = nil");
  Step();
  // The second routine starts only after its view was destroyed and its script references were
  // dropped; it has to finish all the same.
  Lua("collectgarbage() layer:StartRoutine(late)");
  Step(10);
  EXPECT_EQ(Eval("load.isDone, late.isDone"), "true true");
}

TEST_F(FlickaImageTest, ATemplateSpinsWhileItLoadsAndTakesTheShape) {
  Lua(R"(object = Engine.Object.Instantiate(Zarn.AssetsUtils.Load("Sticker"), layer)
         gif, shape = object:GetComponent(typeof(FlickaImage)), object:GetComponent(typeof(FlickaImageAspectController))
         rect = shape.rectTransform)");
  Step(5);
  EXPECT_NEAR(Number("rect.localEulerAngles.z"), 3, 0.01);
  AwaitLoad();
  // The view takes the largest 2:1 shape that fits its rectangle: 400 x 400 becomes 400 x 200,
  // then 400 x 50 becomes 100 x 50 and 60 x 50 becomes 60 x 30. The spin is reset when the load
  // ends.
  EXPECT_EQ(Eval("gif.nowState, rect.localEulerAngles.z, rect:GetWidth(), rect:GetHeight()"), "Playing 0 400 200");

  Lua("rect:SetHeight(50) shape:FixAspectRatio(320)");
  EXPECT_EQ(Eval("rect:GetWidth(), rect:GetHeight()"), "100 50");
  Lua("shape.m_fixOnUpdate = true rect:SetWidth(60)");
  Step();
  EXPECT_EQ(Eval("rect:GetWidth(), rect:GetHeight()"), "60 30");
}

}  // namespace
