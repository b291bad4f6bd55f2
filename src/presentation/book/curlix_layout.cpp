#include "presentation/book/curlix.h"

using namespace Engine;

namespace {

/// The share of the clipping plane's height that lies below the foot of the fold.
constexpr float kPlanePivotY = 0.35f;

/// The child stays where it is in the world.
void PutUnder(const Component& child, const Component& parent) {
  child.GetSceneObject().SetParent(&parent.GetSceneObject());
}

void SetActive(const Component& component, bool active) { component.GetSceneObject().SetActive(active); }

void Place(const Component& component, Vector3 worldPosition, float localAngle) {
  component.GetTransform().SetLocalEulerAngles({0, 0, localAngle});
  component.GetTransform().SetPosition(worldPosition);
}

/// A shadow's anchors are at the foot of the gutter, on whichever page it lies.
void LayInGutter(const Image& shadow, const Component& page) {
  PutUnder(shadow, page);
  shadow.GetLayoutRect().SetAnchoredPosition(Vector2(0));
  shadow.GetTransform().SetLocalEulerAngles(Vector3(0));
  SetActive(shadow, true);
}

void Rest(SceneObject& page, const Transform& place, std::int64_t siblingIndex) {
  BookUtility::ShowPage(page);
  page.SetSiblingIndex(ToInt(siblingIndex));
  BookUtility::CopyTransform(place, page.GetTransform());
}

}  // namespace

void Curlix::SizeFoldImages() {
  const Vector2 book = BookPanel->Size();
  ClippingPlane->GetLayoutRect().SetSizeDelta({book.x + book.y, 3 * book.y});

  // A shadow reaches half a page below the foot of the fold, and a page's diagonal above it.
  const float width = book.x / 2, height = width / 2 + std::hypot(width, book.y);
  for (const auto& [shadow, pivotX] :
       {std::pair{Shadow, 1}, {LeftPageShadow, 1}, {ShadowLTR, 0}, {RightPageShadow, 0}}) {
    shadow->GetLayoutRect().SetSizeDelta({width, height});
    shadow->GetLayoutRect().SetPivot({pivotX, DivideOr(width / 2, height, 0)});
  }
}

void Curlix::UpdatePages() {
  // A copy, because moving a page can wake a script on it.
  const std::vector<Ref<Paper>> sheets = papers->items;
  for (const Ref<Paper>& paper : sheets) {
    for (SceneObject* side : {&*paper->Front, &*paper->Back}) {
      PutUnder(side->GetTransform(), *BookPanel);
      BookUtility::HidePage(*side);
    }
  }

  // During a turn each half shows what lies beneath the sheet.
  const int opening = !IsForward() && IsTurning() ? m_jump.to : m_pageDragging ? m_jump.from : currentPaper;
  const std::int64_t count = std::ssize(sheets), left = std::int64_t{opening} - 1, right = currentPaper;
  SceneObject *leftPage = nullptr, *rightPage = nullptr;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i == left) leftPage = &*sheets[i]->Back;
    if (i == left || (hasTransparentPages && i < left)) Rest(*sheets[i]->Back, *LeftPageTransform, i);
  }
  for (std::int64_t i = count - 1; i >= 0; --i) {
    if (i == right) rightPage = &*sheets[i]->Front;
    if (i == right || (hasTransparentPages && i > right))
      Rest(*sheets[i]->Front, *RightPageTransform, count - i + left);
  }
  PlaceRestingShadow(*LeftPageShadow, leftPage);
  PlaceRestingShadow(*RightPageShadow, rightPage);
}

void Curlix::PlaceRestingShadow(Image& shadow, SceneObject* page) {
  if (enableShadowEffect && page) return LayInGutter(shadow, page->GetTransform());
  SetActive(shadow, false);
  PutUnder(shadow, *BookPanel);
}

void Curlix::RaiseSheet(Image& left, Image& right) {
  // The side that comes into view is pivoted at the corner that is pulled.
  left.GetLayoutRect().SetPivot({IsForward() ? 0 : 1, 0});
  ClippingPlane->GetLayoutRect().SetPivot({IsForward() ? 1 : 0, kPlanePivotY});
  for (const Image* side : {&left, &right}) {
    BookUtility::ShowPage(side->GetSceneObject());
    Place(*side, (IsForward() ? RightPageTransform : LeftPageTransform)->Position(), 0);
  }
  if (!IsForward()) SetActive(left, true);
  if (enableShadowEffect) SetActive(IsForward() ? *Shadow : *ShadowLTR, true);
  SetActive(*ClippingPlane, true);
}

void Curlix::ShowFold(const PageFold& fold) {
  const bool forward = IsForward();
  const Image &leaving = forward ? *m_left : *m_right, &arriving = forward ? *m_right : *m_left;
  const Image &foldShadow = forward ? *Shadow : *ShadowLTR, &gutterShadow = forward ? *ShadowLTR : *Shadow;
  const Image& plane = *ClippingPlane;

  if (enableShadowEffect) {
    PutUnder(foldShadow, plane);
    Place(foldShadow, plane.GetTransform().Position(), 0);
    LayInGutter(gutterShadow, leaving);
  }

  // The side that leaves lies still, so it steps out of the plane while that moves.
  PutUnder(arriving, plane);
  PutUnder(leaving, *BookPanel);
  const Vector3 foot = BookPanel->TransformPoint({fold.foot, 0});
  Place(plane, foot, fold.clipAngle);
  Place(forward ? *RightPageShadow : *LeftPageShadow, foot, fold.clipAngle);
  Place(arriving, BookPanel->TransformPoint({fold.corner, 0}), fold.sheetAngle - fold.clipAngle);
  PutUnder(leaving, plane);
  leaving.GetSceneObject().SetSiblingIndex(0);
  PutUnder(foldShadow, arriving);
}

void Curlix::PutSheetDown() {
  m_pageDragging = false;
  const Handle<Image> left = std::exchange(m_left, nullptr), right = std::exchange(m_right, nullptr);
  if (left) left->GetLayoutRect().SetPivot(Vector2(0));
  for (const Handle<Image>& side : {left, right}) {
    if (side) PutUnder(*side, *BookPanel);
  }
  for (const Handle<Image>& image : {Shadow, ShadowLTR, ClippingPlane}) SetActive(*image, false);
}
