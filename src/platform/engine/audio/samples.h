#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/bytes.h"

namespace Engine {

/// Sound as 16-bit numbers; with two channels, left and right in turn.
struct Samples {
  /// From a WAV, Ogg or MP3 file, on any thread. A failure when it is corrupt, absurdly long or more than stereo.
  static Samples Decode(ByteView file);

  double Seconds() const { return static_cast<double>(values.size()) / channels / rate; }

  int channels = 1;
  int rate = 44100;
  std::vector<std::int16_t> values;
};

}  // namespace Engine
