/*
 * Exposes the sound manager to scripts, with adapters that fill in volume, pitch and looping
 * before the call reaches it. The two volumes are static and are written through their setters,
 * while Instance is bound with a getter alone.
 */
#include "presentation/sound/sound_manager.h"
#include "script_api/registry/wraps.h"

using Zarn::SoundManager;

namespace {

// Unlike the calls below, this one takes an emitter and allows the name to be absent; both are
// handed on as they come.
Engine::AudioSource* Play(SoundManager& self, const OptionalText& name, Engine::Transform* emitter, Opt<float> volume,
                          Opt<float> pitch, Opt<bool> loop) {
  return self.Play(name, emitter, volume.value_or(1), pitch.value_or(1), loop.value_or(false));
}

// Serves the effect and background calls, which differ in their looping default. PlayBackground
// with just a name passes volume 1, pitch 1 and loop true; PlayEffectWithOnce passes false for
// loop unless the script asks for it.
template <auto Operation, bool LoopsByDefault>
Engine::AudioSource* PlayShared(SoundManager& self, const std::string& name, Opt<float> volume, Opt<float> pitch,
                                Opt<bool> loop) {
  return (self.*Operation)(name, volume.value_or(1), pitch.value_or(1), loop.value_or(LoopsByDefault));
}

}  // namespace

void Zarn_SoundManagerWrap::Register(State& state) {
  state.Class<SoundManager>()
      .Method<&Play>("Play")
      .Method<&PlayShared<&SoundManager::PlayEffectWithOnce, false>>("PlayEffectWithOnce")
      .Method<&PlayShared<&SoundManager::PlayBackground, true>>("PlayBackground")
      .Method<&SoundManager::StopBackground>("StopBackground")
      .Method<&SoundManager::RefreshBgVolume>("RefreshBgVolume")
      .Variable<&SoundManager::m_bgAudioSource>("m_bgAudioSource")
      .Variable<&SoundManager::m_effectAudioSource>("m_effectAudioSource")
      .Variable<&SoundManager::EnableBackgound>("EnableBackgound")
      .Variable<&SoundManager::EnableEffect>("EnableEffect")
      .StaticVariable<&SoundManager::MusicVolume, &SoundManager::SetMusicVolume>("MusicVolume")
      .StaticVariable<&SoundManager::EffectVolume, &SoundManager::SetEffectVolume>("EffectVolume")
      .StaticVariable<&SoundManager::Instance>("Instance");
}
