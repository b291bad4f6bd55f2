#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// The service that owns the sound output. It is made when the first sound plays, so a silent game never pays for it.
///
/// Headless, or without a sound card, it mixes into memory by the frame's time instead. Nothing is heard, yet sounds
/// take their time and end as they would otherwise.
class AudioDevice {
 public:
  static constexpr int kMixRate = 44100;

  AudioDevice();

  /// What was mixed into memory in the last frame, left and right in turn. Empty when there is a sound card.
  std::span<const float> LastMix() const { return m_mix; }
  /// Expires when the output is closed, which frees every voice and buffer by itself.
  std::weak_ptr<const void> Lifetime() const { return m_output; }

 private:
  struct Output;

  void MixFrame();

  std::shared_ptr<Output> m_output;
  std::vector<float> m_mix;
  double m_owedFrames = 0;
};

}  // namespace Engine
