/*
 * Plays sounds in three ways: effects on objects of their own under an emitter, effects on one
 * shared source, and background music on another. `Play` borrows an object from `m_cache`, and for
 * a sound that does not loop a timer hands it back through `TakeBack`. The shared sources are made
 * at first use and kept. Volumes live in a service outside the manager, and a sound takes its
 * volume when it starts.
 */
#include "presentation/sound/sound_manager.h"

#include "content/assets_utils.h"
#include "core/singleton.h"
#include "core/timer.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Zarn {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::SceneObject;
using Engine::Service;

// Kept apart from the manager, so that the static getters and setters work without creating one.
// Music that is already playing takes a new value with `RefreshBgVolume`.
struct Volumes {
  float music = 1;
  float effects = 1;
};

// Without a clip the source is left untouched, so whatever it was playing goes on. The settings
// are made before `Play`, so that the sound starts with them.
AudioSource* Sound(AudioSource& source, const Ref<AudioClip>& clip, float volume, float pitch, bool loop) {
  if (!clip) return nullptr;
  source.SetClip(clip);
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(loop);
  source.Play();
  return &source;
}

}  // namespace

STORED_TYPE(SoundManager);

SoundManager& SoundManager::Instance() { return Singleton<SoundManager>::Instance("SoundManager"); }

float SoundManager::MusicVolume() { return Service<Volumes>().music; }
float SoundManager::EffectVolume() { return Service<Volumes>().effects; }
void SoundManager::SetMusicVolume(float volume) { Service<Volumes>().music = volume; }
void SoundManager::SetEffectVolume(float volume) { Service<Volumes>().effects = volume; }

AudioSource* SoundManager::Play(const OptionalText& name, Engine::Transform* emitter, float, float pitch, bool loop) {
  if (!EnableEffect || !name || name->empty()) return nullptr;
  const Ref<AudioClip> clip = AssetsUtils::LoadAudioClip(*name);
  // Checked before an object is taken, so that a missing clip uses up none from the cache and
  // needs no emitter.
  if (!clip) return nullptr;

  SceneObject& parent = Require(emitter).GetSceneObject();
  SceneObject& effect = TakeEffectObject();
  effect.SetName(fmt::format("Effect: {}_{}", clip->Name(), m_effectPlayId++));
  effect.SetActive(true);
  effect.SetParent(&parent);
  effect.GetTransform().SetLocalPosition(Vector3(0));
  AudioSource* source = Sound(effect.GetOrAddComponent<AudioSource>(), clip, EffectVolume(), pitch, loop);
  // A looping sound has no end to wait for, so no timer is set and its object is not taken back
  // here. For the others, a raised pitch does not shorten the wait: a clip of 2 seconds at pitch 2
  // is held for the full 2 seconds.
  if (loop) return source;

  // A lowered pitch stretches the clip, whose tail must not be cut off.
  const float length = clip->Length() / (pitch < 1 ? std::max(pitch, Engine::Voice::kLowestPitch) : 1);
  // Captures handles, because the manager or the object may be destroyed before the timer fires.
  // Then nothing is taken back.
  const auto takeBack = [manager = Handle(this), object = Handle(&effect)] {
    if (manager && object) manager->TakeBack(*object);
  };
  // The timer may yet be charged with this frame's time, which passed before the sound began.
  New<Timer>(takeBack, length + Engine::Time::Get().unscaledDeltaTime, 1, true)->Start();
  return source;
}

AudioSource* SoundManager::PlayEffectWithOnce(const std::string& name, float, float pitch, bool loop) {
  if (!EnableEffect) return nullptr;
  // All effects played this way share one source, so a new one replaces the clip of the last.
  AudioSource& source = SharedSource(m_effectAudioSource, "EffectAudio");
  return Sound(source, AssetsUtils::LoadAudioClip(name), EffectVolume(), pitch, loop);
}

AudioSource* SoundManager::PlayBackground(const std::string& name, float, float pitch, bool loop) {
  if (!EnableBackgound) return nullptr;
  AudioSource& source = SharedSource(m_bgAudioSource, "BgAudio");
  return Sound(source, AssetsUtils::LoadAudioClip(name), MusicVolume(), pitch, loop);
}

void SoundManager::StopBackground() {
  if (m_bgAudioSource) m_bgAudioSource->Stop();
}

void SoundManager::RefreshBgVolume() {
  if (m_bgAudioSource) m_bgAudioSource->SetVolume(MusicVolume());
}

AudioSource& SoundManager::SharedSource(Handle<AudioSource>& source, const char* objectName) {
  // Fills the caller's handle, so the next call finds the same source. If that was destroyed
  // meanwhile, a new one is made.
  if (!source) source = &SceneObject::Create(objectName, &GetSceneObject()).AddComponent<AudioSource>();
  return *source;
}

SceneObject& SoundManager::TakeEffectObject() {
  // A script may have destroyed an idle one.
  std::erase_if(m_cache, [](const Handle<SceneObject>& idle) { return !idle; });
  if (m_cache.empty()) return SceneObject::Create("Effect");
  // Taken from the front while returned ones join at the back, so the object that has been idle
  // longest is used first.
  SceneObject& oldest = *m_cache.front();
  m_cache.pop_front();
  return oldest;
}

void SoundManager::TakeBack(SceneObject& effect) {
  m_cache.emplace_back(&effect);
  // Moved from the emitter to the manager, so that an idle object no longer depends on the
  // emitter's life.
  effect.SetParent(&GetSceneObject());
  effect.SetActive(false);
}

}  // namespace Zarn
