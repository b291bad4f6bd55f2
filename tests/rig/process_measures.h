#pragma once

#include <string>

/// What a leak would make grow: the process's resident memory, threads and open descriptors, and the host's live
/// objects and the engine's GPU objects.
struct ProcessMeasures {
  /// Taken now.
  static ProcessMeasures Take();
  /// The most memory that was resident at once since the process began, or since `ForgetPeak`.
  static long PeakResidentKiB();
  static void ForgetPeak();
  /// What the allocator has handed out and not yet been given back, from every thread; under a sanitizer, its own.
  static std::size_t AllocatedBytes();

  /// Under a sanitizer, freed memory is held back for a while, so then the resident size tells nothing of leaks.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  static constexpr bool kResidentShowsLeaks = false;
#else
  static constexpr bool kResidentShowsLeaks = true;
#endif

  long residentKiB = 0;
  int threads = 0;
  int descriptors = 0;
  int gpuObjects = 0;
  long objects = 0;

  /// All five, for a failure's message.
  std::string Describe() const;
};
