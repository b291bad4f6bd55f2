#pragma once

#include <string>

/// What a leak would make grow: the process's resident memory, threads and open descriptors, and the engine's GPU
/// objects.
struct ProcessMeasures {
  /// Taken now.
  static ProcessMeasures Take();

  long residentKiB = 0;
  int threads = 0;
  int descriptors = 0;
  int gpuObjects = 0;

  /// All four, for a failure's message.
  std::string Describe() const;
};
