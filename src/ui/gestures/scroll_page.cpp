/*
 * Turns the end of a drag into a move to a whole page. The drag handlers track the latest stroke,
 * and OnEndDrag chooses between Turn for a fling and Snap for the rest. Both hand a distance to
 * Advance, whose tween ends in NotePage, where the page number changes and OnPageChange is called.
 * When a turn was stopped or another finger is still down, m_settleDue leaves the settling to
 * Update.
 */
#include "ui/gestures/scroll_page.h"

#include "platform/base/log.h"
#include "platform/engine/canvas/layout.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "platform/packages/tween/tween.h"

namespace Zarn {

using namespace Engine;

namespace {

constexpr float kTurnSeconds = 0.25f;
/// Keeps content that rounding has left a hair short of a page from counting as on the page before.
constexpr float kSlack = 0.01f;
/// What a stroke counts as when the clock has not moved.
constexpr double kShortestStroke = 1e-7;

}  // namespace

STORED_TYPE(ScrollPage);

void ScrollPage::Describe(Fields<ScrollPage>& fields) { fields.Add("m_speed", &ScrollPage::m_speed); }

void ScrollPage::Start() {
  m_view = &GetSceneObject().RequireComponent<ScrollView>();
  m_viewportSize = m_view->ViewRect().Size();
  m_canPage = !(m_view->horizontal && m_view->vertical);
}

void ScrollPage::Update() {
  // The view is tested first, so the one count at the beginning is not marked as done before there
  // is a view to measure.
  if (m_view && !std::exchange(m_counted, true)) ResizeContent();
  if (m_settleDue && m_view && !m_view->IsHeld()) {
    m_settleDue = false;
    Snap();
  }
}

void ScrollPage::ResizeContent() {
  Layout::Settle();
  if (m_view && (m_view->horizontal || m_view->vertical)) m_pageCount = CountPages();
}

int ScrollPage::CountPages() const {
  // With a viewport of 400, content of 1000 makes 3 pages. The slack keeps content of 800.005 at 2
  // pages instead of 3.
  return std::max(1, CeilToInt(DivideOr(m_view->content->Size()[Axis()] - kSlack, m_viewportSize[Axis()], 1)));
}

float ScrollPage::Progress() const {
  const LayoutRect& content = *m_view->content;
  const Rect& frame = Require(content.ParentRect()).GetRect();
  const Vector2 origin = content.LocalPosition();
  const float progress =
      Axis() == 0 ? frame.x - (origin.x + content.GetRect().x) : origin.y + content.GetRect().Max().y - frame.Max().y;
  // Whole numbers make this comparable with m_pageProgress by ==. With the slack, 799.995 becomes
  // 800 and not 799.
  return std::trunc(progress + kSlack);
}

int ScrollPage::PageAt(float progress) const {
  // With pages of 400, a progress of 900 is on page 2. Values before the start or beyond the end
  // give the first or last page.
  return std::clamp(ToInt(DivideOr(progress, PageLength(), 0)), 0, CountPages() - 1);
}

int ScrollPage::TurningPage() const { return Progress() == m_pageProgress ? m_page : PageAt(Progress()); }

void ScrollPage::NextPage() {
  if (const int page = TurningPage(); page + 1 < m_pageCount) Turn(page, 1);
}

void ScrollPage::PreviousPage() {
  if (const int page = TurningPage(); page > 0) Turn(page, -1);
}

void ScrollPage::BeginStroke(Vector2 position) {
  m_strokeStart = m_lastPosition = position;
  m_strokeTime = Time::Get().RealtimeSinceStartup();
}

void ScrollPage::OnInitializePotentialDrag(PointerEvent&) {
  // A stopped turn leaves the content between pages, and a press that never becomes a drag has no
  // OnEndDrag to settle it.
  if (m_canPage && Tween::KillByTarget(*this) > 0) m_settleDue = true;
}

void ScrollPage::OnBeginDrag(PointerEvent& event) {
  if (m_canPage) m_dragPage = TurningPage();
  m_strokePointer = event.pointerId;
  BeginStroke(event.position);
}

void ScrollPage::OnDrag(PointerEvent& event) {
  if (!m_canPage || event.pointerId != m_strokePointer) return;
  // Negative along an axis when the finger has turned round: from 100 to 160 and back to 140 gives
  // 60 * -20, so a new stroke begins at 140.
  const Vector2 agreement = (m_lastPosition - m_strokeStart) * (event.position - m_lastPosition);
  if (agreement[Axis()] < 0) BeginStroke(event.position);
  m_lastPosition = event.position;
}

// Only the last finger to lift settles the page, and only that of the stroke can fling it.
void ScrollPage::OnEndDrag(PointerEvent& event) {
  if (!m_canPage) return;
  m_settleDue = m_view && m_view->IsHeld(&event);
  if (m_settleDue) return;
  if (event.pointerId != m_strokePointer) return Snap();
  const float stroke = (event.position - m_strokeStart)[Axis()];
  const double seconds = std::max(Time::Get().RealtimeSinceStartup() - m_strokeTime, kShortestStroke);
  // A stroke of 90 pixels in 0.02 seconds gives 90 / 0.2 = 450, a fling at the default m_speed of
  // 300.
  const auto speed = static_cast<float>(std::abs(stroke) / (seconds * 10));
  Log::Info("{}", speed);
  if (speed > m_speed && !event.cancelled) {
    Turn(m_dragPage, (Axis() == 0 ? stroke > 0 : stroke <= 0) ? -1 : 1);
  } else {
    Snap();
  }
}

void ScrollPage::Turn(int from, int pages) {
  // Measured from where the content is now: turning from page 1 to 2 with pages of 400 and a
  // progress of 520 leaves 280 to go.
  if (PageLength() > 0) Advance(PageLength() * static_cast<float>(from + pages) - Progress());
}

void ScrollPage::Snap() {
  const float length = PageLength();
  if (!(length > 0 && Progress() > 0)) return NotePage();
  // With pages of 400, a progress of 520 is 120 past a page and goes back, while 640 is 240 past
  // and goes on by 160. Exactly half goes on.
  const float past = std::fmod(Progress(), length);
  Advance(past < std::trunc(length / 2) ? -past : length - past);
}

void ScrollPage::Advance(float distance) {
  // The view's own movement would otherwise work against the tween.
  m_view->StopMovement();
  LayoutRect& content = *m_view->content;
  const Vector2 goal = Vector2(content.LocalPosition()) + (Axis() == 0 ? Vector2(-distance, 0) : Vector2(0, distance));
  Tween::NewSequence()
      .Append(Tween::LocalPosition(content, {goal, 0}, kTurnSeconds).SetEasing(Tween::Easing::Linear))
      .AppendCallback({this, &ScrollPage::NotePage})
      .SetTarget(this);
}

// A fling off either end arrives beyond the pages, from where the view springs back to the one it left.
void ScrollPage::NotePage() {
  m_pageProgress = Progress();
  const int page = PageAt(m_pageProgress);
  // The new page is stored before the callback, so a handler that asks CurPage gets the page just
  // reached.
  if (std::exchange(m_page, page) != page) OnPageChange();
}

}  // namespace Zarn
