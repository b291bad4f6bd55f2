/*
 * Two thousand small images are moved in each frame by a script, and the time is set against a
 * love program that draws the same motion from one sprite batch. Both sides run the same number of
 * frames and take turns, so that the ratio of their totals is also that of their frame times. A
 * second test stops the motion and checks that an unchanged screen allocates nothing and rebuilds
 * no mesh.
 */
#include "bench.h"
#include "platform/base/files.h"
#include "platform/base/stopwatch.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/render/painter.h"
#include "rig/programs.h"

using namespace Engine;

namespace {

constexpr int kFrames = 100;

// The positions wrap at 1300 and 718, so that images of 32 units stay within 1334 x 750. In frame
// 2 image 1 is at 37 + 3 = 40 and 53 + 2 = 55. `moving` is a global so that a test can switch the
// motion off from a later chunk.
constexpr char kOurs[] = R"(
  local sprites, rects, frame = {}, {}, 0
  for i = 0, 3 do sprites[i] = Zarn.AssetsUtils.LoadSpriteFromAltas("Atlas/" .. i) end
  local low, layer = Vector2.New(0, 0), UIRoot2d.GetInstance().midPriorityLayer.transform
  for i = 1, 2000 do
    local image = Zarn.UIHelper.CreateImage("Image", Color.New(1, 1, 1, 1), Vector2.New(32, 32), low, low, low,
                                            Vector3.New(0, 0, 0), layer)
    image.sprite = sprites[i % 4]
    rects[i] = image.transform
  end
  moving = true
  Frame.OnUpdate(function()
    if not moving then return end
    frame = frame + 1
    for i = 1, 2000 do rects[i]:SetAnchoredPositionXY((i * 37 + frame * 1.5) % 1300, (i * 53 + frame) % 718) end
  end))";

/// The same picture from a sprite batch. It prints the seconds of its frames, after some to warm up.
constexpr char kTheirs[] = R"(
  function love.run()
    local g = love.graphics
    local batch, quads, start = g.newSpriteBatch(g.newImage("atlas.png"), 2000, "stream"), {}
    for i = 0, 3 do quads[i] = g.newQuad(i * 32, 0, 32, 32, 128, 32) end
    for frame = -9, FRAMES do
      if frame == 1 then start = love.timer.getTime() end
      love.event.pump()
      batch:clear()
      for i = 1, 2000 do batch:add(quads[i % 4], (i * 37 + frame * 1.5) % 1300, (i * 53 + frame) % 718) end
      g.clear()
      g.draw(batch)
      if frame == 0 or frame == FRAMES then g.captureScreenshot(function() end) end
      g.present()
    end
    print("seconds " .. love.timer.getTime() - start)
    return function() return 0 end
  end)";

// Without vsync the frames are not held to the display's rate, which would hide the cost of
// drawing.
constexpr char kTheirSettings[] = R"(
  function love.conf(t)
    t.window.width, t.window.height, t.window.vsync = 1334, 750, 0
    t.modules.audio, t.modules.joystick = false, false
  end)";

class CanvasBench : public HostTest {
 protected:
  // The atlas files have to exist before the script runs, since it loads its sprites at once.
  CanvasBench() {
    Write("bundles/Atlas/.atlas", "");
    for (int i = 0; i < 4; ++i) Write(fmt::format("bundles/Atlas/{}.png", i), AsText(Picture(32)));
    Lua(kOurs);
    Painter::Get();
    Step(10);
  }

  // A width of 32 makes one sprite, and 128 makes the sheet that love cuts into four quads of 32.
  static Bytes Picture(int width) { return EncodePng(Bitmap::Filled(width, 32, {200, 120, 40, 200})); }

  double OurSeconds() {
    // One capture comes before the clock starts and one before it stops, just as the love program
    // captures frame 0 ahead of its start time and the last frame ahead of its end.
    Screen::Capture();
    const Stopwatch stopwatch;
    Step(kFrames);
    Screen::Capture();
    return stopwatch.Seconds();
  }
};

TEST_F(CanvasBench, MovingImages) {
  ReportAtMost("2,000 moving images: draw calls", Painter::Get().DrawCallCount(), 1);
  // The draw calls are reported above this line, so that figure is printed even where love is
  // missing.
  if (RunCommand("command -v love").status != 0) GTEST_SKIP() << "love is not installed";

  const std::string game = folder / "love";
  Files::CreateFolder(game);
  Files::Write(game + "/atlas.png", Picture(128));
  Files::Write(game + "/conf.lua", AsBytes(kTheirSettings));
  // The script text begins with a line break, which ends the line that sets FRAMES.
  Files::Write(game + "/main.lua", AsBytes(fmt::format("FRAMES = {}{}", kFrames, kTheirs)));
  double ours = INFINITY, theirs = INFINITY;
  for (int round = 0; round < 5; ++round) {
    ours = std::min(ours, OurSeconds());
    const std::string output = RunCommand("SDL_VIDEODRIVER=offscreen timeout 60 love " + game).output;
    const auto figure = output.find("seconds ");
    ASSERT_NE(figure, std::string::npos) << output;
    // The figure starts after the eight characters of "seconds ", and stod ignores what follows
    // the number.
    theirs = std::min(theirs, std::stod(output.substr(figure + 8)));
  }
  ReportAtMost("2,000 moving images: frame time / love's", ours / theirs, 1.2);
}

TEST_F(CanvasBench, StillScreen) {
  Lua("moving = false");
  // These frames let the last movement reach the screen before the counters are read.
  Step(2);
  const unsigned builds = Canvas::MeshBuildCount();
  const std::size_t before = AllocationCount();
  Step(kFrames);
  // The cast comes before the division, so that a single allocation in 100 frames shows as 0.01
  // and not as 0.
  ReportAtMost("still screen: allocations per frame", static_cast<double>(AllocationCount() - before) / kFrames, 0);
  ReportAtMost("still screen: meshes rebuilt", Canvas::MeshBuildCount() - builds, 0);
}

}  // namespace
