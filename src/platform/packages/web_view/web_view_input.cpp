/*
 * Turns pointer, wheel and key input on the view into input for its page. Touches go on just for
 * the finger that holds the page, from its press to its release. Being selected sets the focus
 * that ReadKeys needs to forward text and keys, while the back key works without it.
 */
#include "platform/base/text.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/input/event_system.h"
#include "platform/packages/web_view/web_view.h"

using namespace Engine;

namespace Web {

void WebView::OnPointerDown(PointerEvent& event) {
  if (!m_finger) m_finger = event.pointerId;
  SendTouch(Page::Touch::Down, event);
}

void WebView::OnDrag(PointerEvent& event) { SendTouch(Page::Touch::Move, event); }

void WebView::OnPointerUp(PointerEvent& event) {
  // The page would take the end of a cancelled gesture for a tap.
  if (!event.cancelled) SendTouch(Page::Touch::Up, event);
  // Freed after the touch is sent, because SendTouch compares the event with the held finger. A
  // cancelled gesture frees it too.
  if (m_finger == event.pointerId) m_finger.reset();
}

void WebView::OnScroll(PointerEvent& event) {
  const glm::ivec2 place = PlaceInPage(event.position);
  if (m_page) m_page->SendWheel(place.x, place.y, event.scrollDelta);
}

void WebView::SendTouch(Page::Touch touch, const PointerEvent& event) {
  const glm::ivec2 place = PlaceInPage(event.position);
  if (m_page && m_finger == event.pointerId) m_page->SendTouch(touch, place.x, place.y);
}

glm::ivec2 WebView::PlaceInPage(Vector2 screenPoint) const {
  Canvas* canvas = GetCanvas();
  const Rect rect = GetLayoutRect().GetRect();
  const Vector2 local = ScreenPointToLocalPoint(GetTransform(), screenPoint, canvas ? canvas->EventCamera() : nullptr)
                            .value_or(rect.Min());
  // The page counts y down from the top, the canvas up. A quarter across and halfway down an 800
  // by 600 page gives (200, 300). A point outside the rectangle is not clamped, so a drag can
  // yield negative places.
  return {FloorToInt(DivideOr(local.x - rect.x, rect.width, 0) * m_pageSize.x),
          FloorToInt(DivideOr(rect.Max().y - local.y, rect.height, 0) * m_pageSize.y)};
}

void WebView::OnSelect() { m_focused = Input::Get().wantsText = true; }

void WebView::OnDeselect() {
  // Clears the shared flag just when this view held the focus, so a repeated call cannot cancel
  // another's wish for text.
  if (std::exchange(m_focused, false)) Input::Get().wantsText = false;
}

void WebView::Unfocus() {
  // Or the next press would not select it anew.
  if (EventSystem::Selected() == &GetSceneObject()) EventSystem::Select(nullptr);
  OnDeselect();
}

void WebView::ReadKeys() {
  if (!m_shown || !m_page) return;
  if (m_focused) {
    for (const InputEvent& input : Input::Get().Events()) {
      for (const char32_t character : DecodeUtf8(input.text)) m_page->SendCharacter(character);
      if (input.kind == InputEvent::Kind::KeyDown || input.kind == InputEvent::Kind::KeyUp) m_page->SendKey(input);
    }
  }
  if (Input::Get().KeyWentDown(Key::Escape)) OnBackKey();
}

void WebView::OnBackKey() {
  onKeyCodeReceived(kBackKey);
  if (backButtonEnabled && m_page && !m_page->GoBack()) Close();
}

}  // namespace Web
