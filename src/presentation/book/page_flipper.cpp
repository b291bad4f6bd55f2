/*
 * Turns one page over a given time by moving the sheet's corner along an arch, frame by frame,
 * then completes the turn and calls back. When no turn starts, it calls back at once.
 */
#include "presentation/book/page_flipper.h"

#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

using namespace Engine;

namespace {

/// `reach` runs from 1 at the corner where the turn begins to -1 at the other.
Vector3 PointOfArch(const Curlix& book, FlipMode mode, float reach) {
  const Vector3 corner = mode == FlipMode::RightToLeft ? book.EndBottomRight() : book.EndBottomLeft();
  // A parabola: from a corner at (400, -300), a reach of 0.5 gives (200, -75), 0 gives the middle,
  // and -1 the opposite corner.
  return {corner.x * reach, corner.y * reach * reach, 0};
}

}  // namespace

STORED_TYPE(PageFlipper);

void PageFlipper::FlipPage(Curlix& book, float duration, FlipMode mode, Action onComplete) {
  const int target = ToInt(book.currentPaper + (mode == FlipMode::RightToLeft ? 1.0 : -1.0));
  book.StartTurn(mode, target, PointOfArch(book, mode, 0.99f));
  if (!book.IsTurning()) return onComplete();

  auto& flipper = book.GetSceneObject().GetOrAddComponent<PageFlipper>();
  flipper.m_book = &book;
  flipper.m_mode = mode;
  flipper.m_duration = duration - Time::Get().deltaTime;
  flipper.m_elapsed = 0;
  flipper.m_finish = std::move(onComplete);
  flipper.SetEnabled(true);
}

void PageFlipper::Update() {
  if (!m_book) return;
  m_elapsed += Time::Get().deltaTime;
  // Reach is divided by the duration just when that exceeds the elapsed time, so a duration of
  // zero or less finishes on the first update.
  if (m_elapsed < m_duration)
    return m_book->FoldTo(m_mode, PointOfArch(*m_book, m_mode, 1 - 2 * m_elapsed / m_duration));

  // Everything is cleared before Flip, because its listeners may start a new turn that fills these
  // fields and enables the component again.
  SetEnabled(false);
  const Action finish = std::exchange(m_finish, nullptr);
  Log::Guard([this] { std::exchange(m_book, nullptr)->Flip(); });
  finish();
}
