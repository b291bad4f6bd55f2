#pragma once

#include <deque>

#include "platform/base/text.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/transform.h"

namespace Zarn {

/// The game's one place for playing sound: music on one source, and effects on a shared source or on an emitter.
///
/// Each play gives its source, or null when its kind is switched off or the clip is missing. Its volume is always that
/// of its kind: the argument has no effect.
class SoundManager : public Engine::Component {
  OBJECT(Engine::Component, "Zarn.SoundManager");

  static SoundManager& Instance();

  /// Each holds for later plays.
  static float MusicVolume();
  static float EffectVolume();
  static void SetMusicVolume(float volume);
  static void SetEffectVolume(float volume);

  /// On an object of its own under `emitter`, beside other effects. Unless it loops, that object is taken back for
  /// reuse when the clip is over.
  Engine::AudioSource* Play(const OptionalText& name, Engine::Transform* emitter, float volume = 1, float pitch = 1,
                            bool loop = false);
  /// Each cuts off what it played before.
  Engine::AudioSource* PlayEffectWithOnce(const std::string& name, float volume = 1, float pitch = 1,
                                          bool loop = false);
  Engine::AudioSource* PlayBackground(const std::string& name, float volume = 1, float pitch = 1, bool loop = true);
  void StopBackground();
  /// Applies the music volume to the tune that is playing.
  void RefreshBgVolume();

  /// Switching one off stops nothing.
  bool EnableBackgound = true;
  bool EnableEffect = true;
  Handle<Engine::AudioSource> m_bgAudioSource;
  Handle<Engine::AudioSource> m_effectAudioSource;

 private:
  Engine::AudioSource& SharedSource(Handle<Engine::AudioSource>& source, const char* objectName);
  Engine::SceneObject& TakeEffectObject();
  void TakeBack(Engine::SceneObject& effect);

  std::deque<Handle<Engine::SceneObject>> m_cache;
  std::int64_t m_effectPlayId = 0;
};

}  // namespace Zarn
