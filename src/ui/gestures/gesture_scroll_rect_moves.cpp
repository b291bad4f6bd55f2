/*
 * Moves and zooms the scroll rect's content from code, at once or by tweens. The targets come
 * mostly from WayToCenter added to the current anchored position, and Clamped limits them for a
 * given scale. Glide builds the plain move and Fly joins a zoom to it. Only animated centring is
 * kept in m_centering, so StopCentering reaches that and none of the flights. SaveReverPos and
 * ScrollToBuild leave a scale in m_savedScale, which ScrollToBuildRevert returns to.
 */
#include "platform/base/log.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/render/camera.h"
#include "platform/packages/tween/tween.h"
#include "ui/gestures/gesture_scroll_rect.h"
#include "ui/input/main_camera_point.h"

namespace Zarn {

using namespace Engine;

namespace {

constexpr float kCenterSeconds = 0.2f;
constexpr float kBuildSeconds = 0.4f;
constexpr float kBuildOffsetY = 60;
constexpr float kBlowUpScale = 0.45f;

/// The point of `plane` that a point of the world covers on the screen.
Vector2 SeenOn(const Transform& plane, Vector3 world) {
  return MainCameraPoint(plane, WorldToScreenPoint(Camera::Main(), world));
}

}  // namespace

Vector2 GestureScrollRect::ToContentLocalPosition(const Transform& transform) const {
  return SeenOn(*content, transform.Position());
}

void GestureScrollRect::Place(Vector2 position) {
  NoteContent();
  content->SetAnchoredPosition(Clamped(position, Scale()));
  m_zoomAnchor = Unscaled(content->AnchoredPosition(), m_beginScale);
}

// Takes the view's local origin to be its top left corner, with y upwards, so the centre of an 800
// by 600 view is (400, -300). A point seen at (500, -200) gives (-100, -100), the way the content
// has to move.
Vector2 GestureScrollRect::WayToCenter(Vector3 world) const {
  return ViewRect().Size() * Vector2(0.5f, -0.5f) - SeenOn(ViewRect(), world);
}

bool GestureScrollRect::StopCentering() {
  const auto centering = std::exchange(m_centering, nullptr);
  if (!centering || !centering->IsActive()) return false;
  centering->Kill();
  return true;
}

void GestureScrollRect::ScrollToCenter(Vector3 world, bool withAnimate) {
  if (StopCentering()) Log::Info("ScrollToCenterByWorldXYZ");
  const Vector2 way = WayToCenter(world);
  if (!withAnimate) return Place(content->AnchoredPosition() + way);

  const auto arrive = [this] {
    m_zoomAnchor = Unscaled(content->AnchoredPosition(), m_beginScale);
    OnScrollToCenter();
  };
  // Closer than half a unit there is no glide, but OnScrollToCenter is still called. The path
  // without animation does not call it.
  if (glm::length(way) < 0.5f) return arrive();
  auto& glide = Glide(Clamped(content->AnchoredPosition() + way, Scale()), kCenterSeconds);
  m_centering = &Tween::NewSequence().Append(glide).AppendCallback(arrive).SetTarget(this);
}

Vector2 GestureScrollRect::Rescaled(Vector2 position, float scale) const {
  return Unscaled(Clamped(position, scale) * scale, Scale());
}

void GestureScrollRect::ScrollToWorld(Vector3 world, Vector2 offset, float scale, float seconds) {
  StopCentering();
  const Vector2 place = content->AnchoredPosition() + WayToCenter(world) + offset;
  // The callback gets the place from before clamping and rescaling, which can differ from where
  // the content stops.
  Fly(Rescaled(place, scale), scale, seconds).AppendCallback([this, place] { OnScrollToWorld(place.x, place.y); });
}

void GestureScrollRect::ScrollToBuild(const Transform& building, float reScale, float toScale, float offsetX) {
  // Zero keeps the scale saved earlier. The saved scale, and not toScale, also multiplies offsetX:
  // 100 at a saved scale of 0.8 becomes 80.
  if (reScale != 0) m_savedScale = CheckScale(reScale);
  ScrollToWorld(building.Position(), {offsetX * m_savedScale, kBuildOffsetY}, toScale, kBuildSeconds);
}

void GestureScrollRect::ScrollToBuildRevert(Vector3 world) {
  StopCentering();
  Fly(Rescaled(content->AnchoredPosition() + WayToCenter(world), m_savedScale), m_savedScale, kBuildSeconds);
}

void GestureScrollRect::SaveReverPos() {
  Log::Info("cun");
  m_savedPosition = content->AnchoredPosition();
  m_savedScale = Scale();
}

void GestureScrollRect::SceneBlowUp(float endScale, float seconds) {
  const Vector2 far = Clamped(content->AnchoredPosition() * kBlowUpScale, kBlowUpScale);
  // The place was clamped for a scale of 0.45 and is now enlarged for the end: (-90, 45) with an
  // endScale of 0.9 becomes (-180, 90).
  Fly(far * endScale / kBlowUpScale, endScale, seconds);
  content->SetLocalScale({kBlowUpScale, kBlowUpScale, 1});
}

void GestureScrollRect::SceneShrink(float endScale, float seconds) {
  Log::Info("Start SceneShrink");
  NoteContent();
  // Each step clamps the position kept from the start, not the result of the step before, so
  // corrections on the way do not add up.
  const auto zoom = [this, kept = content->AnchoredPosition()](float scale) {
    content->SetLocalScale(Vector3(scale));
    content->SetAnchoredPosition(Clamped(kept, scale));
    OnScaleChange();
  };
  const auto start = [scale = Scale()] { return scale; };
  Tween::To(this, start, zoom, CheckScale(endScale), seconds)
      .SetEasing(Tween::Easing::Linear)
      .SetClock(Tween::Clock::FixedStep);
}

void GestureScrollRect::SceneShrinkWorld(float seconds, bool isZoomIn) {
  Log::Info("Start SceneShrinkWorld");
  // Guarded, so that a failing callback cannot end the tween with the limits still off.
  const auto step = [this, isZoomIn] {
    Log::Guard([&] {
      BeginZoom();
      RequestScale(m_beginScale + (isZoomIn ? m_scrollPerUnit : -m_scrollPerUnit));
    });
  };
  Tween::NewSequence()
      .AppendInterval(seconds)
      .SetTarget(this)
      .SetClock(Tween::Clock::FixedStep)
      .OnUpdate(step)
      .OnKill([this] { m_ignoresLimits = false; });
  // Set only once the sequence stands, so that a failure while building it leaves the limits on.
  m_ignoresLimits = true;
}

Tween::Change& GestureScrollRect::Glide(Vector2 position, float seconds) {
  NoteContent();
  return Tween::Property(*content, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, position, seconds)
      .SetEasing(Tween::Easing::Linear);
}

// Takes the position as it is, so callers limit it beforehand. The sequence is returned so that
// they can append what happens on arrival.
Tween::Sequence& GestureScrollRect::Fly(Vector2 position, float scale, float seconds) {
  auto& zoom = Tween::LocalScale(*content, {CheckScale(scale), scale, 1}, seconds).SetEasing(Tween::Easing::Linear);
  auto& flight = Tween::NewSequence().Append(Glide(position, seconds)).Join(zoom);
  flight.SetTarget(this);
  return flight;
}

}  // namespace Zarn
