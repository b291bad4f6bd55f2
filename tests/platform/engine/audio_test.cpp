/*
 * Plays generated tones and judges them by the mixed output: pitch by counting swings, loudness by
 * the peak. Time moves only with the steps, and counting takes a step of its own, so each
 * measurement also uses up a tenth of a second of the sound. The tones swing 44 times in that
 * span, which is 440 Hz.
 */
#include "platform/engine/assets/importer.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/service.h"
#include "rig/engine_test.h"
#include "rig/sounds.h"

using namespace Engine;
using testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  static Ref<AudioClip> Import(const std::string& path, Bytes content) {
    return As<AudioClip>(Importer::Of(path).Decode({"tone", std::move(content)})({}).front().Get());
  }

  /// How often the left channel swings in the next tenth of a second.
  int Swings() {
    Step(1, 0.1f);
    const auto mix = Service<AudioDevice>().LastMix();
    int swings = 0;
    // Samples alternate between left and right, so steps of 2 stay on the left. A swing is an
    // upward pass through 0.01, and ripples below that do not count. One that falls between two
    // mixes is missed, which the tests' tolerance of 1 absorbs.
    for (std::size_t i = 2; i < mix.size(); i += 2) swings += mix[i - 2] < 0.01f && mix[i] >= 0.01f;
    return swings;
  }

  AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, EveryFormatPlaysOnceAtItsPitch) {
  for (const char* path : {"tone.wav", "tone.ogg", "tone.mp3"}) {
    source.SetClip(Import(path, ToneFile(path, 0.5f)));
    // The tolerance leaves room for formats that pad the sound to whole blocks.
    EXPECT_NEAR(source.Clip()->Length(), 0.5f, 0.06f) << path;
    source.Play();
    Step(1, 0.1f);
    EXPECT_NEAR(Swings(), 44, 1) << path;
    // With the two steps before, this makes 0.7 seconds, past the end of even the longest clip
    // allowed above.
    Step(5, 0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Swings(), 0);
  }
}

TEST_F(AudioTest, VolumePitchAndLoopApplyUntilTheClipIsUnloaded) {
  source.SetClip(Import("tone.wav", ToneFile("tone.wav", 0.1f)));
  // Setting a clip does not create the audio device yet.
  EXPECT_FALSE(FindService<AudioDevice>());
  source.SetLoop(true);
  source.Play();
  Step(5, 0.1f);
  const float full = MixedPeak();
  source.SetVolume(0.25f);
  source.SetPitch(2);
  Step(1, 0.1f);
  EXPECT_NEAR(Swings(), 88, 1);
  EXPECT_NEAR(MixedPeak() / full, 0.25f, 0.01f);

  // The source is still looping here, and it has to fall silent with its clip.
  DestroyImmediate(source.Clip().Get());
  Step(1, 0.1f);
  EXPECT_EQ(Swings(), 0);
}

TEST_F(AudioTest, AStreamPausesAndGoesOnAfterRunningDry) {
  const Samples piece = Samples::Decode(ToneFile("tone.wav", 0.1f));
  Voice voice;
  // The second round begins with a voice that has run dry, and must give the same numbers.
  for (int round = 0; round < 2; ++round) {
    voice.SetPaused(true);
    for (int i = 0; i < 3; ++i) voice.Queue(std::make_shared<SoundBuffer>(piece));
    EXPECT_EQ(Swings(), 0);
    voice.SetPaused(false);
    EXPECT_NEAR(Swings(), 44, 1);
    // Of the three pieces of 0.1 seconds one has been played; the paused step used up nothing.
    EXPECT_NEAR(voice.QueuedSeconds(), 0.2, 0.001);
    Step(4, 0.1f);
    EXPECT_EQ(voice.QueuedSeconds(), 0);
  }
}

TEST_F(AudioTest, CorruptAndCutOffFilesAreRefused) {
  EXPECT_THAT(FailureOf([] { Samples::Decode(AsBytes("this is no sound at all")); }), HasSubstr("cannot be read"));
  EXPECT_THAT(FailureOf([] { Samples::Decode({}); }), HasSubstr("cannot be read"));
  for (const char* path : {"tone.wav", "tone.ogg"}) {
    const Bytes file = ToneFile(path, 8);
    // Four fifths of the file keep its beginning whole, so it can be opened and the loss shows
    // only at the end.
    EXPECT_THAT(FailureOf([&] { Samples::Decode(std::span(file).first(file.size() * 4 / 5)); }), HasSubstr("cut off"))
        << path;
  }
}
