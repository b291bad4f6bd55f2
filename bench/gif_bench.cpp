#include "bench.h"
#include "presentation/gif/gif_composer.h"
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

}  // namespace
