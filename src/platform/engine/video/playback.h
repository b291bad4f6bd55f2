#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/audio/voice.h"
#include "platform/engine/video/video_source.h"

namespace Engine {

/// One pass through a video: a thread of its own decodes a little ahead, and the main thread takes what is due.
///
/// While there is sound its progress is the clock. Whenever decoding falls behind, clock and sound wait for it.
class Playback {
 public:
  /// Starts decoding. A failure only when the plug-in cannot be loaded.
  explicit Playback(const VideoSource& source);

  /// Lets a frame's time pass, and gives the picture that has come due in it, if any.
  std::optional<Bitmap> Advance(double seconds, float volume);
  /// Silences it until the next `Advance`.
  void Hold();

  double Time() const { return m_time; }
  /// Whether the thread has done its work, though some of that may be still to play.
  bool IsDecoded();
  bool IsOver();
  /// Why decoding stopped early; empty when it did not.
  std::string Error();

 private:
  template <class Content>
  struct Track {
    bool HasRoom(std::size_t limit) const { return !ended && ready.size() < limit; }
    bool IsBehind() const { return !ended && ready.empty(); }
    bool IsPlayed() const { return ended && ready.empty(); }
    void Add(std::optional<Timed<Content>> piece);
    Content Take();

    std::deque<Timed<Content>> ready;
    bool ended = false;
    /// The end of the piece taken last.
    double takenUntil = 0;
  };

  void Decode(std::stop_token stop, const VideoSource& source);
  void DecodeAll(std::stop_token stop, VideoDecoder& decoder);
  void QueueSound();
  double QueuedSound() const { return m_voice ? m_voice->QueuedSeconds() : 0; }

  decltype(&ZarnOpenVideo) m_openDecoder;
  double m_time = 0;
  bool m_running = false;
  std::optional<Voice> m_voice;

  std::mutex m_lock;
  std::condition_variable_any m_taken;
  Track<Bitmap> m_pictures;
  Track<Samples> m_sounds;
  std::string m_error;
  /// Last, so that it is joined first.
  std::jthread m_thread;
};

}  // namespace Engine
