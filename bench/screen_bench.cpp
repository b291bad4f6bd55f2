/*
 * Measures how much resident memory stays behind when a small UI screen is shown and destroyed
 * over and over. The fixture writes the screen's template and its two icons into the game's files,
 * and a cycle then loads, shows, destroys and collects the screen through Lua, with frames stepped
 * in between. Unmeasured cycles run first, so that the figure is lasting growth and not the cost
 * of first use.
 */
#include "bench.h"
#include "platform/engine/render/image_codec.h"
#include "rig/process_measures.h"

using namespace Engine;

namespace {

constexpr int kWarmCycles = 50;
constexpr int kCycles = 500;

/// A screen of a few widgets, whose template and atlas lie in two bundles.
constexpr char kScreen[] = R"({
  "components": [{"type": "Engine.LayoutRect"}],
  "children": [
    {"name": "Back", "components": [{"type": "Engine.UI.Image", "sprite": "UI/Icons/a"}]},
    {"name": "Title", "components": [{"type": "Engine.UI.Text", "text": "Settings", "fontSize": 40}]},
    {"name": "Ok", "components": [{"type": "Engine.UI.Image", "sprite": "UI/Icons/b"}, {"type": "Engine.UI.Button"}]}
  ]})";

class ScreenBench : public HostTest {
 protected:
  ScreenBench() {
    Write("bundles/UI/Icons/.atlas", "");
    for (const char* name : {"a", "b"})
      Write(fmt::format("bundles/UI/Icons/{}.png", name), AsText(EncodePng(Bitmap::Filled(64, 64, {90, 160, 220}))));
    Write("bundles/UI/Screen.template", kScreen);
    Lua("layer = UIRoot2d.GetInstance().midPriorityLayer.transform");
  }

  /// Shows the screen for a frame, then destroys it and gives its bundle back.
  void Cycle(int times) {
    for (int i = 0; i < times; ++i) {
      Lua("screen = Zarn.AssetsUtils.NewSceneObjectWithParent(Zarn.AssetsUtils.Load('UI/Screen'), layer)");
      Step();
      Lua("Engine.Object.Destroy(screen); screen = nil");
      Step();
      // Collects after `screen` is cleared, since a global that still held the object would keep
      // it alive.
      Lua("collectgarbage()");
    }
  }
};

TEST_F(ScreenBench, LoadedAndUnloaded) {
  Cycle(kWarmCycles);
  const long before = ProcessMeasures::Take().residentKiB;
  Cycle(kCycles);
  // KiB over 1024 gives MiB, so 512 KiB more reports 0.5; shrinkage gives a negative number.
  const double added = static_cast<double>(ProcessMeasures::Take().residentKiB - before) / 1024;
  ReportAtMost("a screen loaded and unloaded 500 times: MiB of memory that it adds", added, 1);
}

}  // namespace
