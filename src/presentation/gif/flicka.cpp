/*
 * Parses a GIF, then composes its images one after another on a shared canvas and collects a
 * texture for each. The callback comes once, at the end, for success and failure alike.
 */
#include "presentation/gif/flicka.h"

#include "platform/base/log.h"
#include "presentation/gif/gif_composer.h"

using namespace Engine;

Routine Flicka::GetTextureListCoroutine(Bytes bytes, OnDecoded callback, FilterMode filterMode, WrapMode wrapMode,
                                        bool debugLog) {
  if (debugLog) Log::Info("SetGifData Start.");
  // Empties the parameter, which would otherwise hold the file's bytes for as long as the routine
  // lives.
  const std::optional<GifData> gif = GifData::Parse(std::exchange(bytes, {}));
  if (gif && debugLog) {
    Log::Info("{}", gif->Summary());
    Log::Info("SetGifData Finish.");
  }

  std::vector<GifTexture> frames;
  if (!gif || gif->images.empty()) {
    Log::Write(LogType::Error, gif ? "GIF texture decode error." : "GIF file data set error.");
    callback(frames, -1, 0, 0);
    co_return;
  }

  for (GifComposer composer(*gif); !composer.IsDone();) {
    composer.Decode();
    co_await NextFrame{};
    composer.PrepareCanvas();
    co_await NextFrame{};
    const auto texture = New<Texture>(composer.Draw());
    texture->filterMode = filterMode;
    texture->wrapMode = wrapMode;
    // The size before the push is the index of the image just drawn.
    frames.push_back({texture, gif->ControlOf(frames.size()).delaySeconds});
    co_await NextFrame{};
  }
  callback(frames, gif->LoopCount(), gif->width, gif->height);
}
