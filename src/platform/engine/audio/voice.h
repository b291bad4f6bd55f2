#pragma once

#include <deque>
#include <memory>

#include "platform/engine/audio/samples.h"

namespace Engine {

/// Samples that have been handed to the mixer.
class SoundBuffer {
 public:
  explicit SoundBuffer(const Samples& samples);
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer();

 private:
  friend class Voice;

  std::weak_ptr<const void> m_device;
  unsigned m_id = 0;
  double m_seconds;
};

/// One line of the mixer, which plays its queue of buffers without a gap: a whole clip, or a stream piece by piece.
/// When the mixer has no line left, the voice stays silent. Main thread only.
///
///     while (voice.QueuedSeconds() < 0.25) voice.Queue(std::make_shared<SoundBuffer>(NextSamples()));
class Voice {
 public:
  static constexpr float kLowestPitch = 0.01f;

  Voice();
  Voice(const Voice&) = delete;
  ~Voice();

  /// Plays the buffer after those before it, which must have the same rate and channels; at once when they ran out.
  void Queue(std::shared_ptr<const SoundBuffer> buffer);
  /// How much is still to be played.
  double QueuedSeconds() const;
  bool IsPlaying() const;
  void SetPaused(bool paused);

  /// From 0 to 1.
  void SetVolume(float volume);
  /// The speed, from 0.01 to 10.
  void SetPitch(float pitch);
  void SetLoop(bool loop);

 private:
  bool IsUsable() const { return m_id != 0 && !m_device.expired(); }
  int Ask(int property) const;

  std::weak_ptr<const void> m_device;
  std::deque<std::shared_ptr<const SoundBuffer>> m_queue;
  unsigned m_id = 0;
  bool m_paused = false;
};

}  // namespace Engine
