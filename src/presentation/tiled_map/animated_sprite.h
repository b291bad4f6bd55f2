#pragma once

#include "platform/base/callback.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/component.h"

namespace Tamrel::Utils {

enum class SpriteAnimationMode { FORWARD, BACKWARD, PING_PONG, LOOP, REVERSE_LOOP };
ENUM_NAMES(SpriteAnimationMode, "Tamrel.Utils.SpriteAnimationMode", FORWARD, BACKWARD, PING_PONG, LOOP, REVERSE_LOOP);

struct SpriteFrame {
  static void Describe(Engine::Fields<SpriteFrame>& fields);

  Ref<Engine::Sprite> Sprite;
  /// In milliseconds.
  float Duration = 0;
};

/// Shows frames one after another through the sprite renderer beside it. Its four controls are messages too.
class AnimatedSprite : public Engine::Component {
  OBJECT(Component, "Tamrel.Utils.AnimatedSprite");

  static void Describe(Engine::Fields<AnimatedSprite>& fields);

  void AddSpriteFrame(Ref<Engine::Sprite> sprite, float duration) { m_frames.push_back({std::move(sprite), duration}); }

  /// From the frame that the mode begins with.
  void Play();
  void Stop();
  void Pause() { m_animating = false; }
  void Resume() { m_animating = true; }

  SpriteAnimationMode AnimationMode = SpriteAnimationMode::FORWARD;
  float AnimationSpeedScale = 1;
  /// Whenever it is enabled.
  bool PlayAutomatically = false;

  Callback<void(AnimatedSprite*)> Init;
  Callback<void(AnimatedSprite*)> End;
  /// At each wrap or turn, with their number so far.
  Callback<void(AnimatedSprite*, int)> Complete;

 private:
  void OnEnable() override;
  void Update() override;

  bool RunsBackwards() const;
  void Rewind();
  void Advance();
  void ShowFrame();
  int LastIndex() const { return static_cast<int>(m_frames.size()) - 1; }

  std::vector<SpriteFrame> m_frames;
  bool m_animating = false;
  int m_index = 0;
  int m_direction = 1;
  int m_loops = 0;
  float m_timer = 0;
};

}  // namespace Tamrel::Utils
