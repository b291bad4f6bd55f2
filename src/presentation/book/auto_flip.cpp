/*
 * Runs a countdown that turns one page of the book each time it expires, and disables itself once
 * the book is past its limit. Timed turns and the two single-page calls both go through Turn,
 * which leaves the motion to PageFlipper.
 */
#include "presentation/book/auto_flip.h"

#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"
#include "presentation/book/page_flipper.h"

using namespace Engine;

STORED_TYPE(AutoFlip);

void AutoFlip::Describe(Fields<AutoFlip>& fields) {
  fields.Add("ControledBook", &AutoFlip::ControledBook)
      .Add("Mode", &AutoFlip::Mode)
      .Add("PageFlipTime", &AutoFlip::PageFlipTime)
      .Add("DelayBeforeStart", &AutoFlip::DelayBeforeStart)
      .Add("TimeBetweenPages", &AutoFlip::TimeBetweenPages)
      .Add("AutoStartFlip", &AutoFlip::AutoStartFlip)
      .Message("StartFlipping", &AutoFlip::StartFlipping)
      .Message("FlipRightPage", &AutoFlip::FlipRightPage)
      .Message("FlipLeftPage", &AutoFlip::FlipLeftPage);
}

void AutoFlip::Start() {
  if (!ControledBook) ControledBook = &GetSceneObject().RequireComponent<Curlix>();
  // Besides refusing the player's input, this stops the book's own Update from sinking the lifted
  // corner back while the flipper moves it.
  ControledBook->interactable = false;
  if (AutoStartFlip) StartFlipping();
}

void AutoFlip::StartFlipping() {
  m_started = true;
  m_elapsed = 0;
  m_countdown = 0;
  SetEnabled(true);
}

void AutoFlip::FlipRightPage() {
  if (!m_pageFlipping && ControledBook->currentPaper < std::ssize(ControledBook->papers->items))
    Turn(FlipMode::RightToLeft);
}

void AutoFlip::FlipLeftPage() {
  if (!m_pageFlipping && ControledBook->currentPaper > 0) Turn(FlipMode::LeftToRight);
}

void AutoFlip::Turn(FlipMode mode) {
  PageFlipper::FlipPage(*ControledBook, PageFlipTime, mode, [self = Handle<AutoFlip>(this)] {
    if (self) self->m_pageFlipping = false;
  });
  // Set after the call, because at a limit nothing turns and the callback has already run by now.
  m_pageFlipping = ControledBook->IsTurning();
}

void AutoFlip::Update() {
  if (!m_started) return;
  const float seconds = Time::Get().deltaTime;
  m_elapsed += seconds;
  if (m_elapsed <= DelayBeforeStart) return;
  if (m_countdown >= 0) {
    m_countdown -= seconds;
    return;
  }

  // The wait covers the turn itself: with the defaults, 1 + 5 = 6 seconds from one start to the
  // next. With limits 0 and 1, papers 0 and 1 are turned forward, and at paper 2 the timer stops.
  m_countdown = PageFlipTime + TimeBetweenPages;
  const Curlix& book = *ControledBook;
  m_started = Mode == FlipMode::RightToLeft ? book.currentPaper <= book.EndFlippingPaper
                                            : book.currentPaper > book.StartFlippingPaper;
  if (m_started) {
    Turn(Mode);
  } else {
    SetEnabled(false);
  }
}
