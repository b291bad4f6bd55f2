#pragma once

#include "platform/base/callback.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/routine.h"

/// The decoder of animated GIF files.
namespace Flicka {

/// One frame of an animation: a picture of the whole canvas, and for how long it shows.
struct GifTexture {
  Ref<Engine::Texture> texture;
  float delaySeconds = 0;
};

/// A loop count of 0 means endless.
using OnDecoded = Callback<void(std::vector<GifTexture> frames, int loopCount, int width, int height)>;

/// Takes three frames for each image, so that a long animation stalls none. A faulty file is logged, and the callback
/// then receives no frames, -1, 0 and 0.
Engine::Routine GetTextureListCoroutine(Bytes bytes, OnDecoded callback, Engine::FilterMode filterMode,
                                        Engine::WrapMode wrapMode, bool debugLog);

}  // namespace Flicka
