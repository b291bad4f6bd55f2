/*
 * Keeps views for the visible cells and lets two padders fill the room of the others.
 * RefreshActive compares the visible range with the one last noted. On a change ShowVisible, run
 * inside Exclusively, puts away the views that left the range and has Show ask the source for
 * those that entered. GetCellView draws on m_recycled before it copies a template. Scripts may run
 * in between, so readiness is tested again and again, and Clear is put off while m_busy is set.
 */
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/instantiate.h"
#include "ui/lists/vorel_scroller.h"

using namespace Engine;

namespace VorelUI {
namespace {

/// More at once can only come of sizes near 0, and making their views would stall the game.
constexpr int kMaxShown = 4096;

}  // namespace

void VorelScroller::Exclusively(const std::function<void()>& work) {
  m_busy = true;
  std::exception_ptr failure;
  try {
    work();
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  // Outside the handler, because putting a view away may run a script.
  Log::Guard([this] {
    // Views lent by GetCellView that Show never took, as when the source failed midway, join the
    // recycled ones. One that has been moved out of this list's tree is left alone.
    for (const auto& view : std::exchange(m_lent, {})) {
      if (view && IsReady() && view->GetSceneObject().IsInside(GetSceneObject())) PutAway(*view);
    }
    SetPadders();
  });
  m_busy = false;
  // m_busy must be false by now, or Clear would merely note the request once more.
  Clear(std::exchange(m_pendingClear, {}));
  if (failure) std::rethrow_exception(failure);
}

void VorelScroller::RefreshActive() {
  if (!IsReady() || m_busy || m_strip.IsEmpty()) return;
  if (const float wrapped = m_strip.Wrapped(m_position); wrapped != m_position) MoveTo(wrapped);
  if (VisibleRange() != m_range) Exclusively([this] { ShowVisible(); });
}

void VorelScroller::ShowVisible() {
  if (m_strip.IsEmpty()) return;
  // Noted first, so that a source that fails is not asked again in every frame.
  const auto [first, last] = m_range = VisibleRange();
  if (last - first >= kMaxShown)
    Fail("a list cannot show {} cells at once: their sizes are too small", last - first + 1);

  // Views are added at the two ends only, so a row of them that a script has broken is begun anew.
  const bool whole = m_shown.empty() || m_shown.back().cell - m_shown.front().cell + 1 == std::ssize(ShownViews());
  // With cells 3 to 6 noted, the row should have 4 views. If one is gone ShownViews gives 3, and
  // the empty range {0, -1} puts them all away.
  RecycleOutside(whole ? m_range : CellStrip::Range{0, -1});

  // Say 3 to 6 were shown and 5 to 8 are visible now: 5 and 6 are kept, the first loop adds none
  // and the second adds 7 and 8. With nothing kept, the second loop adds the whole range.
  const int firstKept = m_shown.empty() ? first : m_shown.front().cell;
  const int firstAfter = m_shown.empty() ? first : m_shown.back().cell + 1;
  for (int cell = firstKept - 1; cell >= first; --cell) Show(cell, ListPositionEnum::First);
  for (int cell = firstAfter; cell <= last; ++cell) Show(cell, ListPositionEnum::Last);
}

void VorelScroller::Show(int cell, ListPositionEnum end) {
  const int count = NumberOfCells();
  if (count == 0 || !m_source || !IsReady()) return;
  // In a looping list of 5 items, cell 12 shows item 2.
  const int dataIndex = cell % count;
  const Ref<Object> held = m_keptSource;
  const Handle view = Source()->GetCellView(this, dataIndex, cell);
  if (!IsReady()) return;
  if (!view) Fail("GetCellView gave no cell view for data index {}", dataIndex);
  if (std::ranges::count(m_shown, view, &Shown::view) > 0) {
    Fail("GetCellView gave a cell view that is already shown, for data index {}", dataIndex);
  }

  view->cellIndex = cell;
  view->dataIndex = dataIndex;
  view->active = true;
  SceneObject& object = view->GetSceneObject();
  object.SetParent(&m_container->GetSceneObject(), false);
  if (!view || !IsReady()) return;
  std::erase(m_lent, view);
  std::erase(m_recycled, view);
  const bool atStart = end == ListPositionEnum::First;
  m_shown.insert(atStart ? m_shown.begin() : m_shown.end(), {view, cell});
  // Index 0 is left to the first padder, so a view put in front gets 1. At the end a fourth view
  // gets 4, as the size already counts it.
  object.SetSiblingIndex(atStart ? 1 : static_cast<int>(m_shown.size()));
  object.GetTransform().SetLocalScale(Vector3(1));
  SetLength(object.GetOrAddComponent<LayoutElement>(), m_strip.SizeOf(cell));
  cellViewVisibilityChanged(view.Get());
}

void VorelScroller::RecycleOutside(CellStrip::Range kept) {
  for (auto shown = m_shown.begin(); shown != m_shown.end() && IsReady();) {
    const auto [view, cell] = *shown;
    if (cell >= kept.first && cell <= kept.last) {
      ++shown;
      continue;
    }
    // Raised while the view still has its indices; cellViewVisibilityChanged follows PutAway, when
    // `active` is false.
    if (view) cellViewWillRecycle(view.Get());
    shown = m_shown.erase(shown);
    if (view && IsReady()) PutAway(*view);
    if (view && IsReady()) cellViewVisibilityChanged(view.Get());
  }
}

void VorelScroller::PutAway(CellView& view) {
  m_recycled.emplace_back(&view);
  view.GetSceneObject().SetParent(&*m_recycledCells, false);
  view.cellIndex = view.dataIndex = 0;
  view.active = false;
}

void VorelScroller::SetPadders() {
  if (m_shown.empty() || !IsReady()) return;
  const auto pad = [this](LayoutElement& padder, float room) {
    SetLength(padder, room);
    padder.GetSceneObject().SetActive(room > 0);
  };
  pad(*m_firstPadder, m_strip.RoomBefore(m_shown.front().cell));
  pad(*m_lastPadder, m_strip.RoomAfter(m_shown.back().cell));
}

void VorelScroller::SetLength(LayoutElement& element, float length) const {
  m_axis == 1 ? element.SetMinHeight(length) : element.SetMinWidth(length);
}

VorelScrollerCellView& VorelScroller::GetCellView(const CellView& cellPrefab) {
  // Empty handles go first, since the search below reads cellIdentifier through each handle.
  std::erase(m_recycled, Handle<CellView>());
  const auto recycled = std::ranges::find(m_recycled, cellPrefab.cellIdentifier, &CellView::cellIdentifier);
  Handle<CellView> view;
  if (recycled != m_recycled.end()) {
    view = *recycled;
    m_recycled.erase(recycled);
  } else {
    view = &Instantiate(cellPrefab, {.parent = &m_container->GetSceneObject()});
    view->GetTransform().SetLocalPosition(Vector3(0));
    view->GetTransform().SetLocalEulerAngles(Vector3(0));
  }
  if (m_busy) m_lent.push_back(view);
  return *view;
}

std::vector<VorelScrollerCellView*> VorelScroller::ShownViews() const {
  std::vector<CellView*> views;
  for (const Shown& shown : m_shown) {
    if (shown.view) views.push_back(shown.view.Get());
  }
  return views;
}

VorelScrollerCellView* VorelScroller::FindShown(int CellView::*index, int value) const {
  const auto views = ShownViews();
  // Where a looping list shows one item twice, this finds the view nearer the start.
  const auto found = std::ranges::find(views, value, index);
  return found == views.end() ? nullptr : *found;
}

void VorelScroller::RefreshActiveCellViews() {
  // A refresh may change m_shown, so the loop runs over the separate list that ShownViews makes.
  for (CellView* view : ShownViews()) {
    if (!view->IsDestroyed() && view->active) view->RefreshCellView();
  }
}

void VorelScroller::Clear(Clearing what) {
  if (m_busy) {
    m_pendingClear.shown |= what.shown;
    m_pendingClear.recycled |= what.recycled;
    return;
  }
  // Taken off the lists first: a view tells the scripts of its end, and they may reload.
  std::vector<Handle<CellView>> doomed;
  if (what.shown) {
    for (const Shown& shown : std::exchange(m_shown, {})) doomed.push_back(shown.view);
  }
  if (what.recycled) std::ranges::move(std::exchange(m_recycled, {}), std::back_inserter(doomed));
  for (const auto& view : doomed) {
    if (view) DestroyImmediate(&view->GetSceneObject());
  }
}

}  // namespace VorelUI
