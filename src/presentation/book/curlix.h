#pragma once

#include "platform/base/collections.h"
#include "platform/engine/input/listeners.h"
#include "platform/engine/widgets/image.h"
#include "presentation/book/page_fold.h"
#include "presentation/book/paper.h"

/// An open book whose pages curl as they turn. A turn moves one sheet, however many papers it passes.
///
/// A turn is started, follows a point, and is then closed by a tween or at once by `Flip`. While no sheet is turning,
/// the operations that would move one do nothing. Points are in the book panel's space, whose origin is its middle.
class Curlix : public Engine::Component {
  OBJECT(Component, "Curlix");

  using Event = Engine::Events::Event;
  using Papers = SharedList<Ref<Paper>>;
  using OneClickDelegate = Callback<void(), "Curlix.OneClickDelegate">;
  using TwoClickDelegate = Callback<void(), "Curlix.TwoClickDelegate">;
  using ThreeClickDelegate = Callback<void(), "Curlix.ThreeClickDelegate">;
  using FourClickDelegate = Callback<void(), "Curlix.FourClickDelegate">;
  using FiveClickDelegate = Callback<void(), "Curlix.FiveClickDelegate">;

  static void Describe(Engine::Fields<Curlix>& fields);

  /// Opens the book there at once, held to the limits of turning.
  void SetCurrentPaper(int paper);
  /// Lays out the resting pages and their shadows.
  void UpdatePages();

  /// The chapter buttons: each raises its event and its callback, and turns to the paper of its number.
  void OnMouseOnePage() { OpenChapter(1, oneClick, OneClick.List()); }
  void OnMouseTwoPage() { OpenChapter(2, twoClick, TwoClick.List()); }
  void OnMouseThreePage() { OpenChapter(3, threeClick, ThreeClick.List()); }
  void OnMouseFourPage() { OpenChapter(4, fourClick, FourClick.List()); }
  void OnMouseFivePage() { OpenChapter(5, fiveClick, FiveClick.List()); }

  /// Makes `paper` the target and starts the turn to it, with the corner at `point`; nothing turns at the limit. When
  /// the book lacks the sheet, this is an index failure that changes nothing.
  void StartTurn(FlipMode mode, int paper, Vector3 point);
  /// These start a turn to the last target again: at a point, or just above the corner when the book takes input.
  void DragRightPageToPoint(Vector3 point) { Lift(FlipMode::RightToLeft, m_jump, point); }
  void DragLeftPageToPoint(Vector3 point) { Lift(FlipMode::LeftToRight, m_jump, point); }
  void OnMouseDragRightPage();
  void OnMouseDragLeftPage();
  bool IsTurning() const { return m_left && m_right; }

  /// Folds the sheet so that its corner is at the point.
  void UpdateBookRTLToPoint(Vector3 point) { FoldTo(FlipMode::RightToLeft, point); }
  void UpdateBookLTRToPoint(Vector3 point) { FoldTo(FlipMode::LeftToRight, point); }
  void FoldTo(FlipMode mode, Vector3 point);
  /// Lets the corner sink back for one frame, as it does by itself until the page is released.
  void UpdateBook();

  /// Starts a forward turn and releases it.
  void OnMouseRelease();
  void ReleasePage();
  /// Carry the sheet over to the other side, or back to where it came from.
  void TweenForward();
  void TweenBack();
  /// Completes the turn.
  void Flip();

  /// From the world, and from the screen.
  Vector3 TransformPoint(Vector3 world) const;
  Vector3 TransformPointMousePosition(Vector3 screen) const;
  Vector3 EndBottomLeft() const { return {-BookPanel->Size() / 2.f, 0}; }
  Vector3 EndBottomRight() const { return EndBottomLeft() * Vector3(-1, 1, 1); }
  float Height() const { return BookPanel->Size().y; }

  /// Two pages wide.
  Handle<Engine::LayoutRect> BookPanel;
  /// A mask whose edge is the fold.
  Handle<Engine::Image> ClippingPlane;
  /// On the turning sheet, and on the resting pages.
  Handle<Engine::Image> Shadow, ShadowLTR, LeftPageShadow, RightPageShadow;
  /// Where the resting pages lie.
  Handle<Engine::LayoutRect> LeftPageTransform, RightPageTransform;
  bool interactable = true;
  bool enableShadowEffect = true;
  /// The pages beneath the open ones are shown too.
  bool hasTransparentPages = true;
  Ref<Papers> papers = New<Papers>();
  /// The paper whose front is the right-hand page.
  int currentPaper = 0;
  /// The first and the last paper that can be turned.
  int StartFlippingPaper = 0;
  int EndFlippingPaper = 1;

  Ref<Event> OnFlip = New<Event>();
  Ref<Event> oneClick = New<Event>(), twoClick = New<Event>(), threeClick = New<Event>(), fourClick = New<Event>(),
             fiveClick = New<Event>();
  OneClickDelegate OneClick;
  TwoClickDelegate TwoClick;
  ThreeClickDelegate ThreeClick;
  FourClickDelegate FourClick;
  FiveClickDelegate FiveClick;

 private:
  /// The paper that was shown, and the target.
  struct Jump {
    int from = 0;
    int to = 0;
  };

  void Start() override;
  void Update() override;

  bool TakesInput() const { return interactable && !m_tweening && !IsDestroyed(); }
  bool IsForward() const { return m_mode == FlipMode::RightToLeft; }
  /// The lower outer corner of the page that such a turn lifts, and the point just above it.
  Vector3 Corner(FlipMode mode) const;
  Vector3 LiftPoint(FlipMode mode) const { return Corner(mode) + Vector3(0, 1, 0); }
  Ref<Paper> PaperAt(std::int64_t index) const;

  void OpenChapter(int chapter, Ref<Event> event, CallbackList callback);
  void Lift(FlipMode mode, Jump jump, Vector3 point);
  void TweenTo(Vector3 corner, void (Curlix::*finish)());
  void Abandon();

  // These arrange the objects, and are in curlix_layout.cpp.
  void SizeFoldImages();
  void PlaceRestingShadow(Engine::Image& shadow, Engine::SceneObject* page);
  void RaiseSheet(Engine::Image& left, Engine::Image& right);
  void ShowFold(const PageFold& fold);
  void PutSheetDown();

  /// The two sides of the turning sheet: `m_left` is a front and `m_right` a back.
  Handle<Engine::Image> m_left, m_right;
  FlipMode m_mode = FlipMode::RightToLeft;
  Jump m_jump;
  Vector3 m_followPoint{0};
  bool m_pageDragging = false;
  bool m_tweening = false;
};
