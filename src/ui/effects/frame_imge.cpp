/*
 * Steps an image through its sprites by a timer. Update shows the current sprite before it moves
 * the index on, and it stands still until SetUp has set a length above 0.
 */
#include "ui/effects/frame_imge.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Zarn {

STORED_TYPE(FrameImge);

void FrameImge::Describe(Engine::Fields<FrameImge>& fields) {
  fields.Add("fps", &FrameImge::fps)
      .Add("playOnAwake", &FrameImge::playOnAwake)
      .Add("playOnce", &FrameImge::playOnce)
      .Add("img", &FrameImge::img)
      .Add("sprites", &FrameImge::m_sprites);
}

void FrameImge::Stop() {
  m_playing = false;
  m_index = 0;
  ShowCurrent();
}

void FrameImge::Start() {
  if (auto* own = GetSceneObject().GetComponent<Engine::Image>()) img = own;
  if (!playOnAwake) return;
  SetUp();
  Play();
}

void FrameImge::Update() {
  if (!m_playing) return;
  ShowCurrent();
  if (m_index >= m_frameLength) return;
  m_time += Engine::Time::Get().deltaTime;
  // At 30 fps a sprite lasts 1/30 s; at 0 fps the wait is endless.
  if (m_time < DivideOr(1, fps, INFINITY)) return;
  m_time = 0;
  m_index = (m_index + 1) % m_frameLength;
  // The index is back at 0 but no sprite is set, so the last one stays visible and a later Play
  // begins with the first.
  if (m_index == 0 && playOnce) m_playing = false;
}

void FrameImge::ShowCurrent() {
  if (img && m_index < m_sprites.size()) img->SetSprite(m_sprites[m_index]);
}

}  // namespace Zarn
