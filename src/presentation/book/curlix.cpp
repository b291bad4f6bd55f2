/*
 * Runs the life of a turn: Lift picks the two images of the sheet and marks it as turning, FoldTo
 * moves its corner, and Flip or Abandon puts it down and lays out the resting pages again. The two
 * image handles say whether a turn is under way. Until release, Update lets the corner sink; after
 * it, a tween drives FoldTo and locks out input until its finishing step has run.
 */
#include "presentation/book/curlix.h"

#include "platform/base/log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/screen_points.h"
#include "platform/engine/input/stored_events.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "presentation/book/page_tween.h"

using namespace Engine;

namespace {

constexpr float kTweenSeconds = 0.3f;
/// A closing tween stops just short of the corner.
constexpr float kTweenReach = 0.98f;
constexpr float kSinkRate = 10;

/// Pages keep their world placement from parent to parent, so one that had lost it would never get it back.
void CheckFinite(Vector3 point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) Fail("a page cannot be pulled to ({}, {})", point.x, point.y);
}

}  // namespace

STORED_TYPE(Curlix);

void Curlix::Describe(Fields<Curlix>& fields) {
  fields.Add("BookPanel", &Curlix::BookPanel)
      .Add("ClippingPlane", &Curlix::ClippingPlane)
      .Add("Shadow", &Curlix::Shadow)
      .Add("ShadowLTR", &Curlix::ShadowLTR)
      .Add("LeftPageShadow", &Curlix::LeftPageShadow)
      .Add("RightPageShadow", &Curlix::RightPageShadow)
      .Add("LeftPageTransform", &Curlix::LeftPageTransform)
      .Add("RightPageTransform", &Curlix::RightPageTransform)
      .Add("interactable", &Curlix::interactable)
      .Add("enableShadowEffect", &Curlix::enableShadowEffect)
      .Add("hasTransparentPages", &Curlix::hasTransparentPages)
      .Add("currentPaper", &Curlix::currentPaper)
      .Add("StartFlippingPaper", &Curlix::StartFlippingPaper)
      .Add("EndFlippingPaper", &Curlix::EndFlippingPaper)
      .Add(
          "papers", [](const Curlix& book) { return book.papers->items; },
          [](Curlix& book, std::vector<Ref<Paper>> list) { book.papers = New<Papers>(std::move(list)); });
  Events::AddStored(fields, "OnFlip", &Curlix::OnFlip);
  Events::AddStored(fields, "oneClick", &Curlix::oneClick);
  Events::AddStored(fields, "twoClick", &Curlix::twoClick);
  Events::AddStored(fields, "threeClick", &Curlix::threeClick);
  Events::AddStored(fields, "fourClick", &Curlix::fourClick);
  Events::AddStored(fields, "fiveClick", &Curlix::fiveClick);
}

void Curlix::Start() {
  if (!Canvas::Around(&GetSceneObject())) Log::Error("Book Must be a child to canvas diectly or indirectly");
  // A script may have begun a turn in the frame that made the book.
  if (!IsTurning()) UpdatePages();
  SizeFoldImages();
}

void Curlix::Update() {
  if (m_pageDragging && interactable) UpdateBook();
}

void Curlix::SetCurrentPaper(int paper) {
  if (paper == currentPaper) return;
  // One past the last turnable paper is allowed, as that is where its turn ends. With limits 0 and
  // 1, a request for 5 gives 2 and one for -3 gives 0.
  currentPaper = paper > EndFlippingPaper ? EndFlippingPaper + 1 : std::max(paper, StartFlippingPaper);
  UpdatePages();
}

Vector3 Curlix::Corner(FlipMode mode) const {
  return mode == FlipMode::RightToLeft ? EndBottomRight() : EndBottomLeft();
}

Ref<Paper> Curlix::PaperAt(std::int64_t index) const { return papers->items[CheckIndex(index, papers->items.size())]; }

void Curlix::OpenChapter(int chapter, Ref<Event> event, CallbackList callback) {
  if (TakesInput()) {
    if (event) event->Invoke();
    const Action raise(std::move(callback));
    raise();
  }
  // Asked again, because a listener may have locked, turned or destroyed the book.
  if (!TakesInput()) return;
  if (chapter == currentPaper) {
    // There is nothing to lift, but the target is still recorded, since later drags reuse it. The
    // release below then acts just on a sheet that was already being dragged.
    m_jump = {chapter, chapter};
  } else {
    const FlipMode mode = chapter > currentPaper ? FlipMode::RightToLeft : FlipMode::LeftToRight;
    StartTurn(mode, chapter, LiftPoint(mode));
  }
  ReleasePage();
}

void Curlix::StartTurn(FlipMode mode, int paper, Vector3 point) { Lift(mode, {currentPaper, paper}, point); }

void Curlix::OnMouseDragRightPage() {
  if (TakesInput()) DragRightPageToPoint(LiftPoint(FlipMode::RightToLeft));
}

void Curlix::OnMouseDragLeftPage() {
  if (TakesInput()) DragLeftPageToPoint(LiftPoint(FlipMode::LeftToRight));
}

void Curlix::Lift(FlipMode mode, Jump jump, Vector3 point) {
  const bool forward = mode == FlipMode::RightToLeft;
  if (forward ? currentPaper > EndFlippingPaper : currentPaper <= StartFlippingPaper) {
    m_jump = jump;
    return;
  }
  CheckFinite(point);
  // The sheet joins the front of the lower paper to the back of the one before the higher. From 1
  // to 4 these are the front of 1 and the back of 3, and from 4 to 1 the same two. All the lookups
  // that can fail come before the first change to the book.
  auto& left = PaperAt(forward ? jump.from : jump.to)->Front->RequireComponent<Image>();
  auto& right = PaperAt(std::int64_t{forward ? jump.to : currentPaper} - 1)->Back->RequireComponent<Image>();

  // Any earlier sheet must go down before the new one is recorded, because this call empties both
  // handles and clears the dragging flag.
  PutSheetDown();
  m_left = &left;
  m_right = &right;
  m_mode = mode;
  m_jump = jump;
  m_pageDragging = true;
  // A forward turn counts its target as current at once, so that the layout shows that paper's
  // front beneath the rising sheet. A backward turn waits for Flip.
  if (forward) currentPaper = jump.to;
  UpdatePages();
  // Must follow UpdatePages, which hides every page, including the two sides raised here.
  RaiseSheet(left, right);
  FoldTo(mode, point);
}

void Curlix::FoldTo(FlipMode mode, Vector3 point) {
  if (!IsTurning()) return;
  CheckFinite(point);
  m_mode = mode;
  m_followPoint = point;
  ShowFold(PageFold(BookPanel->Size(), mode, point));
}

void Curlix::UpdateBook() {
  // Moves by a share of the remaining distance: a frame of 0.02 seconds covers a fifth of it, and
  // one of 0.1 seconds or more covers it all.
  FoldTo(m_mode, glm::mix(m_followPoint, Corner(m_mode), Clamp01(kSinkRate * Time::Get().deltaTime)));
}

void Curlix::OnMouseRelease() {
  OnMouseDragRightPage();
  if (interactable) ReleasePage();
}

void Curlix::ReleasePage() {
  // Clearing the flag stops the sinking in Update and keeps a second release from starting another
  // tween.
  if (std::exchange(m_pageDragging, false)) TweenForward();
}

void Curlix::TweenForward() { TweenTo(IsForward() ? EndBottomLeft() : EndBottomRight(), &Curlix::Flip); }
void Curlix::TweenBack() { TweenTo(Corner(m_mode), &Curlix::Abandon); }

void Curlix::TweenTo(Vector3 corner, void (Curlix::*finish)()) {
  if (!IsTurning()) return;
  m_tweening = true;
  // The tween's callbacks can outlive the book, so they hold a handle and test it each time.
  const Handle<Curlix> book = this;
  const auto follow = [book](Vector3 point) {
    if (book) book->FoldTo(book->m_mode, point);
  };
  PageTween::ValueTo(GetSceneObject(), m_followPoint, corner * kTweenReach, kTweenSeconds, follow, [book, finish] {
    // A listener that fails must not leave the book locked.
    if (book) Log::Guard([&] { (*book.*finish)(); });
    // The lock is lifted after the finishing step, so a listener of OnFlip cannot open a chapter
    // from within it. The book is tested again because that listener may have destroyed it.
    if (book) book->m_tweening = false;
  });
}

void Curlix::Flip() {
  // Done while the sheet is still up, since IsTurning reads the handles that PutSheetDown empties.
  // The layout comes after that, so both halves then follow the current paper.
  if (IsTurning() && !IsForward()) currentPaper = m_jump.to;
  PutSheetDown();
  UpdatePages();
  if (const Ref<Event> event = OnFlip) event->Invoke();
}

void Curlix::Abandon() {
  if (IsTurning() && IsForward() && currentPaper > 0) --currentPaper;
  PutSheetDown();
  UpdatePages();
}

Vector3 Curlix::TransformPoint(Vector3 world) const { return {Vector2(BookPanel->InverseTransformPoint(world)), 0}; }

Vector3 Curlix::TransformPointMousePosition(Vector3 screen) const {
  Canvas& canvas = Require(Canvas::Around(&GetSceneObject())).RootCanvas();
  if (canvas.GetRenderMode() == RenderMode::World) {
    // A screen point that does not meet the panel's plane counts as the middle of the book.
    return {ScreenPointToLocalPoint(*BookPanel, screen, &Require(Camera::Main())).value_or(Vector2(0)), 0};
  }
  const Camera* camera = canvas.EventCamera();
  // Without an event camera, the screen point itself is taken as a world position.
  return TransformPoint(camera ? camera->ScreenToWorldPoint({Vector2(screen), canvas.planeDistance}) : screen);
}
