/*
 * Plays a video by decoding on its own thread into two short queues, one of pictures and one of
 * sounds, which `Advance` empties as time passes. `m_lock` guards the queues and the error, and
 * `m_taken` wakes the decoder when there may be room again. While sound is queued in the voice it
 * sets the clock; otherwise the caller's elapsed seconds do.
 */
#include "platform/engine/video/playback.h"

#include "platform/base/failure.h"
#include "platform/base/shared_library.h"

namespace Engine {
namespace {

constexpr std::size_t kPicturesAhead = 4;
constexpr std::size_t kSoundsAhead = 32;
/// The seconds of sound that the mixer is given in advance.
constexpr double kSoundLead = 0.25;
/// A longer break between two pieces of sound is meant as silence.
constexpr double kSoundBreak = 0.05;

constinit SharedLibrary plugin("zarn-video");

}  // namespace

// An empty piece is how the decoder reports the end of a track.
template <class Content>
void Playback::Track<Content>::Add(std::optional<Timed<Content>> piece) {
  if (piece) ready.push_back(std::move(*piece));
  ended = !piece;
}

// The queue must not be empty. `takenUntil` keeps the end of the piece, on which the clock and the
// search for gaps rely.
template <class Content>
Content Playback::Track<Content>::Take() {
  Timed<Content> piece = std::move(ready.front());
  ready.pop_front();
  takenUntil = piece.end;
  return std::move(piece.content);
}

Playback::Playback(const VideoSource& source) {
  // Here and not on the thread, so that the caller learns what is missing.
  m_openDecoder = reinterpret_cast<decltype(m_openDecoder)>(plugin.Find("ZarnOpenVideo"));
  // The source is captured by value, so the thread does not depend on the caller's object.
  m_thread = std::jthread([this, source](std::stop_token stop) { Decode(stop, source); });
}

void Playback::Decode(std::stop_token stop, const VideoSource& source) {
  try {
    const VideoFile file = source.open();
    // Stopping must not wait for the decoder's search through a large, damaged file.
    const VideoFile stoppable{file.size, [&](std::uint64_t position, std::span<std::uint8_t> buffer) {
                                return stop.stop_requested() ? 0 : file.read(position, buffer);
                              }};
    const std::unique_ptr<VideoDecoder> decoder(m_openDecoder(stoppable));
    DecodeAll(stop, *decoder);
  } catch (const std::exception& failure) {
    const std::scoped_lock lock(m_lock);
    m_error = fmt::format("cannot play the video {}: {}", source.name, failure.what());
    // Marks both tracks as ended, so `IsDecoded` also becomes true after a failure.
    m_pictures.ended = m_sounds.ended = true;
  }
}

void Playback::DecodeAll(std::stop_token stop, VideoDecoder& decoder) {
  std::unique_lock lock(m_lock);
  const auto add = [&](auto& track, auto next) {
    // Decoding runs without the lock, so `Advance` need not wait for a slow picture.
    lock.unlock();
    auto piece = (decoder.*next)();
    lock.lock();
    track.Add(std::move(piece));
  };
  while (!m_pictures.ended || !m_sounds.ended) {
    m_taken.wait(lock, stop, [this] { return m_sounds.HasRoom(kSoundsAhead) || m_pictures.HasRoom(kPicturesAhead); });
    if (stop.stop_requested()) return;
    // Sound goes first; pictures get their turn when its queue takes no more.
    if (m_sounds.HasRoom(kSoundsAhead)) {
      add(m_sounds, &VideoDecoder::NextSound);
    } else {
      add(m_pictures, &VideoDecoder::NextPicture);
    }
  }
}

std::optional<Bitmap> Playback::Advance(double seconds, float volume) {
  const std::scoped_lock lock(m_lock);
  if (m_running) {
    const double queued = QueuedSound();
    // With sound taken up to 2.0 seconds and 0.2 still queued, the listener is at 1.8. The maximum
    // keeps the clock from running backwards.
    m_time = queued > 0 ? std::max(m_time, m_sounds.takenUntil - queued) : m_time + seconds;
  }

  std::optional<Bitmap> picture;
  while (!m_pictures.ready.empty() && m_pictures.ready.front().start <= m_time) picture = m_pictures.Take();
  // Decided anew on each call: a track that is behind halts playback once what was taken from it
  // has run out, and the clock then stands still on the next call.
  m_running =
      !(m_pictures.IsBehind() && m_pictures.takenUntil <= m_time) && !(m_sounds.IsBehind() && QueuedSound() <= 0);
  if (m_running) QueueSound();
  if (m_voice) {
    m_voice->SetVolume(volume);
    m_voice->SetPaused(!m_running);
  }
  m_taken.notify_one();
  return picture;
}

void Playback::QueueSound() {
  while (!m_sounds.ready.empty()) {
    const double start = m_sounds.ready.front().start;
    const bool follows = start < m_sounds.takenUntil + kSoundBreak;
    // At time 1.0, a piece starting at 1.2 is queued early if it continues the sound. After a gap
    // it waits until 1.2, so that the silence is kept.
    if (start > m_time + (follows ? kSoundLead : 0)) return;
    // Paused, so that nothing is heard before it has its volume.
    if (!m_voice) m_voice.emplace().SetPaused(true);
    m_voice->Queue(std::make_shared<SoundBuffer>(m_sounds.Take()));
  }
}

// Lasts until the next `Advance`, which skips the clock step once and then decides again whether
// to run.
void Playback::Hold() {
  m_running = false;
  if (m_voice) m_voice->SetPaused(true);
}

bool Playback::IsDecoded() {
  const std::scoped_lock lock(m_lock);
  return m_pictures.ended && m_sounds.ended;
}

bool Playback::IsOver() {
  const std::scoped_lock lock(m_lock);
  // The last picture must have stood for its full time and the queued sound must have run out.
  return m_pictures.IsPlayed() && m_sounds.IsPlayed() && m_time >= m_pictures.takenUntil && QueuedSound() <= 0;
}

std::string Playback::Error() {
  const std::scoped_lock lock(m_lock);
  return m_error;
}

}  // namespace Engine
