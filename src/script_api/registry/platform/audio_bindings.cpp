/*
 * Exposes clips and audio sources to scripts. Clip, volume, pitch and loop are assigned through
 * setters, so AudioSource code runs on each change, while a clip's length and isPlaying are
 * registered with a getter alone.
 */
#include "platform/engine/audio/audio_source.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

void PlatformBindings::BindAudio(State& state) {
  state.Class<AudioClip>().Variable<&AudioClip::Length>("length");
  state.Class<AudioSource>()
      .Method<&AudioSource::Play>("Play")
      .Method<&AudioSource::Stop>("Stop")
      .Variable<&AudioSource::Clip, &AudioSource::SetClip>("clip")
      .Variable<&AudioSource::Volume, &AudioSource::SetVolume>("volume")
      .Variable<&AudioSource::Pitch, &AudioSource::SetPitch>("pitch")
      .Variable<&AudioSource::Loops, &AudioSource::SetLoop>("loop")
      .Variable<&AudioSource::IsPlaying>("isPlaying");
}
