/*
 * Plays short films, made on the spot with ffmpeg, and judges the result by pixels of the rendered
 * frames, by the loudness of the mixed sound and by the callbacks that scripts receive. Most tests
 * write a film where the host can find it, create the script globals with AddMovie and then step
 * frames until a condition holds. The positions and rectangles they expect rest on the screen size
 * set by the fixture. The last test instead runs a copied host as a separate process, to see what
 * happens when its video and web libraries are absent or cut short.
 */
#include <filesystem>

#include "platform/base/files.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/video/video_player.h"
#include "rig/host_test.h"
#include "rig/picture.h"
#include "rig/programs.h"
#include "rig/sounds.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

constexpr Color32 kRed{255, 0, 0}, kBlue{0, 0, 255};
/// What compression may do to a colour.
constexpr int kLoss = 12;

/// A screen of 200 by 200 pixels, and the global `movie` on a camera of its own, which notes its ends.
class MovieTest : public HostTest {
 protected:
  // The constructor sets the size, so it is in place before a host can start.
  MovieTest() { options.width = options.height = 200; }

  /// 80 by 40 pixels: red and silent for half a second, then as long blue with a tone. Its top tenth is white.
  std::string Film(std::string_view name = "film.mp4") {
    // The file stays in the test's folder and its bytes are returned as well. ffmpeg picks the
    // container from the ending of the name, which is how film.webm comes about. At 20 frames a
    // second the film has 20 frames, and blue starts with the eleventh. The white box is 4 of 40
    // pixels high, and the tone peaks at 0.5. The faststart flag moves the index to the front, so
    // a copy that loses its last bytes keeps it.
    const std::string path = folder / name;
    const auto made = RunCommand(
        "ffmpeg -v error -f lavfi -i 'color=red:80x40:20:1,drawbox=c=blue:t=fill:enable=gte(t\\,0.5),"
        "drawbox=h=4:c=white:t=fill' -f lavfi -i 'aevalsrc=gte(t\\,0.5)*sin(2765*t)/2:d=1:s=48000' "
        "-pix_fmt yuv420p -movflags faststart " +
        path);
    EXPECT_EQ(made.status, 0) << made.output;
    return Files::ReadText(path);
  }

  // The script finds a VideoPlayer that it never added, since adding the MoviePlayBehaviour brings
  // one along.
  void AddMovie() {
    Lua(R"(local object = Engine.SceneObject.New("Movie")
           object:AddComponent(typeof(Engine.Camera)).depth = 20
           movie = object:AddComponent(typeof(MoviePlayBehaviour))
           player = object:GetComponent(typeof(Engine.Video.VideoPlayer))
           ends = 0
           movie.endMovieCallback = function() ends = ends + 1 end)");
  }

  // testing::Value yields a bool and records no failure, so this can serve as a condition to wait
  // for. Each call renders another frame.
  static bool Shows(Color32 color) {
    return testing::Value(Picture::OfNextFrame().At(100, 100), IsColor(color.r, color.g, color.b, kLoss));
  }
  static bool MovieExists() { return SceneObject::Find("Movie"); }
};

TEST_F(MovieTest, ShowsItsColoursInStepWithItsSoundAndEnds) {
  Write("assets/film.mp4", Film());
  AddMovie();
  // With the time scale at 0 the game's clock stands still, yet the film has to run on.
  Lua("Engine.Time.timeScale = 0; movie:PlayByUrl('film.mp4')");

  StepUntil("player.time > 0.3");
  EXPECT_LT(MixedPeak(), 0.01f);
  EXPECT_TRUE(Shows(kRed));
  // The 80 by 40 picture is scaled by 2.5 to 200 by 100 and covers the heights 50 to 150. Its
  // white tenth lies between 140 and 150, as heights count from the bottom.
  EXPECT_THAT(Picture::OfNextFrame().At(100, 147), IsColor(255, 255, 255, kLoss));

  StepUntil([] { return MixedPeak() > 0.2f; });
  // The tone must become audible when the picture's clock reads half a second, give or take one
  // film frame of 0.05 seconds.
  EXPECT_NEAR(Number("player.time"), 0.5, 0.05);
  StepUntil("player.time > 0.55");
  EXPECT_TRUE(Shows(kBlue));

  application->SetPaused(true);
  const double pausedAt = Number("player.time");
  Step(60);
  EXPECT_EQ(Number("player.time"), pausedAt);
  EXPECT_LT(MixedPeak(), 0.01f);
  application->SetPaused(false);

  StepUntil("ends > 0");
  // Two more frames give a second callback the chance to show itself, and the movie's object the
  // time to go.
  Step(2);
  EXPECT_EQ(Eval("ends"), "1");
  EXPECT_FALSE(MovieExists());
}

TEST_F(MovieTest, ScalesByEachAspectMode) {
  Write("assets/film.mp4", Film());
  AddMovie();
  // The component hands its mode to the player once, when it is made.
  Lua("movie.aspe = Engine.Video.VideoAspectRatio.Stretch");
  Lua("movie:PlayByUrl('film.mp4')");
  StepUntil([] { return Shows(kRed); });
  EXPECT_EQ(Eval("tostring(player.aspectRatio)"), "FitHorizontally");
  // Pausing holds the red half on the screen; otherwise blue would replace it while the modes are
  // being tried.
  Lua("player:Pause()");

  // The red part is the lower nine tenths of the picture.
  const std::pair<const char*, Rect> cases[] = {
      {"NoScaling", {60, 80, 80, 36}}, {"FitVertically", {0, 0, 200, 180}}, {"FitHorizontally", {0, 50, 200, 90}},
      {"FitInside", {0, 50, 200, 90}}, {"FitOutside", {0, 0, 200, 180}},    {"Stretch", {0, 0, 200, 180}}};
  // On the square screen, NoScaling centres 80 by 40 pixels at (60, 80), of which the lower 36
  // rows are red. FitVertically scales by 5 to 400 by 200, crops the sides and leaves 180 red
  // rows. FitHorizontally scales by 2.5 to 200 by 100 and leaves 90.
  const auto redArea = [&](const char* mode) {
    Lua(fmt::format("player.aspectRatio = Engine.Video.VideoAspectRatio.{}", mode));
    return Picture::OfNextFrame().BoundsOf(kRed, 127);
  };
  for (const auto& [mode, expected] : cases) EXPECT_EQ(redArea(mode), expected) << mode;

  // A target that is wider than the picture tells the modes apart that agreed so far.
  Lua("player.targetCamera.rect = Rect.New(0, 0, 1, 0.25)");
  // The target is now 200 by 50. Fitting the height gives 100 by 50 at x = 50, with 45 red rows.
  // Fitting the width gives 200 by 100, of which only the middle 50 rows are seen, and these are
  // all red.
  for (const char* mode : {"FitVertically", "FitInside"}) EXPECT_EQ(redArea(mode), (Rect{50, 0, 100, 45})) << mode;
  for (const char* mode : {"FitHorizontally", "FitOutside"}) EXPECT_EQ(redArea(mode), (Rect{0, 0, 200, 50})) << mode;
  EXPECT_EQ(redArea("Stretch"), (Rect{0, 0, 200, 45}));
}

TEST_F(MovieTest, ALoopingClipReportsEachEndAndOutlastsSkippingAndUnloading) {
  Write("bundles/Intro.webm", Film("film.webm"));
  AddMovie();
  // Playing without a clip logs the failure and starts nothing.
  Lua("movie:Play()");
  EXPECT_EQ(log.Take("Movie loaded failure!"), 1);
  EXPECT_EQ(Eval("player.isPlaying"), "false");

  // The asset is unloaded straight after Play, so the player has to keep the clip's data for as
  // long as it loops.
  Lua(R"(movie.inputClip = Zarn.AssetsUtils.LoadObjectAsset("Intro")
         movie:Loop()
         movie:Play()
         Zarn.AssetsUtils.Unload("Intro", 1))");
  StepUntil("ends == 2");
  // Red after two ends shows that the clip has begun again, and leaves its blue half before the
  // next natural end. The third end is thus the one made by Skip, after which a looping clip plays
  // on.
  StepUntil([] { return Shows(kRed); });
  Lua("movie:Skip()");
  Step(2);
  EXPECT_EQ(Eval("ends, player.isPlaying"), "3 true");
}

TEST_F(MovieTest, SkippingEndsItEvenWhileItIsStillOpening) {
  Write("assets/film.mp4", Film());
  AddMovie();
  // All three calls run in one script, before a frame can pass. The end is not called back from
  // within Skip but on a later frame, and just once although the film was asked for twice.
  Lua("movie:PlayByUrl('film.mp4'); movie:PlayByUrl('film.mp4'); movie:Skip()");
  EXPECT_EQ(Eval("ends"), "0");
  Step(2);
  EXPECT_EQ(Eval("ends"), "1");
  EXPECT_FALSE(MovieExists());
}

TEST_F(MovieTest, WhatCannotBePlayedLogsAnErrorAndEndsWithoutLooping) {
  const std::string film = Film();
  Write("assets/empty.mp4", "");
  Write("assets/noise.mp4", std::string(5000, 'x'));
  Write("assets/headless.mp4", film.substr(0, 300));
  Write("assets/cut.mp4", film.substr(0, film.size() - 2000));
  Write("assets/sound.mp4", AsText(ToneFile("tone.wav", 0.1f)));
  Write("assets/playlist.mp4", "ffconcat version 1.0\nfile film.mp4\n");
  // Looping is switched on for each of these, since a film that fails to open and is started again
  // would never end. The "sound" file has a tone but no picture, and the "playlist" is a text that
  // names another film.
  for (const char* name : {"missing", "empty", "noise", "headless", "cut", "sound", "playlist"}) {
    SCOPED_TRACE(name);
    AddMovie();
    Lua(fmt::format("movie:Loop(); movie:PlayByUrl('{}.mp4')", name));
    StepUntil("ends > 0");
    Step(2);
    // Exactly one error is allowed per file. Take also removes it, so the next round counts from
    // nothing.
    EXPECT_EQ(log.Take("cannot play the video"), 1);
    EXPECT_FALSE(MovieExists());
  }
}

TEST_F(MovieTest, APlayerDrawsAFileIntoATexture) {
  // Only the file that this leaves in the folder is needed here, so the returned bytes are
  // dropped.
  Film();
  Lua(fmt::format(R"(player = Engine.SceneObject.New("Player"):AddComponent(typeof(Engine.Video.VideoPlayer))
                     player.url = "{}"
                     player.targetTexture = Engine.RenderTexture.New(40, 40)
                     player.onEnd = function(source) ended = source == player end
                     player:Play())",
                  folder / "film.mp4"));
  StepUntil("ended");
  const Bitmap& pixels = SceneObject::Find("Player")->RequireComponent<VideoPlayer>().targetTexture->Pixels();
  // The 80 by 40 picture is fitted into the 40 by 40 texture as 40 by 20, at the heights 10 to 30.
  // Its centre keeps the last, blue frame after the end, while height 5 lies outside the picture
  // and stays transparent.
  EXPECT_THAT(pixels.At(20, 20), IsColor(0, 0, 255, kLoss));
  EXPECT_EQ(pixels.At(20, 5).a, 0);
}

TEST_F(MovieTest, AMissingOrDamagedPlugInIsAScriptErrorThatNamesIt) {
  Write("assets/Lua/App/Main.lua", R"(function Main()
    local object = Engine.SceneObject.New("Media")
    local movie, view = object:AddComponent(typeof(MoviePlayBehaviour)), object:AddComponent(typeof(WebView))
    print(select(2, pcall(movie.PlayByUrl, movie, "film.mp4")))
    print(select(2, pcall(view.Load, view, "http://127.0.0.1/")))
  end)");
  Pack();
  // Only the host and the core are copied, so the libraries for video and web are not beside the
  // host at first.
  for (const char* file : {"zarn-host", "libzarncore.so"}) std::filesystem::copy(ProgramPath(file), folder / file);
  const auto run = [&] {
    return RunCommand(fmt::format("{} {} --headless --frames 2 --data {}", folder / "zarn-host", options.packagePath,
                                  options.dataFolder));
  };
  const auto missing = run();
  // Status 0 shows that the absence of a library is caught by the script's pcall, and that the
  // host carries on to its last frame.
  EXPECT_EQ(missing.status, 0);
  EXPECT_THAT(missing.output, HasSubstr("cannot load the library \"zarn-video\""));
  EXPECT_THAT(missing.output, HasSubstr("cannot load the library \"zarn-web\""));

  // The loader would take the head of a library, with its table of segments, for all of it, and crash where the
  // rest should be.
  for (const char* plugin : {"libzarn-video.so", "libzarn-web.so"})
    folder.Write(plugin, Files::ReadText(ProgramPath(plugin)).substr(0, 4096));
  const auto cut = run();
  EXPECT_EQ(cut.status, 0);
  EXPECT_THAT(cut.output, HasSubstr("libzarn-video.so is cut short"));
  EXPECT_THAT(cut.output, HasSubstr("libzarn-web.so is cut short"));
}

}  // namespace
