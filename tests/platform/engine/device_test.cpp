/*
 * Checks device input in two ways. The in-process tests push raw pointer and key events, step one
 * frame and look at what that frame reports. The host tests write a small Lua app, pack it and run
 * the host program as its own process under a virtual X display, then judge it by exit status and
 * printed output. There the app and the driving shell script keep in step through marker files in
 * the data folder.
 */
#include "platform/engine/device/device.h"

#include "platform/base/failure.h"
#include "platform/engine/device/input.h"
#include "rig/host_test.h"
#include "rig/programs.h"
#include "rig/sounds.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum InputEvent::Kind;

namespace {

class InputTest : public EngineTest {
 protected:
  // Events are gathered by the step, so whatever a test pushed beforehand shows up here as one
  // frame's list, in order.
  std::vector<InputEvent::Kind> NextEvents() {
    Step();
    std::vector<InputEvent::Kind> kinds;
    for (const InputEvent& event : input.Events()) kinds.push_back(event.kind);
    return kinds;
  }

  Input& input = Input::Get();
};

// Down and up inside one frame must both be reported although nothing is held at its end. The next
// step clears these flags but keeps the last pointer position.
TEST_F(InputTest, ATapAndAKeyWithinOneFrameAreSeenInThatFrameOnly) {
  input.PushPointer(PointerDown, {1, 2});
  input.PushPointer(PointerUp, {3, 4});
  input.PushKey(Key::Escape);
  Step();
  EXPECT_TRUE(input.PointerWentDown() && input.PointerWentUp() && input.KeyWentDown(Key::Escape));
  EXPECT_FALSE(input.IsPointerHeld() || input.IsKeyHeld(Key::Escape));
  Step();
  EXPECT_FALSE(input.PointerWentDown() || input.KeyWentDown(Key::Escape));
  EXPECT_EQ(input.PointerPosition(), Vector2(3, 4));
}

// The move and the up before the first down yield nothing. A second down of the same pointer first
// cancels the open one, and pointer 1 is tracked apart from it. Losing the focus therefore cancels
// two pointers, and the late up of pointer 0 finds nothing left to end.
TEST_F(InputTest, EveryPointerThatComesDownEndsExactlyOnce) {
  for (const auto kind : {PointerMove, PointerUp, PointerDown, PointerDown}) input.PushPointer(kind, {});
  input.PushPointer(PointerDown, {}, 1);
  EXPECT_THAT(NextEvents(), ElementsAre(PointerDown, PointerCancel, PointerDown, PointerDown));
  application->SetFocused(false);
  EXPECT_THAT(NextEvents(), ElementsAre(PointerCancel, PointerCancel));
  input.PushPointer(PointerUp, {});
  EXPECT_THAT(NextEvents(), ElementsAre());
}

TEST_F(EngineTest, OnlyWebAndMailAddressesAreOpened) {
  // The scheme is matched whatever its case.
  Device::OpenURL("HTTPS://example.com");
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help"})
    EXPECT_THAT(FailureOf([&] { Device::OpenURL(url); }), HasSubstr("no web or mail address"));
}

TEST_F(HostTest, ARealWindowReportsTheMouseTypingAPauseItsSizeAndTheBackKey) {
  // Reach leaves an empty file named after the step, which the shell script waits for. 'focused'
  // is held back until the frame after the release, because Focus is called in the frame of the
  // release itself.
  Write("assets/Lua/App/Main.lua", R"(
    local function Reach(step) io.open(Engine.Application.persistentDataPath .. '/' .. step, 'w'):close() end
    function OnLevelWasLoaded() end
    function OnApplicationPause(paused) Reach(paused and 'paused' or 'resumed') end
    function Main()
      local input = Engine.Input
      local field = Engine.SceneObject.New('Field'):AddComponent(typeof(Engine.UI.InputField))
      field.onSubmit:AddListener(function(text) print('typed', text) Reach('submitted') end)
      Frame.OnUpdate(function()
        if Engine.Time.frameCount == 2 then Reach('ready') end
        if field.isFocused and not input.pointerWentUp then Reach('focused') end
        if input.pointerWentDown then print('down', input.pointerPosition.x, input.pointerPosition.y) end
        if input.pointerWentUp then field:Focus() end
        if Engine.Screen.width ~= 320 then Reach('resized') end
        if input.KeyWentDown(Engine.Key.Escape) then Engine.Application.Quit(Engine.Screen.width / 10) end
      end)
    end)");
  Pack();
  // Doubled braces are literal braces to fmt, and the single quotes leave $! and $window to the
  // inner shell. await polls for a marker but gives up once the host is gone, so a crash does not
  // hang the test; timeout bounds the rest.
  const CommandResult result = RunCommand(fmt::format(
      "env -u SDL_VIDEODRIVER xvfb-run -a -f {3} sh -c 'timeout 60 {0} {1} --data {2} --size 320x200 & "
      "await() {{ while kill -0 $! && [ ! -e {2}/$1 ]; do sleep 0.05; done; }}; "
      "await ready; window=$(xdotool search --name com.example); "
      "xdotool windowfocus --sync $window mousemove --window $window 30 50 click 1; await focused; "
      "xdotool key h i ctrl+a ctrl+c End ctrl+v Return; await submitted; "
      "xdotool windowunmap $window; await paused; xdotool windowmap $window; await resumed; "
      "xdotool windowfocus --sync $window windowsize $window 420 200; await resized; xdotool key Escape; wait $!'",
      ProgramPath("zarn-host"), options.packagePath, options.dataFolder, folder / "Xauthority"));
  // The app quits with a tenth of its width, so 420 / 10 = 42 proves that the resize arrived
  // before Escape.
  EXPECT_EQ(result.status, 42) << result.output;
  // The click at 30, 50 from the top lands on a pixel's centre counted from the bottom: 200 - 50 -
  // 0.5 = 149.5. Copying "hi" and pasting it at the end gives "hihi".
  EXPECT_THAT(result.output, testing::ContainsRegex("down.30.5.149.5.*typed.hihi"));
}

TEST_F(HostTest, AWindowWithoutASoundDevicePlaysSilently) {
  Write("bundles/Beep.wav", AsText(ToneFile("Beep.wav", 1)));
  Write("assets/Lua/App/Main.lua", R"(
    function Main()
      local speaker = Engine.SceneObject.New('Speaker'):AddComponent(typeof(Engine.AudioSource))
      speaker.clip = Zarn.AssetsUtils.LoadAudioClip('Beep')
      speaker:Play()
      Frame.OnUpdate(function()
        if Engine.Time.frameCount == 5 then print('playing', speaker.isPlaying) Engine.Application.Quit(0) end
      end)
    end)");
  Pack();
  // No sound system by that name exists, whatever the machine has.
  const CommandResult result =
      RunCommand(fmt::format("env -u SDL_VIDEODRIVER ALSOFT_DRIVERS=none xvfb-run -a timeout 60 {} {} --data {} "
                             "--size 64x32",
                             ProgramPath("zarn-host"), options.packagePath, options.dataFolder));
  EXPECT_EQ(result.status, 0) << result.output;
  // Lua's print puts a tab between its arguments.
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("There is no sound device: playing silently"), HasSubstr("playing\ttrue")));
}

}  // namespace
