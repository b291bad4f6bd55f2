// The list's life, and how it loads. Its views are in vorel_scroller_cells.cpp, its motion in
// vorel_scroller_motion.cpp.

#include "ui/lists/vorel_scroller.h"

#include "platform/base/failure.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

namespace VorelUI {
namespace {

using GroupSettings = LayoutGroup::Settings;

}  // namespace

STORED_TYPE(VorelScroller);

void VorelScroller::Describe(Fields<VorelScroller>& fields) {
  fields.Add("cellPrefab", &VorelScroller::m_cellPrefab)
      .Add("reloadKeepPosition", &VorelScroller::reloadKeepPosition)
      .Add("horizontalAlign", &VorelScroller::horizontalAlign)
      .Add("verticalAlign", &VorelScroller::verticalAlign)
      .Add("scrollDirection", &VorelScroller::scrollDirection)
      .Add("spacing", &VorelScroller::spacing)
      .Add("padding", &VorelScroller::padding)
      .Add("loop", &VorelScroller::m_loop)
      .Add("scrollbarVisibility", &VorelScroller::m_scrollbarVisibility)
      .Add("snapping", &VorelScroller::snapping)
      .Add("snapVelocityThreshold", &VorelScroller::snapVelocityThreshold)
      .Add("snapWatchOffset", &VorelScroller::snapWatchOffset)
      .Add("snapJumpToOffset", &VorelScroller::snapJumpToOffset)
      .Add("snapCellCenterOffset", &VorelScroller::snapCellCenterOffset)
      .Add("snapUseCellSpacing", &VorelScroller::snapUseCellSpacing)
      .Add("snapTweenType", &VorelScroller::snapTweenType)
      .Add("snapTweenTime", &VorelScroller::snapTweenTime);
}

void VorelScroller::Awake() {
  SceneObject& object = GetSceneObject();
  ScrollView& view = object.GetOrAddComponent<ScrollView>();
  if (view.content) DestroyImmediate(&view.content->GetSceneObject());

  const bool vertical = scrollDirection == ScrollDirectionEnum::Vertical;
  SceneObject& content = SceneObject::Create("Container", &object);
  LayoutRect& container = LayoutRect::Of(content);
  if (vertical) {
    content.AddComponent<VerticalLayoutGroup>();
    container.SetAnchors({0, 1}, {1, 1});
    // Top, Middle and Bottom count 0, 1 and 2, which gives a pivot height of 1, 0.5 and 0.
    container.SetPivot({0.5f, 1 - static_cast<int>(verticalAlign) / 2.f});
  } else {
    content.AddComponent<HorizontalLayoutGroup>();
    container.SetAnchors({0, 0}, {0, 1});
    container.SetPivot({static_cast<int>(horizontalAlign) / 2.f, 0.5f});
  }
  container.SetOffsets(Vector2(0), Vector2(0));
  view.content = &container;
  view.horizontal = !vertical;
  view.vertical = vertical;

  m_firstPadder = &SceneObject::Create("First Padder", &content).AddComponent<LayoutElement>();
  m_lastPadder = &SceneObject::Create("Last Padder", &content).AddComponent<LayoutElement>();
  m_recycledCells = &SceneObject::Create("Recycled Cells", &object);
  LayoutRect::Of(*m_recycledCells);
  m_recycledCells->SetActive(false);

  // ScrollRectSize, called for m_built below, reads m_axis and m_view, so both must be set before
  // it.
  m_axis = vertical ? 1 : 0;
  m_view = &view;
  m_container = &container;
  m_follow = {this, &VorelScroller::Follow};
  // Noting the loop here keeps the first Update from taking a stored `loop` for a change and
  // rebuilding before the first load.
  m_built = {.viewport = ScrollRectSize(), .loop = m_loop};
}

void VorelScroller::OnEnable() {
  if (m_view) m_view->onValueChanged->AddListener(m_follow);
}

void VorelScroller::Update() {
  // Before the list has started, ReloadData returns without clearing the request, so it waits here
  // for a later frame.
  if (m_pendingReload) ReloadData(*m_pendingReload);
  // This also catches a SetLoop made while the list was busy, which only stores the flag.
  if (m_loop != m_built.loop || (m_loop && ScrollRectSize() != m_built.viewport)) RebuildInPlace();
  WatchMotion();
}

// The scroll view reports nothing while it is disabled, or when it has been put back where it last reported.
void VorelScroller::LateUpdate() { RefreshActive(); }

void VorelScroller::OnDisable() {
  if (m_view) m_view->onValueChanged->RemoveListener(m_follow);
  // If only the component was disabled, the object is still active and its jumps run on.
  if (GetSceneObject().IsActiveInHierarchy()) return;
  // Jumps end with the object's routines, so they get there at once, and so does the snap that a fling or a finger
  // had earned: the list comes back at rest where they would have left it.
  FinishTweens();
  // The flag is cleared before Snap runs, so one fling earns one snap. With snapping off, it is
  // left as it was.
  if (IsReady() && snapping && std::exchange(m_snapDue, false)) Snap();
}

// Clearing m_container makes IsReady false, so a later reload or change of loop builds nothing.
// Dropping the delegate releases a source that the list kept alive.
void VorelScroller::OnDestroy() {
  EndSnap();
  m_container = nullptr;
  SetDelegate(nullptr);
}

void VorelScroller::SetDelegate(Object* source) {
  if (source && !dynamic_cast<IVorelScrollerDelegate*>(source)) {
    Fail("a {} cannot be the Delegate of a list", source->GetType().Name());
  }
  m_source = source;
  m_keptSource = dynamic_cast<Component*>(source) ? nullptr : source;
  // This requests a reload to the start; it does not empty the optional. Until the next Update the
  // old cells stay.
  m_pendingReload = 0;
}

int VorelScroller::NumberOfCells() {
  // The script may replace the delegate during the call. This reference keeps the object whose
  // method is running alive until it returns.
  const Ref<Object> held = m_keptSource;
  return m_source ? CellStrip::CheckCount(Source()->GetNumberOfCells(this), "GetNumberOfCells") : 0;
}

float VorelScroller::AskSize(int dataIndex) {
  const Ref<Object> held = m_keptSource;
  const float size = m_source ? Source()->GetCellViewSize(this, dataIndex) : 0;
  // NaN passes the first test, so isfinite has to catch it along with the infinities. A size of 0
  // is allowed.
  if (size < 0 || !std::isfinite(size)) Fail("GetCellViewSize gave {} for data index {}", size, dataIndex);
  return size;
}

int VorelScroller::DataIndexOf(int cellIndex) {
  const int count = NumberOfCells();
  // With 10 items, cell 23 shows data index 3. An empty source would mean a division by zero.
  return count > 0 ? cellIndex % count : cellIndex;
}

void VorelScroller::ReloadData(float scrollPositionFactor) {
  if (!m_started) return;
  // A call from within the source's own answers ends up here. The last such request wins.
  if (m_busy) {
    m_pendingReload = scrollPositionFactor;
    return;
  }
  // Cleared before the source is asked, so a failing source is not asked again in every frame.
  m_pendingReload.reset();
  Settle();
  if (!IsReady()) m_position = 0;
  if (reloadKeepPosition) return RebuildInPlace();
  // A loop goes to the same sight in its middle set, where the scroll view has no edge to spring back from.
  Rebuild([&] {
    // This runs after the new strip is set, so ScrollSize is the new one: content of 1000 in a
    // viewport of 400 gives 600, and a factor of 0.5 aims at 300.
    MoveTo(m_strip.Wrapped(Clamped(scrollPositionFactor * ScrollSize())));
    SetLinearVelocity(0);
  });
}

void VorelScroller::SetLoop(bool loop) {
  if (std::exchange(m_loop, loop) == loop || m_busy) return;
  Settle();
  // Both are read before Rebuild replaces the strip. If the loop starts at 500, position 120
  // becomes 620 when looping is turned on, and 620 becomes 120 when it is turned off.
  const float position = m_position, formerStart = m_strip.LoopStart();
  Rebuild([&] { MoveTo(Clamped(loop ? m_strip.LoopStart() + position : position - formerStart)); });
}

void VorelScroller::RebuildInPlace() {
  if (!IsReady()) return;
  ReadPosition();
  // The position is copied, so the target stays the same whatever callbacks do to m_position
  // during the rebuild.
  Rebuild([this, position = m_position] { MoveTo(Clamped(position)); });
}

void VorelScroller::Rebuild(const std::function<void()>& place) {
  if (!IsReady()) return;
  // Noted before the source is asked: if it fails, Update sees no difference and does not rebuild
  // in every frame.
  m_built = {spacing, static_cast<float>(m_axis == 1 ? padding.top : padding.left), ScrollRectSize(), m_loop};
  Exclusively([&] {
    // An empty range, so no view is kept.
    RecycleOutside({0, -1});
    m_range = {};
    // What is left when the source fails.
    SetStrip({});

    std::vector<float> sizes(NumberOfCells());
    for (int index = 0; float& size : sizes) size = AskSize(index++);
    SetStrip({std::move(sizes), m_built});
    // The source's scripts may have destroyed the list while giving the sizes.
    if (!IsReady()) return;
    place();
    ShowVisible();
  });
  // Comes last because it compares the new strip's length with the viewport.
  SetScrollbarVisibility(m_scrollbarVisibility);
}

void VorelScroller::SetStrip(CellStrip strip) {
  m_strip = std::move(strip);
  if (!IsReady()) return;
  auto& group = m_container->GetSceneObject().RequireComponent<LayoutGroup>();
  group.Set<&GroupSettings::spacing>(m_strip.IsEmpty() ? 0 : m_built.spacing);
  group.Set<&GroupSettings::padding>(padding);
  const float trail = static_cast<float>(m_axis == 1 ? padding.bottom : padding.right);
  // A lead of 10, a strip of 300 and a trail of 20 make the content 330 long.
  m_container->SetSizeAlong(m_axis, m_built.lead + m_strip.Length() + trail);
}

void VorelScroller::SetScrollbarVisibility(ScrollbarVisibilityEnum visibility) {
  m_scrollbarVisibility = visibility;
  if (!IsReady() || m_strip.IsEmpty()) return;
  const auto scrollbar = m_axis == 1 ? m_view->VerticalScrollbar() : m_view->HorizontalScrollbar();
  if (!scrollbar) return;
  // A strip of 300 in a viewport of 200 shows the bar unless it is set to Never. A shorter strip,
  // or any loop, shows it only with Always.
  const bool needed = !m_loop && m_strip.Length() >= ScrollRectSize();
  using enum ScrollbarVisibilityEnum;
  scrollbar->GetSceneObject().SetActive(needed ? visibility != Never : visibility == Always);
}

float VorelScroller::ScrollRectSize() const { return m_view ? LayoutRect::Of(*m_view).Size()[m_axis] : 0; }

float VorelScroller::ScrollSize() const {
  // Content shorter than the viewport gives 0, not a negative range.
  return IsReady() ? std::max(0.f, m_container->Size()[m_axis] - ScrollRectSize()) : 0;
}

float VorelScroller::GetScrollPositionForCellViewIndex(int cellIndex, CellViewPositionEnum edge) const {
  return m_strip.PositionOf(cellIndex, edge);
}

float VorelScroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum edge) const {
  // In a loop whose sets hold 10 cells, data index 2 becomes cell 12. The sum is taken in 64 bits,
  // so a large index does not overflow an int.
  return m_strip.PositionOf(std::int64_t{dataIndex} + m_strip.SetSize(), edge);
}

}  // namespace VorelUI
