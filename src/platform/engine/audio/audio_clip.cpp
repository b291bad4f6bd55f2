/*
 * Registers the importer for sound files and passes a clip's samples to the mixer on demand.
 * Decoding happens in the importer's first step, and the maker only wraps the samples in an
 * `AudioClip`.
 */
#include "platform/engine/audio/audio_clip.h"

#include "platform/engine/assets/importer.h"

namespace Engine {
namespace {

const Importer kSounds({".wav", ".ogg", ".mp3"}, {&AudioClip::kType}, [](AssetFile file) -> Importer::Maker {
  return [samples = Samples::Decode(file.content)](const AssetResolver&) mutable -> Importer::Assets {
    return {New<AudioClip>(std::move(samples))};
  };
});

}  // namespace

const std::shared_ptr<const SoundBuffer>& AudioClip::Buffer() {
  if (!m_buffer) {
    m_buffer = std::make_shared<SoundBuffer>(m_samples);
    // The mixer has its own copy by now, so keeping these would hold the sound twice.
    m_samples = Samples();
  }
  return m_buffer;
}

void AudioClip::OnDestroy() {
  m_samples = Samples();
  // A voice that has queued the buffer shares it, and keeps it until it lets go.
  m_buffer.reset();
}

}  // namespace Engine
