#pragma once

#include "platform/engine/audio/voice.h"
#include "platform/engine/scene/engine_object.h"

namespace Engine {

/// A decoded sound, from a ".wav", ".ogg" or ".mp3" file.
class AudioClip : public Asset {
  OBJECT(Asset, "Engine.AudioClip");

  explicit AudioClip(Samples samples)
      : m_length(static_cast<float>(samples.Seconds())), m_samples(std::move(samples)) {}

  /// In seconds.
  float Length() const { return m_length; }
  /// The samples move to the mixer at the first call.
  const std::shared_ptr<const SoundBuffer>& Buffer();

 private:
  void OnDestroy() override;

  float m_length;
  Samples m_samples;
  std::shared_ptr<const SoundBuffer> m_buffer;
};

}  // namespace Engine
