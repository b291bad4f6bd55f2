/*
 * Opens the OpenAL device and context in which buffers and voices live, kept in one shared
 * `Output` that others watch through a weak pointer. Unless headless, the constructor tries the
 * sound card first. Failing that, it opens a loopback device and adds `MixFrame` to the present
 * phase, which renders as much sound as the frame's time calls for.
 */
#include "platform/engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"

namespace Engine {
namespace {

// In seconds. After a long stall a frame adds at most 2 * 44100 = 88200 sample frames, which
// bounds the mix.
constexpr float kLongestMix = 2;
// Head-related filtering would colour flat game sound whenever headphones are plugged in.
constexpr ALCint kCardFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// Must agree with `MixFrame`, which makes room for two floats per sample frame. The zero ends the
// list.
constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,  //
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,  //
                                    ALC_FREQUENCY,
                                    AudioDevice::kMixRate,
                                    0};

}  // namespace

struct AudioDevice::Output {
  /// Takes over `opened`, which may be null. There is no context when it cannot be used.
  Output(ALCdevice* opened, const ALCint* format)
      : device(opened), context(opened ? alcCreateContext(opened, format) : nullptr) {
    alcMakeContextCurrent(context);
  }
  ~Output() {
    // Another output's context may be current: in the constructor's fallback the new output is
    // built before the assignment destroys the old one.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    // Before the device, since OpenAL does not close a device that still has a context.
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context;
};

AudioDevice::AudioDevice() {
  if (!Application::Get().Options().headless) {
    m_output = std::make_shared<Output>(alcOpenDevice(nullptr), kCardFormat);
    if (m_output->context) return;
    Log::Info("There is no sound device: playing silently");
  }
  m_output = std::make_shared<Output>(alcLoopbackOpenDeviceSOFT(nullptr), kMemoryFormat);
  if (!m_output->context) Fail("the sound mixer cannot be started");
  Application::Get().AddToFrame(Phase::Present, [this] { MixFrame(); });
}

void AudioDevice::MixFrame() {
  m_owedFrames += std::clamp(Time::Get().unscaledDeltaTime, 0.f, kLongestMix) * kMixRate;
  const int frames = FloorToInt(m_owedFrames);
  // The fraction is carried over, so the sound keeps pace with the clock. A frame of 1/144 second
  // owes 306.25 sample frames: 306 are rendered and 0.25 stays for the next.
  m_owedFrames -= frames;
  m_mix.resize(frames * 2);
  if (frames > 0) alcRenderSamplesSOFT(m_output->device, m_mix.data(), frames);
}

}  // namespace Engine
