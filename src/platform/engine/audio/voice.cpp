/*
 * Ties OpenAL buffers and sources to owning objects. A `SoundBuffer` copies samples into the
 * mixer; a `Voice` queues such buffers on one source, shares ownership of them while they are
 * queued, and drops the played ones at the next `Queue`. Both get the device's lifetime first,
 * which makes the device exist before OpenAL is called, and check it later because a closed output
 * has already freed their ids.
 */
#include "platform/engine/audio/voice.h"

#include <AL/alext.h>

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/scene/service.h"

namespace Engine {

SoundBuffer::SoundBuffer(const Samples& samples)
    : m_device(Service<AudioDevice>().Lifetime()), m_seconds(samples.Seconds()) {
  alGenBuffers(1, &m_id);
  alBufferData(m_id, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(std::span(samples.values).size_bytes()), samples.rate);
}

SoundBuffer::~SoundBuffer() {
  if (!m_device.expired()) alDeleteBuffers(1, &m_id);
}

Voice::Voice() : m_device(Service<AudioDevice>().Lifetime()) {
  // When the mixer has no source left, the id stays 0, which `IsUsable` takes for a silent voice.
  alGenSources(1, &m_id);
  if (IsUsable()) alSourcei(m_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  // The source goes before `m_queue` releases its buffers, since OpenAL refuses to delete a buffer
  // that a source still uses.
  if (IsUsable()) alDeleteSources(1, &m_id);
}

void Voice::Queue(std::shared_ptr<const SoundBuffer> buffer) {
  if (!IsUsable()) return;
  // OpenAL gives played buffers back in queue order, so the front of `m_queue` is the one just
  // removed.
  for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0 && !m_queue.empty(); --played) {
    ALuint id;
    alSourceUnqueueBuffers(m_id, 1, &id);
    m_queue.pop_front();
  }
  // A stopped line counts whatever it is given as played.
  if (m_queue.empty()) alSourceRewind(m_id);
  // Clears any older error, so that the check below speaks of this buffer alone.
  alGetError();
  alSourceQueueBuffers(m_id, 1, &buffer->m_id);
  // A refused buffer, such as one of another format, is not recorded: `m_queue` must mirror the
  // source's own queue.
  if (alGetError() != AL_NO_ERROR) return;
  m_queue.push_back(std::move(buffer));
  if (!m_paused && !IsPlaying()) alSourcePlay(m_id);
}

double Voice::QueuedSeconds() const {
  if (!IsUsable()) return 0;
  ALfloat played = 0;
  // Read before the state. The other way round, a line that ended in between would report offset 0
  // and count as wholly unplayed.
  alGetSourcef(m_id, AL_SEC_OFFSET, &played);
  if (Ask(AL_SOURCE_STATE) == AL_STOPPED) return 0;
  double seconds = 0;
  for (const auto& buffer : m_queue) seconds += buffer->m_seconds;
  // The offset runs from the start of the queue, played buffers included: two buffers of 0.5
  // seconds at offset 0.7 leave 0.3.
  return seconds - played;
}

bool Voice::IsPlaying() const { return Ask(AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::SetPaused(bool paused) {
  m_paused = paused;
  if (!IsUsable()) return;
  if (paused) return alSourcePause(m_id);
  // Without the check for remaining sound, a line that had run out would play its old queue again
  // from the start.
  if (!IsPlaying() && QueuedSeconds() > 0) alSourcePlay(m_id);
}

void Voice::SetVolume(float volume) {
  if (IsUsable()) alSourcef(m_id, AL_GAIN, Clamp01(volume));
}

void Voice::SetPitch(float pitch) {
  // `std::clamp` would let a NaN through, so it becomes normal speed; zero and negative pitches
  // become 0.01.
  if (IsUsable()) alSourcef(m_id, AL_PITCH, std::isnan(pitch) ? 1 : std::clamp(pitch, kLowestPitch, 10.f));
}

void Voice::SetLoop(bool loop) {
  if (IsUsable()) alSourcei(m_id, AL_LOOPING, loop);
}

int Voice::Ask(int property) const {
  // An unusable voice answers 0, which is no source state, so it counts as not playing.
  ALint value = 0;
  if (IsUsable()) alGetSourcei(m_id, property, &value);
  return value;
}

}  // namespace Engine
