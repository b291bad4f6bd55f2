#pragma once

#include "presentation/book/curlix.h"

/// Turns one page of a book, its corner following an arch over the gutter.
class PageFlipper : public Engine::Component {
  OBJECT(Component, "PageFlipper");

  /// At the book's limit nothing turns, and `onComplete` comes at once.
  static void FlipPage(Curlix& book, float duration, FlipMode mode, Action onComplete);

 private:
  void Update() override;

  /// Empty unless a page is turning.
  Handle<Curlix> m_book;
  FlipMode m_mode = FlipMode::RightToLeft;
  float m_duration = 0;
  float m_elapsed = 0;
  Action m_finish;
};
