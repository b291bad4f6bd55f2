#pragma once

#include <functional>
#include <optional>

#include "platform/engine/audio/samples.h"
#include "platform/engine/render/bitmap.h"

// What the engine and its video plug-in have in common. The plug-in can call nothing of the host that is not inline.

namespace Engine {

/// The bytes of a video, wherever they lie.
struct VideoFile {
  std::uint64_t size = 0;
  /// Fills `buffer` from `position` on unless the file ends first, and tells how many bytes came.
  std::function<std::size_t(std::uint64_t position, std::span<std::uint8_t> buffer)> read;
};

/// A picture or a piece of sound, with its time in seconds from the start of the video. Times never go back.
template <class Content>
struct Timed {
  double start = 0;
  double end = 0;
  Content content;
};

/// One pass through a video, for one thread. Pictures and sound are read independently; bad content is a failure.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Each gives nothing once its track has ended. The sound is always stereo, and of one rate.
  virtual std::optional<Timed<Bitmap>> NextPicture() = 0;
  virtual std::optional<Timed<Samples>> NextSound() = 0;
};

/// The plug-in's entry. The caller owns the decoder, and keeps `file` for as long.
extern "C" VideoDecoder* ZarnOpenVideo(const VideoFile& file);

}  // namespace Engine
