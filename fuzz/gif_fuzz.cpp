#include "platform/base/log.h"
#include "presentation/gif/gif_composer.h"

// Canvases of every declared size are composed, as the view would compose them: the limits of a file are what keeps a
// run small.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Log::SetEnabled(false);
  const auto gif = Flicka::GifData::Parse({data, size});
  if (!gif) return 0;
  // Whatever a file declares, what it makes stays within the limit.
  if (gif->images.size() * gif->width * gif->height > Flicka::kMaxPixels) __builtin_trap();
  gif->Summary();
  for (Flicka::GifComposer composer(*gif); !composer.IsDone();) {
    composer.Decode();
    composer.PrepareCanvas();
    composer.Draw();
  }
  return 0;
}
