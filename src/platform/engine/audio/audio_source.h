#pragma once

#include <optional>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, equally loud wherever its object stands and whatever the time scale.
/// It stops when it is switched off, and when its clip is replaced or unloaded.
class AudioSource : public Component {
  OBJECT(Component, "Engine.AudioSource");

  static void Describe(Fields<AudioSource>& fields);

  const Ref<AudioClip>& Clip() const { return m_clip; }
  void SetClip(Ref<AudioClip> clip);

  /// These three apply to what is playing too.
  float Volume() const { return m_volume; }
  float Pitch() const { return m_pitch; }
  bool Loops() const { return m_loop; }
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoop(bool loop);

  /// From the beginning. Nothing plays without a clip, or while the source is switched off.
  void Play();
  void Stop() { m_voice.reset(); }
  bool IsPlaying() const { return m_voice && m_voice->IsPlaying(); }

 private:
  void OnDisable() override { Stop(); }
  void Update() override;
  void Tune();

  Ref<AudioClip> m_clip;
  /// Held only while playing, because the mixer has few.
  std::optional<Voice> m_voice;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
};

}  // namespace Engine
