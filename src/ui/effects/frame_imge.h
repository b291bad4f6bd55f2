#pragma once

#include "platform/engine/widgets/image.h"

namespace Zarn {

/// Plays a list of sprites on an image, like a flip book. No sprite is skipped, however long a frame takes.
class FrameImge : public Engine::Component {
  OBJECT(Component, "Zarn.FrameImge");

  static void Describe(Engine::Fields<FrameImge>& fields);

  void AddSprite(Ref<Engine::Sprite> sprite) { m_sprites.push_back(std::move(sprite)); }
  /// From now on the sprites added so far are played.
  void SetUp() { m_frameLength = m_sprites.size(); }

  void Play() { m_playing = true; }
  void Pause() { m_playing = false; }
  /// Goes back to the first sprite.
  void Stop();

  float fps = 30;
  bool playOnAwake = false;
  /// Stops with the last sprite showing.
  bool playOnce = false;
  /// When the component starts, the image on its own object takes this place.
  Handle<Engine::Image> img;

 private:
  void Start() override;
  void Update() override;

  void ShowCurrent();

  std::vector<Ref<Engine::Sprite>> m_sprites;
  std::size_t m_frameLength = 0;
  std::size_t m_index = 0;
  float m_time = 0;
  bool m_playing = false;
};

}  // namespace Zarn
