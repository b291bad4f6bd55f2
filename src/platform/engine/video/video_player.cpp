/*
 * Plays a video by asking a `Playback`, at each `Update`, for the picture that has come due.
 * `ShowPicture` puts it into a texture, which it also paints into `targetTexture` if there is one,
 * while `Draw` shows it in front of the target camera. For a loop, a second pass starts decoding
 * once the first is decoded, and `EndPass` puts it in the first one's place.
 */
#include "platform/engine/video/video_player.h"

#include <climits>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/video/playback.h"

namespace Engine {
namespace {

/// `fit` is the scale, for each axis, at which the picture would just fill the target.
Vector2 ScaleFor(VideoAspectRatio mode, Vector2 fit) {
  switch (mode) {
    case VideoAspectRatio::FitVertically: return Vector2(fit.y);
    case VideoAspectRatio::FitHorizontally: return Vector2(fit.x);
    case VideoAspectRatio::FitInside: return Vector2(std::min(fit.x, fit.y));
    case VideoAspectRatio::FitOutside: return Vector2(std::max(fit.x, fit.y));
    case VideoAspectRatio::Stretch: return fit;
    default: return Vector2(1);
  }
}

}  // namespace

STORED_TYPE(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
  fields.Add("clip", &VideoPlayer::clip)
      .Add("url", &VideoPlayer::url)
      .Add("isLooping", &VideoPlayer::isLooping)
      .Add("volume", &VideoPlayer::volume)
      .Add("aspectRatio", &VideoPlayer::aspectRatio)
      .Add("targetCamera", &VideoPlayer::targetCamera)
      .Add("targetCameraAlpha", &VideoPlayer::targetCameraAlpha);
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) Fail("the video player of {} is switched off", Name());
  // After a pause the pass is still there, and the next `Update` carries it on. Otherwise the
  // video starts over, even if it is playing.
  if (std::exchange(m_paused, false)) return;
  Stop();
  m_source = IsAlive(clip) ? clip->Source() : VideoSource::At(url);
  m_pass = std::make_unique<Playback>(m_source);
}

void VideoPlayer::Pause() {
  if (!m_pass) return;
  // `Update` now leaves the pass alone, so no `Advance` will undo the `Hold`.
  m_paused = true;
  m_pass->Hold();
}

void VideoPlayer::Stop() {
  // Hidden before the picture is dropped, since `Draw` needs `m_picture`.
  Hide();
  m_pass.reset();
  m_nextPass.reset();
  m_source = {};
  m_picture = nullptr;
  m_paused = false;
}

double VideoPlayer::Time() const { return m_pass ? m_pass->Time() : 0; }

void VideoPlayer::OnApplicationPause(bool paused) {
  if (paused && m_pass) m_pass->Hold();
}

void VideoPlayer::Update() {
  if (!IsPlaying() || Application::Get().IsPaused()) return;
  if (auto picture = m_pass->Advance(Engine::Time::Get().unscaledDeltaTime, volume)) ShowPicture(std::move(*picture));
  if (isLooping && !m_nextPass && m_pass->IsDecoded()) m_nextPass = std::make_unique<Playback>(m_source);
  if (m_pass->IsOver()) EndPass();
}

void VideoPlayer::EndPass() {
  // Copied, because the pass that holds it is replaced below.
  const std::string error = m_pass->Error();
  // Otherwise a broken video would start and fail again without end.
  if (!error.empty()) isLooping = false;
  m_pass = std::move(m_nextPass);
  // Looping may have been switched off after the next pass was begun, which is then thrown away.
  if (!isLooping) {
    m_pass.reset();
  } else if (!m_pass) {
    m_pass = std::make_unique<Playback>(m_source);
  }

  if (!error.empty()) {
    Log::Error("{}", error);
    // The new pass is in place before the handlers run, so they may call `Play` or `Stop`. One may
    // also destroy the player, and then `onEnd` is not raised.
    Log::Guard([&] { onError(this, error); });
  }
  if (!IsDestroyed()) onEnd(this);
}

void VideoPlayer::ShowPicture(Bitmap picture) {
  if (m_picture) {
    m_picture->SetPixels(std::move(picture));
  } else {
    m_picture = New<Texture>(std::move(picture));
  }
  Show();

  if (!IsAlive(targetTexture)) return;
  Painter& painter = Painter::Get();
  // Moves corners that run from 0 to 1 to the range from -1 to 1: 0.5 becomes 0.5 * 2 - 1 = 0.
  painter.Begin(*targetTexture, targetTexture->Area(), Placement({-1, -1, 0}, Quaternion(1, 0, 0, 0), {2, 2, 0}));
  painter.Clear({0, 0, 0, 0});
  painter.DrawQuad(CornersIn(targetTexture->Size()), nullptr, m_picture.Get());
  painter.End();
}

std::array<Vertex, 4> VideoPlayer::CornersIn(Vector2 target) const {
  const Vector2 fit = target / m_picture->Size();
  // A picture of 200 by 100 in a target of 400 by 400 has a fit of (2, 4). FitHorizontally scales
  // by 2, so the size is (1, 0.5) and y runs from 0.25 to 0.75. FitOutside scales by 4, and x runs
  // from -0.5 to 1.5.
  const Vector2 size = ScaleFor(aspectRatio, fit) / fit;
  const auto corner = [&](Vector2 uv) { return Vertex{.position = Vector3(0.5f + (uv - 0.5f) * size, 0), .uv = uv}; };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

std::optional<DrawOrder> VideoPlayer::OrderIn(const View& view) {
  if (!targetCamera || view.camera != targetCamera.Get()) return std::nullopt;
  return DrawOrder{INT_MAX, INT_MAX};
}

void VideoPlayer::Draw(Painter& painter, const View& view) {
  const Camera& camera = *view.camera;
  // Halfway between the clip planes, so that neither cuts the picture away.
  const float distance = (camera.nearClipPlane + camera.farClipPlane) / 2;
  auto corners = CornersIn(camera.PixelRect().Size());
  for (Vertex& corner : corners) {
    corner.position = camera.ViewportToWorldPoint({corner.position.x, corner.position.y, distance});
    corner.color = Color32::From({1, 1, 1, targetCameraAlpha});
  }
  painter.DrawQuad(corners, nullptr, m_picture.Get());
}

}  // namespace Engine
