#pragma once

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/packages/tween/change.h"
#include "platform/packages/tween/sequence.h"

namespace Zarn {

/// A scroll view for large content that one finger pans, two fingers zoom and scripts fly over.
///
/// It expects a viewport whose pivot is its upper left corner, and content that is anchored and pivoted at the middle.
/// Points of the world and of the screen are converted with the main camera.
class GestureScrollRect : public Engine::ScrollView, public Engine::ClickHandler {
  OBJECT(ScrollView, "Zarn.GestureScrollRect");

  using OnDragBeginDelegate = Callback<void(), "Zarn.GestureScrollRect.OnDragBeginDelegate">;
  using OnDragEndDelegate = Callback<void(), "Zarn.GestureScrollRect.OnDragEndDelegate">;
  using OnScrollAnimationDelegate = Callback<void(), "Zarn.GestureScrollRect.OnScrollAnimationDelegate">;
  using OnScaleChangeDelegate = Callback<void(), "Zarn.GestureScrollRect.OnScaleChangeDelegate">;
  using OnPositionChangeDelegate = Callback<bool(), "Zarn.GestureScrollRect.OnPositionChangeDelegate">;
  using OnClickDelegate = Callback<void(float, float), "Zarn.GestureScrollRect.OnClickDelegate">;
  using OnScrollToCenterDelegate = Callback<void(), "Zarn.GestureScrollRect.OnScrollToCenterDelegate">;
  using OnScrollToWorldDelegate = Callback<void(float, float), "Zarn.GestureScrollRect.OnScrollToWorldDelegate">;

  static void Describe(Engine::Fields<GestureScrollRect>& fields);

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnPointerClick(Engine::PointerEvent& event) override;
  void OnScroll(Engine::PointerEvent& event) override;

  /// Zooms at once, whatever the limits, about the content's present place, and stops its inertia. Here and below, a
  /// scale that is no finite number is a failure.
  void SetScale(float scale);

  /// The point of the content that is under the viewport's origin, or under a transform.
  Vector2 Viewport2Content() const { return ToContentLocalPosition(ViewRect()); }
  Vector2 ToContentLocalPosition(const Engine::Transform& transform) const;

  /// Move the content as far as its edges allow: by `distance` at scale 1, which the present scale makes longer or
  /// shorter, or to `position` at scale 1 carried over to the present scale.
  void ScrollWithInternal(Vector2 distance) { Place(content->AnchoredPosition() + distance * Scale()); }
  void ScrollWithAnchoredPositon(Vector2 position) { Place(position * Scale()); }

  /// Brings a point of the world to the middle of the view. A drag, a tap or another such move stops the animation.
  void ScrollToCenter(Vector3 world, bool withAnimate);
  /// Brings it to `offset` from the middle while zooming to `scale`.
  void ScrollToWorld(Vector3 world, Vector2 offset, float scale, float seconds);
  /// The same, with the offset and the pace for a building. A `reScale` other than 0 becomes the saved scale.
  void ScrollToBuild(const Engine::Transform& building, float reScale, float toScale, float offsetX);
  /// Goes back to the saved scale, around a point of the world.
  void ScrollToBuildRevert(Vector3 world);

  /// Saves the position and the scale, to which the next two return: over a moment, and at once.
  void SaveReverPos();
  void ReverToOldPos() { Fly(m_savedPosition, m_savedScale, kRevertSeconds); }
  void ReverToOldScale() { content->SetLocalScale({m_savedScale, m_savedScale, 1}); }

  /// Zooms in from far away.
  void SceneBlowUp(float endScale, float seconds);
  /// Zooms from the present scale, keeping the present place as far as the edges at each scale allow.
  void SceneShrink(float endScale, float seconds);
  /// Zooms by `m_scrollPerUnit` at each fixed step for that long, whatever the limits.
  void SceneShrinkWorld(float seconds, bool isZoomIn);

  float MinScale = 1;
  float MaxScale = 1;
  /// A change of scale is eased over `SmoothTime` seconds, one step for each request.
  bool SmoothFake = false;
  float SmoothTime = 0.1f;
  Vector3 Velocity{0};
  bool ClickEnable = true;

  /// These six are only kept for the scripts.
  bool CanDrag = true;
  float FadeScaleVal = 0.2f;
  float FadeScaleTime = 2;
  bool FadeScaleModifyPos = true;
  Tween::Easing FadeScaleAnimaitonEase = Tween::Easing::Linear;
  Engine::RenderMode RenderMode = Engine::RenderMode::ScreenOverlay;

  /// For each of up to three fingers, and when the last has gone.
  OnDragBeginDelegate OnDragBegin;
  OnDragEndDelegate OnDragEnd;
  /// The inertia of a pan has come to rest.
  OnScrollAnimationDelegate OnScrollAnimationEnd;
  OnScaleChangeDelegate OnScaleChange;
  /// False puts the content back to where it was last accepted.
  OnPositionChangeDelegate OnPositionChange;
  /// A tap, in the content's space.
  OnClickDelegate OnClick;
  OnScrollToCenterDelegate OnScrollToCenter;
  OnScrollToWorldDelegate OnScrollToWorld;

 private:
  static constexpr float kRevertSeconds = 0.3f;

  void Awake() override;
  void OnDisable() override;
  void Update() override { NoteContent(); }
  void LateUpdate() override;

  static float CheckScale(float scale);
  static Vector2 Unscaled(Vector2 position, float scale);
  float Scale() const { return content->LocalScale().x; }
  /// The position nearest to that one at which content of that scale covers the view; the middle along an axis on
  /// which it cannot.
  Vector2 Clamped(Vector2 position, float scale) const;

  float FingerDistance() const { return glm::distance(m_touches[0]->position, m_touches[1]->position); }
  void BeginZoom();
  void Pinch();
  /// Applies the limits, and drops a change too small to see.
  void RequestScale(float scale);
  /// About the place at which the pinch or the zoom began.
  void ApplyScale(float scale);
  /// Wherever the content is while no script watches its place counts as accepted, and so does the place of content
  /// that a script has put in, before anything moves it.
  void NoteContent();
  void OfferPosition(Vector2);

  void Place(Vector2 position);
  /// What the content must move by to have a point of the world in the middle of the view.
  Vector2 WayToCenter(Vector3 world) const;
  bool StopCentering();
  /// Where the content will be when its position at the present scale has been carried over to `scale`.
  Vector2 Rescaled(Vector2 position, float scale) const;
  Tween::Change& Glide(Vector2 position, float seconds);
  Tween::Sequence& Fly(Vector2 position, float scale, float seconds);

  /// Pixels by which the fingers' distance must change before it zooms.
  float m_errorDistance = 10;
  float m_scaleRatio = 0.7f;
  float m_scrollPerUnit = 0.03f;

  std::vector<Ref<Engine::PointerEvent>> m_touches;
  /// From the first finger's begin until a second joins.
  bool m_panning = false;
  bool m_watchesInertia = false;
  float m_beginDistance = 0;
  float m_beginScale = 1;
  /// The position at scale 1, from which zooming works out the position at any other.
  Vector2 m_zoomAnchor{0};
  bool m_ignoresLimits = false;
  /// The local position of `m_acceptedContent` that the scripts last let stand.
  Vector2 m_acceptedPosition{0};
  Handle<Engine::LayoutRect> m_acceptedContent;
  Vector2 m_savedPosition{0};
  float m_savedScale = 1;
  Ref<Tween::Motion> m_centering;
};

}  // namespace Zarn
