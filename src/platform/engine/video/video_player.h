#pragma once

#include "platform/base/callback.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/video/video_source.h"

namespace Engine {

class Playback;

/// How a picture is scaled into its target. It is always centred, and what juts out is cut off.
enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };
ENUM_NAMES(VideoAspectRatio, "Engine.Video.VideoAspectRatio", NoScaling, FitVertically, FitHorizontally, FitInside,
           FitOutside, Stretch);

/// Plays a video with its sound, whatever the time scale, in front of all that a camera shows or into a texture.
/// It waits while the application is paused, and stops when it is switched off.
class VideoPlayer : public Component, private Drawable {
  OBJECT(Component, "Engine.Video.VideoPlayer");

  using EventHandler = Callback<void(Handle<VideoPlayer>), "Engine.Video.VideoPlayer.EventHandler">;
  using ErrorEventHandler =
      Callback<void(Handle<VideoPlayer>, std::string), "Engine.Video.VideoPlayer.ErrorEventHandler">;

  VideoPlayer();
  ~VideoPlayer() override;
  static void Describe(Fields<VideoPlayer>& fields);

  /// Plays `clip`, or without one the file at `url`, from the beginning; after `Pause` it goes on instead.
  /// A failure while the player is switched off, and when the plug-in cannot be loaded.
  void Play();
  void Pause();
  /// Takes the picture off the camera too. After the video's own end the last one stays.
  void Stop();
  bool IsPlaying() const { return m_pass && !m_paused; }
  /// Seconds since the beginning.
  double Time() const;

  Ref<VideoClip> clip;
  /// See `VideoSource::At`.
  std::string url;
  bool isLooping = false;
  float volume = 1;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
  Handle<Camera> targetCamera;
  float targetCameraAlpha = 1;
  /// What the picture leaves free of it is transparent.
  Ref<RenderTexture> targetTexture;

  /// At each end. A video that cannot be opened or decoded logs an error, switches looping off and ends too.
  EventHandler onEnd;
  /// Comes just before the end of such a video.
  ErrorEventHandler onError;

 private:
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;
  void Update() override;

  std::optional<DrawOrder> OrderIn(const View& view) override;
  void Draw(Painter& painter, const View& view) override;

  void ShowPicture(Bitmap picture);
  void EndPass();
  /// The picture's corners in a target of that size, which runs from 0 to 1.
  std::array<Vertex, 4> CornersIn(Vector2 target) const;

  VideoSource m_source;
  std::unique_ptr<Playback> m_pass;
  /// Decoded in advance, so that a loop has no gap.
  std::unique_ptr<Playback> m_nextPass;
  Ref<Texture> m_picture;
  bool m_paused = false;
};

}  // namespace Engine
