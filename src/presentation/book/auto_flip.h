#pragma once

#include "presentation/book/curlix.h"

/// Takes a book from the player and turns its pages one after another, on a timer, as far as its limit.
class AutoFlip : public Engine::Component {
  OBJECT(Component, "AutoFlip");

  static void Describe(Engine::Fields<AutoFlip>& fields);

  void StartFlipping();
  /// One page, unless one is turning.
  void FlipRightPage();
  void FlipLeftPage();

  /// The book on the same object, unless set.
  Handle<Curlix> ControledBook;
  FlipMode Mode = FlipMode::RightToLeft;
  /// In seconds.
  float PageFlipTime = 1;
  float DelayBeforeStart = 0;
  float TimeBetweenPages = 5;
  bool AutoStartFlip = true;

 private:
  void Start() override;
  void Update() override;
  void Turn(FlipMode mode);

  bool m_started = false;
  bool m_pageFlipping = false;
  float m_elapsed = 0;
  float m_countdown = 0;
};
