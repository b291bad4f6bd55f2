#pragma once

#include <string_view>

#include "platform/base/bytes.h"

/// A tone of 440 Hz at half the full level, as a file of the kind that `path` ends in: ".wav", ".ogg" or ".mp3".
Bytes ToneFile(std::string_view path, float seconds);

/// The highest level in what was mixed in the last frame.
float MixedPeak();
