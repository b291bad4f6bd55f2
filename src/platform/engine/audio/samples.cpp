/*
 * Decodes a sound file held in memory into 16-bit samples with libsndfile. `Open` connects a
 * `Cursor` to the library's virtual file access, so that it reads the bytes as if from a disk.
 * `Samples::Decode` then pulls chunks until none are left, converts them, and fails if the sound
 * proves empty or cut off. Calls share nothing but the lock in `Open`.
 */
#include "platform/engine/audio/samples.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/base/failure.h"
#include "platform/base/numbers.h"

namespace Engine {
namespace {

/// About 25 minutes of stereo.
constexpr std::size_t kMaxValues = 128 << 20;
constexpr int kMaxRate = 192000;
constexpr sf_count_t kChunkFrames = 4096;

// `position` stays between 0 and the size, which `Read` relies on. The library keeps the cursor's
// address, so the cursor must neither move nor go away while the sound is open.
struct Cursor {
  static Cursor& Of(void* cursor) { return *static_cast<Cursor*>(cursor); }
  sf_count_t Size() const { return static_cast<sf_count_t>(file.size()); }

  sf_count_t Seek(sf_count_t offset, int whence) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : Size();
    // The offset is clamped before it is added, so the sum cannot overflow. At position 40 of 100
    // bytes, -50 becomes -40 and leads to 0, and 80 becomes 60 and leads to 100.
    return position = origin + std::clamp(offset, -origin, Size() - origin);
  }
  sf_count_t Read(void* to, sf_count_t count) {
    count = std::clamp<sf_count_t>(count, 0, Size() - position);
    std::copy_n(file.begin() + position, count, static_cast<std::uint8_t*>(to));
    position += count;
    return count;
  }

  ByteView file;
  sf_count_t position = 0;
};

std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> Open(Cursor& cursor, SF_INFO& info) {
  SF_VIRTUAL_IO access = {
      .get_filelen = [](void* self) { return Cursor::Of(self).Size(); },
      .seek = [](sf_count_t offset, int whence, void* self) { return Cursor::Of(self).Seek(offset, whence); },
      .read = [](void* to, sf_count_t count, void* self) { return Cursor::Of(self).Read(to, count); },
      .tell = [](void* self) { return Cursor::Of(self).position; },
  };
  // The library keeps the reason for a failed opening in a global.
  static std::mutex opening;
  // Held until the message is read below, or another thread's opening could replace it.
  const std::lock_guard lock(opening);
  SNDFILE* sound = sf_open_virtual(&access, SFM_READ, &info, &cursor);
  if (!sound) Fail("the sound cannot be read: {}", sf_strerror(nullptr));
  return {sound, sf_close};
}

/// The library quietly shortens such a file. A writer that could not seek leaves the length at its highest value.
bool IsCutOffWav(ByteView file) {
  std::uint32_t length = 0;
  if (file.size() >= 8 && AsText(file).starts_with("RIFF")) std::memcpy(&length, &file[4], sizeof length);
  // The header gives the number of bytes after its first 8. A whole file of 1044 bytes says 1036;
  // cut to 500 bytes it still says 1036, which is more than there are.
  return length > file.size() && length != UINT32_MAX;
}

}  // namespace

Samples Samples::Decode(ByteView file) {
  Cursor cursor{file};
  SF_INFO info{};
  // Declared after the cursor, so it is closed while the cursor still exists.
  const auto sound = Open(cursor, info);
  if (info.channels < 1 || info.channels > 2) Fail("a sound has 1 or 2 channels, not {}", info.channels);
  if (info.samplerate < 1 || info.samplerate > kMaxRate) Fail("a sound cannot have the rate {}", info.samplerate);

  // In chunks, since the header's length may lie; as floats, since the library's own conversion wraps loud peaks round.
  Samples samples{info.channels, info.samplerate};
  // Room for two channels, the most that the check above lets through.
  float chunk[kChunkFrames * 2];
  sf_count_t total = 0;
  for (sf_count_t frames; (frames = sf_readf_float(sound.get(), chunk, kChunkFrames)) > 0; total += frames) {
    // Checked before a chunk is added, so the result can pass the limit by one chunk, at most 8192
    // values.
    if (samples.values.size() > kMaxValues) Fail("the sound is too long");
    for (const float value : std::span(chunk, frames * info.channels)) {
      // A peak of 1.0 gives 32768, one more than 16 bits hold, and becomes 32767; -1.0 gives
      // -32768, which fits.
      samples.values.push_back(static_cast<std::int16_t>(std::clamp(ToInt(value * 32768.0), -32768, 32767)));
    }
  }
  // An MP3's frame count may be a guess, so reading fewer frames does not prove that the file was
  // cut.
  const bool lengthIsEstimate = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
  if (total == 0 || IsCutOffWav(file) || (total < info.frames && !lengthIsEstimate)) {
    Fail("the sound is empty or cut off");
  }
  return samples;
}

}  // namespace Engine
