/*
 * Steps an index through the frames on a timer and hands the current frame's sprite to the
 * renderer. Playing rewinds first; each update then adds scaled time, and once the frame's
 * duration has passed, the index advances by the rules of the mode.
 */
#include "presentation/tiled_map/animated_sprite.h"

#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Tamrel::Utils {

using enum SpriteAnimationMode;

STORED_TYPE(AnimatedSprite);

void SpriteFrame::Describe(Engine::Fields<SpriteFrame>& fields) {
  fields.Add("Sprite", &SpriteFrame::Sprite).Add("Duration", &SpriteFrame::Duration);
}

void AnimatedSprite::Describe(Engine::Fields<AnimatedSprite>& fields) {
  fields.Add("AnimationMode", &AnimatedSprite::AnimationMode)
      .Add("AnimationSpeedScale", &AnimatedSprite::AnimationSpeedScale)
      .Add("PlayAutomatically", &AnimatedSprite::PlayAutomatically)
      .Add("frames", &AnimatedSprite::m_frames)
      .Message("Play", &AnimatedSprite::Play)
      .Message("Stop", &AnimatedSprite::Stop)
      .Message("Pause", &AnimatedSprite::Pause)
      .Message("Resume", &AnimatedSprite::Resume);
}

void AnimatedSprite::OnEnable() {
  m_animating = false;
  if (PlayAutomatically) return Play();
  Rewind();
  if (RunsBackwards()) ShowFrame();
}

void AnimatedSprite::Play() {
  Rewind();
  ShowFrame();
  m_animating = true;
  Init(this);
}

void AnimatedSprite::Stop() {
  m_animating = false;
  End(this);
}

bool AnimatedSprite::RunsBackwards() const { return AnimationMode == BACKWARD || AnimationMode == REVERSE_LOOP; }

void AnimatedSprite::Rewind() {
  m_direction = 1;
  // With no frames the last index is -1; the index still starts at 0.
  m_index = RunsBackwards() ? std::max(LastIndex(), 0) : 0;
  m_loops = 0;
  m_timer = 0;
}

void AnimatedSprite::Update() {
  // With no frames, 0 is above the last index of -1, so Advance can count on at least one frame
  // for its clamp.
  if (!m_animating || m_index > LastIndex()) return;
  m_timer += Engine::Time::Get().deltaTime * AnimationSpeedScale;
  // At a speed scale of 2, a frame of 100 milliseconds is over after 0.05 seconds.
  if (m_timer < m_frames[m_index].Duration / 1000) return;
  m_timer = 0;
  Advance();
  ShowFrame();
}

// With three frames, PING_PONG runs 0, 1, 2, 1, 0 and counts a turn at 2 and at 0. LOOP steps from
// 2 to 3, which is clamped to 2 and then mirrored to 0; REVERSE_LOOP gets from 0 to 2 the same
// way. FORWARD and BACKWARD stop on their end frame without calling Complete.
void AnimatedSprite::Advance() {
  if (AnimationMode != PING_PONG) m_direction = RunsBackwards() ? -1 : 1;
  const int next = m_index + m_direction;
  m_index = std::clamp(next, 0, LastIndex());
  if (AnimationMode == PING_PONG) {
    if (m_index != (m_direction > 0 ? LastIndex() : 0)) return;
    m_direction = -m_direction;
  } else if (next == m_index) {
    return;
  } else if (AnimationMode == FORWARD || AnimationMode == BACKWARD) {
    return Stop();
  } else {
    m_index = LastIndex() - m_index;
  }
  Complete(this, ++m_loops);
}

void AnimatedSprite::ShowFrame() {
  auto* renderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
  if (renderer && m_index <= LastIndex()) renderer->sprite = m_frames[m_index].Sprite;
}

}  // namespace Tamrel::Utils
