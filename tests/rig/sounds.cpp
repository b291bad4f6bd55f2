/*
 * Writes a computed sine through libsndfile into a temporary file and gives back its bytes, and
 * finds the loudest sample of the audio device's last mix.
 */
#include "rig/sounds.h"

#include <sndfile.h>

#include <numbers>

#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/scene/service.h"
#include "rig/temp_folder.h"

Bytes ToneFile(std::string_view path, float seconds) {
  // Any ending other than the two below gives WAV. The path itself is not opened.
  SF_INFO info{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  if (path.ends_with(".ogg")) info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (path.ends_with(".mp3")) info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  // Half a second makes 11025 samples.
  std::vector<double> tone(RoundToInt(seconds * info.samplerate));
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = std::sin(2 * std::numbers::pi * 440 * i / info.samplerate) / 2;

  const TempFolder folder;
  const std::string file = folder / "tone";
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  sf_write_double(sound, tone.data(), std::ssize(tone));
  // Closing writes out what is still buffered and completes the header, so the file must not be
  // read before.
  sf_close(sound);
  return Files::Read(file);
}

float MixedPeak() {
  // An empty mix gives 0, just as silence does.
  float peak = 0;
  for (const float value : Engine::Service<Engine::AudioDevice>().LastMix()) peak = std::max(peak, std::abs(value));
  return peak;
}
