/*
 * Exposes the zooming scroll view, the paged scroll, the gesture slider and the tilt component to
 * scripts. Many scroll view entries are thin adapters that pack loose numbers into vectors or read
 * a transform's position before they call the view. Event handlers are bound as methods so that
 * scripts can forward pointer and drag events, and the callback variables have their delegate
 * types registered through Kind.
 */
#include "script_api/registry/wraps.h"
#include "ui/gestures/gesture_scroll_rect.h"
#include "ui/gestures/gesture_slider.h"
#include "ui/gestures/scroll_page.h"
#include "ui/gestures/tilt.h"

using namespace Engine;
using namespace Zarn;

namespace {

using ZoomView = GestureScrollRect;

// The two arguments are accepted and ignored: the point depends on the view alone. It is returned
// as two separate numbers and not as a vector.
std::tuple<float, float> Viewport2Content(ZoomView& self, Bridge::Any, Bridge::Any) {
  const Vector2 point = self.Viewport2Content();
  return {point.x, point.y};
}

// Missing arguments become a reScale of 0, a toScale of 2 and an offsetX of -140. To give offsetX
// a script has to fill the two places before it.
void ScrollToBuild(ZoomView& self, Transform& building, Opt<float> reScale, Opt<float> toScale, Opt<float> offsetX) {
  self.ScrollToBuild(building, reScale.value_or(0), toScale.value_or(2), offsetX.value_or(-140));
}

// Takes the world point and the offset as five loose numbers and groups them as a Vector3 and a
// Vector2. The order is x, y, z, offsetX, offsetY, then scale and time, and as all seven are
// floats the compiler cannot catch a mix-up.
void ScrollToByWorldXYZ(ZoomView& self, float x, float y, float z, float offsetX, float offsetY, float scale,
                        float time) {
  self.ScrollToWorld({x, y, z}, {offsetX, offsetY}, scale, time);
}

}  // namespace

void Zarn_GestureScrollRectWrap::Register(State& state) {
  // m_canDrag and CanDrag are two script names for the same member, so a write through one shows
  // in the other. ScrollToCenter with a transform always passes true as its second argument, and
  // SceneShrinkWorld drops its first number and forwards the time and the flag.
  state.Class<ZoomView>()
      .Method<&ZoomView::OnBeginDrag>("OnBeginDrag")
      .Method<&ZoomView::OnDrag>("OnDrag")
      .Method<&ZoomView::OnEndDrag>("OnEndDrag")
      .Method<[](ZoomView&, PointerEvent*) {}>("OnPointerUp")
      .Method<&ZoomView::OnPointerClick>("OnPointerClick")
      .Method<&ZoomView::SetScale>("SetScale")
      .Method<&Viewport2Content>("Viewport2Content")
      .Method<[](ZoomView& self, Transform& target) { self.ScrollToCenter(target.Position(), true); }>("ScrollToCenter")
      .Method<&ScrollToBuild>("ScrollToBuild")
      .Method<[](ZoomView& self, Transform& target) { self.ScrollToBuildRevert(target.Position()); }>("ScrollToRevert")
      .Method<&ScrollToByWorldXYZ>("ScrollToByWorldXYZ")
      .Method<[](ZoomView& self, float x, float y, float z) {
        // Ends in the same call as ScrollToRevert, which takes the position from a transform; this
        // one is for scripts that hold the three coordinates.
        self.ScrollToBuildRevert({x, y, z});
      }>("ScrollToBuildRevert")
      .Method<&ZoomView::SaveReverPos>("SaveReverPos")
      .Method<&ZoomView::ReverToOldPos>("ReverToOldPos")
      .Method<&ZoomView::ReverToOldScale>("ReverToOldScale")
      .Method<&ZoomView::SceneBlowUp>("SceneBlowUp")
      .Method<&ZoomView::SceneShrink>("SceneShrink")
      .Method<[](ZoomView& self, float, float time, bool in) { self.SceneShrinkWorld(time, in); }>("SceneShrinkWorld")
      .Method<[](ZoomView& self, float x, float y, float z, bool animate) {
        // The caller decides about the animation here, in contrast to ScrollToCenter, which fixes
        // that flag to true.
        self.ScrollToCenter({x, y, z}, animate);
      }>("ScrollToCenterByWorldXYZ")
      .Method<[](ZoomView& self, float x, float y) {
        // Packs the two numbers into a vector, as does the anchored form below, so scripts need
        // not build one.
        self.ScrollWithInternal({x, y});
      }>("ScrollWithInternal")
      .Method<[](ZoomView& self, float x, float y) {
        self.ScrollWithAnchoredPositon({x, y});
      }>("ScrollWithAnchoredPositon")
      .Method<&ZoomView::ToContentLocalPosition>("ToContentLocalPosition")
      .Method<[](ZoomView&, float) {}>("SetContentScale")
      .Variable<&ZoomView::CanDrag>("m_canDrag")
      .Variable<&ZoomView::FadeScaleVal>("FadeScaleVal")
      .Variable<&ZoomView::FadeScaleTime>("FadeScaleTime")
      .Variable<&ZoomView::FadeScaleModifyPos>("FadeScaleModifyPos")
      .Variable<&ZoomView::FadeScaleAnimaitonEase>("FadeScaleAnimaitonEase")
      .Variable<&ZoomView::CanDrag>("CanDrag")
      .Variable<&ZoomView::SmoothFake>("SmoothFake")
      .Variable<&ZoomView::SmoothTime>("SmoothTime")
      .Variable<&ZoomView::Velocity>("Velocity")
      .Variable<&ZoomView::ClickEnable>("ClickEnable")
      .Variable<&ZoomView::OnScrollToWorld>("OnScrollToWorld")
      .Variable<&ZoomView::OnScrollToCenter>("OnScrollToCenter")
      .Variable<&ZoomView::OnPositionChange>("OnPositionChange")
      .Variable<&ZoomView::OnScaleChange>("OnScaleChange")
      .Variable<&ZoomView::OnDragBegin>("OnDragBegin")
      .Variable<&ZoomView::OnDragEnd>("OnDragEnd")
      .Variable<&ZoomView::OnScrollAnimationEnd>("OnScrollAnimationEnd")
      .Variable<&ZoomView::OnClick>("OnClick")
      .Variable<&ZoomView::RenderMode>("RenderMode")
      .Variable<&ZoomView::MaxScale>("MaxScale")
      .Variable<&ZoomView::MinScale>("MinScale")
      .Kind<ZoomView::OnClickDelegate>()
      .Kind<ZoomView::OnScrollAnimationDelegate>()
      .Kind<ZoomView::OnDragEndDelegate>()
      .Kind<ZoomView::OnDragBeginDelegate>()
      .Kind<ZoomView::OnScaleChangeDelegate>()
      .Kind<ZoomView::OnPositionChangeDelegate>()
      .Kind<ZoomView::OnScrollToCenterDelegate>()
      .Kind<ZoomView::OnScrollToWorldDelegate>();
}

void Zarn_ScrollPageWrap::Register(State& state) {
  // CurPage counts from one less than LuaCurPage, which adds 1 to suit script tables that start at
  // 1: when CurPage is 0, LuaCurPage gives 1. Both are bound, so a script that compares pages must
  // stay with one of them.
  state.Class<ScrollPage>()
      .Method<&ScrollPage::ResizeContent>("ResizeContent")
      .Method<&ScrollPage::OnBeginDrag>("OnBeginDrag")
      .Method<&ScrollPage::OnDrag>("OnDrag")
      .Method<&ScrollPage::OnEndDrag>("OnEndDrag")
      .Method<&ScrollPage::NextPage>("NextPage")
      .Method<&ScrollPage::PreviousPage>("PreviousPage")
      .Method<[](ScrollPage& self) { return self.CurPage() + 1; }>("LuaCurPage")
      .Variable<&ScrollPage::CurPage>("CurPage")
      .Variable<&ScrollPage::OnPageChange>("OnPageChange")
      .Kind<ScrollPage::OnPageChangeDelegate>();
}

void GestureSliderWrap::Register(State& state) {
  // The handlers cover the pointer, drag and scroll events one by one. OnPrePage and OnNextPage
  // are callback variables, and their delegate types are registered at the end so that script
  // functions can be assigned.
  state.Class<GestureSlider>()
      .Method<&GestureSlider::OnPointerDown>("OnPointerDown")
      .Method<&GestureSlider::OnPointerUp>("OnPointerUp")
      .Method<&GestureSlider::OnPointerClick>("OnPointerClick")
      .Method<&GestureSlider::OnInitializePotentialDrag>("OnInitializePotentialDrag")
      .Method<&GestureSlider::OnBeginDrag>("OnBeginDrag")
      .Method<&GestureSlider::OnDrag>("OnDrag")
      .Method<&GestureSlider::OnEndDrag>("OnEndDrag")
      .Method<&GestureSlider::OnScroll>("OnScroll")
      .Variable<&GestureSlider::enableEventPass>("enableEventPass")
      .Variable<&GestureSlider::scrollRect>("scrollRect")
      .Variable<&GestureSlider::passToGO>("passToGO")
      .Variable<&GestureSlider::OnPrePage>("OnPrePage")
      .Variable<&GestureSlider::OnNextPage>("OnNextPage")
      .Kind<GestureSlider::OnNextPageDelegate>()
      .Kind<GestureSlider::OnPrePageDelegate>();
}

void Zarn_AccelerationUIWrap::Register(State& state) {
  // Apart from EnableGyro, this class is bound as plain variables, so a script tunes the component
  // by setting them on the object.
  state.Class<AccelerationUI>()
      .Method<&AccelerationUI::EnableGyro>("EnableGyro")
      .Variable<&AccelerationUI::tsf>("tsf")
      .Variable<&AccelerationUI::sensitive>("sensitive")
      .Variable<&AccelerationUI::maxOffsetDisX>("maxOffsetDisX")
      .Variable<&AccelerationUI::maxOffsetDisY>("maxOffsetDisY")
      .Variable<&AccelerationUI::initPos>("initPos")
      .Variable<&AccelerationUI::fTimeScale>("fTimeScale")
      .Variable<&AccelerationUI::fSmoothTime>("fSmoothTime");
}
