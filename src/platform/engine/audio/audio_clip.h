#pragma once

#include "platform/engine/audio/voice.h"
#include "platform/engine/scene/engine_object.h"

namespace Engine {

/// A decoded sound, from a ".wav", ".ogg" or ".mp3" file.
class AudioClip : public Asset {
  OBJECT(Asset, "Engine.AudioClip");

  explicit AudioClip(Samples samples)
      : m_length(static_cast<float>(samples.Seconds())),
        m_bytes(samples.values.size() * sizeof(samples.values[0])),
        m_samples(std::move(samples)) {}

  /// In seconds.
  float Length() const { return m_length; }
  /// The samples move to the mixer at the first call.
  const std::shared_ptr<const SoundBuffer>& Buffer();
  /// Its samples, here or in the mixer's buffer.
  std::size_t HeldBytes() const override { return m_bytes; }

 private:
  void OnDestroy() override;

  float m_length;
  std::size_t m_bytes;
  Samples m_samples;
  std::shared_ptr<const SoundBuffer> m_buffer;
};

}  // namespace Engine
