/*
 * Plays a clip through a `Voice` that exists from `Play` until the sound ends or is stopped. The
 * setters keep their values in the component, and `Tune` copies them to the voice if there is one,
 * so they carry over from one play to the next. `Update` lets the voice go once it has finished or
 * the clip is no longer alive.
 */
#include "platform/engine/audio/audio_source.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Add("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Add("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Add("loop", &AudioSource::Loops, &AudioSource::SetLoop);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip != m_clip) Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_volume = Clamp01(volume);
  Tune();
}

void AudioSource::SetPitch(float pitch) {
  m_pitch = pitch;
  Tune();
}

void AudioSource::SetLoop(bool loop) {
  m_loop = loop;
  Tune();
}

void AudioSource::Play() {
  // First, so that the old voice's line is free before a new one is asked for; a call that cannot
  // play still ends the previous sound.
  Stop();
  if (!IsActiveAndEnabled() || !IsAlive(m_clip)) return;
  m_voice.emplace();
  // Before queueing, because `Queue` starts the sound at once and it would begin with the wrong
  // volume or pitch.
  Tune();
  m_voice->Queue(m_clip->Buffer());
}

void AudioSource::Update() {
  if (!IsPlaying() || !IsAlive(m_clip)) Stop();
}

void AudioSource::Tune() {
  if (!m_voice) return;
  m_voice->SetVolume(m_volume);
  m_voice->SetPitch(m_pitch);
  m_voice->SetLoop(m_loop);
}

}  // namespace Engine
