/*
 * Plays a short tone through the sound manager from Lua and checks the mixed output and the state
 * of the audio objects. Background music is judged by its peak level; effects by their names,
 * activity and the children of the emitter they are played on.
 */
#include "rig/host_test.h"
#include "rig/sounds.h"

using testing::HasSubstr;

class SoundManagerTest : public HostTest {
 protected:
  void SetUp() override {
    // The tone lasts 0.25 seconds, and the steps below are chosen around that.
    Write("bundles/Sounds/Beep.wav", AsText(ToneFile(".wav", 0.25f)));
    Lua(R"(sound = Zarn.SoundManager.Instance
           emitter = Engine.SceneObject.New("Emitter").transform)");
  }
};

TEST_F(SoundManagerTest, MusicLoopsAtTheMusicVolumeUntilItIsStopped) {
  Lua("music = sound:PlayBackground('Sounds/Beep', 0.1)");
  Step(2, 0.1f);
  const float full = MixedPeak();
  EXPECT_GT(full, 0.2f);

  Lua("Zarn.SoundManager.MusicVolume = 0.5 sound.EnableBackgound = false");
  // Disabling refuses new music but lets the current one play on, and the new volume does not
  // reach it before the refresh.
  EXPECT_EQ(Eval("sound:PlayBackground('Sounds/Beep'), music.volume, music.name"), "nil 1 BgAudio");
  Lua("sound:RefreshBgVolume()");
  Step(5, 0.1f);
  // Half a second is twice the length of the clip, so only a loop is still audible.
  EXPECT_NEAR(MixedPeak(), full / 2, 0.01f);

  Lua("sound:StopBackground()");
  Step(2, 0.1f);
  EXPECT_NEAR(MixedPeak(), 0, 0.001f);
}

TEST_F(SoundManagerTest, EffectObjectsAreReusedOldestFirstOnceTheirClipIsOver) {
  // Five plays take the numbers 0 to 4. The last loses its object together with its emitter and
  // must not be handed out again.
  Lua(R"(Zarn.SoundManager.EffectVolume = 0.5
         first, second = sound:Play("Sounds/Beep", emitter, 0.2), sound:Play("Sounds/Beep", emitter)
         looping, slow = sound:Play("Sounds/Beep", emitter, 1, 1, true), sound:Play("Sounds/Beep", emitter, 1, 0.5)
         doomed = sound:Play("Sounds/Beep", Engine.SceneObject.New("Doomed").transform)
         Engine.Object.Destroy(doomed.transform.parent.sceneObject))");
  EXPECT_EQ(Eval("first.name, second.name, first.volume"), "Effect: Beep_0 Effect: Beep_1 0.5");
  Step(4, 0.1f);
  // After 0.4 seconds the plain effects are over and have left the emitter. The slow one needs
  // 0.25 / 0.5 = 0.5 seconds, and the looping one has no end.
  EXPECT_EQ(Eval("emitter.childCount, looping.isPlaying, slow.isPlaying, first:ActiveSelf()"), "2 true true false");

  Lua("again = sound:Play('Sounds/Beep', emitter)");
  EXPECT_EQ(Eval("again == first, again.name, again.isPlaying"), "true Effect: Beep_5 true");
  // An object destroyed while it waits for reuse must be passed over.
  Lua("Engine.Object.DestroyImmediate(second.sceneObject)");
  EXPECT_EQ(Eval("sound:Play('Sounds/Beep', emitter).isPlaying"), "true");
}

TEST_F(SoundManagerTest, AnEffectThatBeginsAfterALongFrameIsNotCutOff) {
  Lua("sound:Play('Sounds/Beep', emitter)");
  // Runs in the input phase of the long frame; "late or" keeps further frames from playing it
  // again. The 0.3 seconds of that frame must not count against a clip begun within it.
  Engine::Application::Get().AddToFrame(Engine::Phase::Input,
                                        [this] { Lua("late = late or sound:Play('Sounds/Beep', emitter)"); });
  Step(1, 0.3f);
  EXPECT_EQ(Eval("emitter.childCount, late:ActiveSelf()"), "1 true");
}

TEST_F(SoundManagerTest, RefusedPlaysGiveNil) {
  // A refused play leaves no object behind on the emitter.
  EXPECT_EQ(Eval("sound:Play('', emitter), sound:Play('Sounds/None', emitter), emitter.childCount"), "nil nil 0");
  log.Take("ounds/");
  EXPECT_THAT(LuaError("sound:Play('Sounds/Beep')"), HasSubstr("invalid arguments to method: Zarn.SoundManager.Play"));
  // Both calls share one audio source.
  EXPECT_EQ(Eval("sound:PlayEffectWithOnce('Sounds/Beep') == sound:PlayEffectWithOnce('Sounds/Beep')"), "true");
  EXPECT_EQ(Eval("sound.m_effectAudioSource.loop"), "false");
  Lua("sound.EnableEffect = false");
  EXPECT_EQ(Eval("sound:Play('Sounds/Beep', emitter), sound:PlayEffectWithOnce('Sounds/Beep')"), "nil nil");
}
