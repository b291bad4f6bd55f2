#pragma once

#include "platform/engine/widgets/scroll_view.h"

namespace Zarn {

/// Makes the scroll view beside it stop at pages that are one viewport long: after a drag at the nearest, after a fling
/// at the next in that direction. A view that scrolls both ways is left alone.
class ScrollPage : public Engine::Component, public Engine::DragHandler {
  OBJECT(Component, "Zarn.ScrollPage");

  using OnPageChangeDelegate = Callback<void(), "Zarn.ScrollPage.OnPageChangeDelegate">;

  static void Describe(Engine::Fields<ScrollPage>& fields);

  /// From 0. It changes when the content has arrived.
  int CurPage() const { return m_page; }
  /// Each does nothing at its end of the pages.
  void NextPage();
  void PreviousPage();
  /// Counts the pages anew; call it after changing the content's size.
  void ResizeContent();

  /// A press stops a turn under way; the page is settled once the last finger has lifted.
  void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

  OnPageChangeDelegate OnPageChange;

 private:
  void Start() override;
  void Update() override;

  int Axis() const { return m_view->horizontal ? 0 : 1; }
  /// In whole units, as all that follows.
  float PageLength() const { return std::trunc(m_viewportSize[Axis()]); }
  int CountPages() const;
  /// How far the content has scrolled from its start; negative while it is pulled back beyond that.
  float Progress() const;
  int PageAt(float progress) const;
  /// The page to turn from: the one last noted, unless the content has been moved since, as a list's jump moves it.
  int TurningPage() const;

  void BeginStroke(Vector2 position);
  void Turn(int from, int pages);
  void Snap();
  void Advance(float distance);
  void NotePage();

  /// A faster stroke, in pixels per tenth of a second, is a fling.
  float m_speed = 300;

  Handle<Engine::ScrollView> m_view;
  Vector2 m_viewportSize{0};
  bool m_canPage = false;
  bool m_counted = false;
  int m_pageCount = 1;
  int m_page = 0;
  /// Where the content was when the page was noted.
  float m_pageProgress = 0;
  /// The page that the current drag turns from, if it is a fling.
  int m_dragPage = 0;
  /// A stroke is the part of a drag since it last changed direction.
  Vector2 m_strokeStart{0};
  double m_strokeTime = 0;
  /// Of the finger that began to drag last, which moves the content.
  int m_strokePointer = 0;
  /// A finger stopped a turn, or let go while another was still down.
  bool m_settleDue = false;
  Vector2 m_lastPosition{0};
};

}  // namespace Zarn
