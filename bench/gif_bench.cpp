#include "bench.h"
#include "presentation/gif/gif_composer.h"
#include "rig/picture.h"
#include "rig/process_measures.h"
#include "rig/reference_gif.h"

using namespace Engine;

namespace {

std::vector<Bitmap> DecodeWithFlicka(ByteView file) {
  const Flicka::GifData gif = Flicka::GifData::Parse(file).value();
  std::vector<Bitmap> frames;
  for (Flicka::GifComposer composer(gif); !composer.IsDone();) {
    composer.Decode();
    composer.PrepareCanvas();
    frames.push_back(composer.Draw());
  }
  return frames;
}

TEST(Gif, HundredFrames) {
  // Rings that spread, smooth on the left and grainy on the right.
  const FramePainter rings = [](int frame, int x, int y) {
    const unsigned grain = x > 240 ? (x * 7919u + y * 104729u + frame) * 2654435761u >> 29 : 0;
    const auto shade = static_cast<std::uint8_t>((ToInt(std::hypot(x - 240, y - 135)) / 3 + frame + grain) % 200);
    return Color32{shade, static_cast<std::uint8_t>(255 - shade), 128};
  };
  const Bytes file = MakeGif(100, 480, 270, rings, "--delay 4 -O2");
  ASSERT_TRUE(DecodeWithFlicka(file).back().pixels == DecodeWithGiflib(file).back().pixels);
  ReportAtMost("GIF decoding / giflib", TimeRatio([&] { DecodeWithFlicka(file); }, [&] { DecodeWithGiflib(file); }), 1);
}

/// What a view holds at the end of each frame, from its load until it has shown every frame, over what its textures
/// take: 4 bytes for each pixel of the canvas in each image.
class GifViewBench : public HostTest {
 protected:
  struct File {
    int images;
    int side;
    std::string Name() const { return fmt::format("{}x{}.gif", images, side); }
  };

  /// Shows a small file first, which opens the display.
  explicit GifViewBench(File file) : m_file(file) {
    const FramePainter tiles = [](int frame, int x, int y) {
      return Color32{static_cast<std::uint8_t>((x / 64 + y / 64 + frame) % 200 + 50), 90, 160};
    };
    for (const File& each : {kWarmUp, file})
      Write("assets/" + each.Name(), AsText(MakeGif(each.images, each.side, each.side, tiles, "--delay 2")));
    Lua(R"(layer = UIRoot2d.GetInstance().midPriorityLayer.transform
           function Show(name)
             view = Engine.SceneObject.New("Gif")
             view:AddComponent(typeof(Engine.UI.RawImage))
             view.layer = layer.sceneObject.layer
             view.transform:SetParent(layer, false)
             gif = view:AddComponent(typeof(FlickaImage))
             gif:SetGifFromUrl(name)
           end)");
    MemoryOf(kWarmUp);
  }

  void Report() {
    ReportAtMost(fmt::format("GIF view: memory / its textures, {} x {} x {}", m_file.side, m_file.side, m_file.images),
                 MemoryOf(m_file), 1.5);
  }

 private:
  static constexpr File kWarmUp{2, 64};

  /// Over the textures.
  double MemoryOf(const File& file) {
    const ProcessMeasures before = ProcessMeasures::Take();
    Lua(fmt::format("Show('{}')", file.Name()));
    ProcessMeasures most = before;
    // Three frames to decode each image, and one to show each; drawn, so that each moves to the GPU.
    for (int frame = 0; frame < 4 * file.images + 5; ++frame) {
      Picture::OfNextFrame(kFrame);
      most.residentKiB = std::max(most.residentKiB, ProcessMeasures::Take().residentKiB);
    }
    EXPECT_GE(ProcessMeasures::Take().gpuObjects - before.gpuObjects, file.images);
    Lua("Engine.Object.Destroy(view) view, gif = nil");
    Step();
    return (most.residentKiB - before.residentKiB) * 1024.0 / (4.0 * file.side * file.side * file.images);
  }

  File m_file;
};

// Each in an application of its own, whose driver has kept no memory from another texture.
class GifViewOfOneImage : public GifViewBench {
 protected:
  GifViewOfOneImage() : GifViewBench({1, 4096}) {}
};
TEST_F(GifViewOfOneImage, Memory) { Report(); }

class GifViewOfFiftyImages : public GifViewBench {
 protected:
  GifViewOfFiftyImages() : GifViewBench({50, 512}) {}
};
TEST_F(GifViewOfFiftyImages, Memory) { Report(); }

}  // namespace
