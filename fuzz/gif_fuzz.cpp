#include "platform/base/log.h"
#include "presentation/gif/gif_composer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Log::SetEnabled(false);
  const auto gif = Flicka::GifData::Parse({data, size});
  // Filling large canvases would take all the time and reach no other code.
  if (!gif || gif->images.size() * gif->width * gif->height > 1 << 18) return 0;
  gif->Summary();
  for (Flicka::GifComposer composer(*gif); !composer.IsDone();) {
    composer.Decode();
    composer.PrepareCanvas();
    composer.Draw();
  }
  return 0;
}
