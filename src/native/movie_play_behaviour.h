#pragma once

#include "platform/engine/video/video_player.h"

/// Plays a film on the camera of its object, and destroys that object when the film ends or is skipped.
class MoviePlayBehaviour : public Engine::Component {
  OBJECT(Engine::Component, "MoviePlayBehaviour");

  static void Describe(Engine::Fields<MoviePlayBehaviour>& fields);

  /// Plays a file of the package's "assets" folder.
  void PlayByUrl(const std::string& name);
  /// Plays `inputClip`; without one it logs an error.
  void Play();
  void Stop() { videoPlayer->Stop(); }
  void StopAndDestroy();
  /// Acts as if the film had reached its end.
  void Skip() { StartRoutine(End()); }
  /// From now on an end destroys nothing, and the film starts again. One that cannot be played still ends for good.
  void Loop() { videoPlayer->isLooping = true; }

  /// Raised at the end of the frame of each end or skip.
  Action endMovieCallback;
  /// Read once, when the component wakes.
  Engine::VideoAspectRatio aspe = Engine::VideoAspectRatio::FitHorizontally;
  Ref<Engine::VideoClip> inputClip;

 private:
  void Awake() override;
  void OnVideoEnd(const Handle<Engine::VideoPlayer>&) { Skip(); }
  Engine::Routine End();

  Handle<Engine::VideoPlayer> videoPlayer;
};
