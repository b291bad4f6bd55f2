#pragma once

#include <functional>

#include "platform/engine/canvas/layout_element.h"
#include "platform/engine/canvas/layout_group.h"
#include "platform/engine/widgets/scroll_view.h"
#include "ui/lists/cell_strip.h"
#include "ui/lists/vorel_scroller_cell_view.h"

namespace VorelUI {

class VorelScroller;

/// What a list asks about its content. Indices count from 0.
class IVorelScrollerDelegate {
 public:
  virtual int GetNumberOfCells(VorelScroller* scroller) = 0;
  /// Along the scroll axis.
  virtual float GetCellViewSize(VorelScroller* scroller, int dataIndex) = 0;
  /// The view, filled; normally one from `VorelScroller::GetCellView`.
  virtual VorelScrollerCellView* GetCellView(VorelScroller* scroller, int dataIndex, int cellIndex) = 0;

 protected:
  ~IVorelScrollerDelegate() = default;
};

using CellViewVisibilityChangedDelegate =
    Callback<void(Ref<VorelScrollerCellView>), "VorelUI.VorelScroller.CellViewVisibilityChangedDelegate">;
using CellViewWillRecycleDelegate =
    Callback<void(Ref<VorelScrollerCellView>), "VorelUI.VorelScroller.CellViewWillRecycleDelegate">;
/// The scroll view's normalised position, and the scroll position.
using ScrollerScrolledDelegate =
    Callback<void(Ref<VorelScroller>, Vector2, float), "VorelUI.VorelScroller.ScrollerScrolledDelegate">;
/// The cell index, the data index, and the view if it is shown.
using ScrollerSnappedDelegate = Callback<void(Ref<VorelScroller>, int, int, Ref<VorelScrollerCellView>),
                                         "VorelUI.VorelScroller.ScrollerSnappedDelegate">;
using ScrollerScrollingChangedDelegate =
    Callback<void(Ref<VorelScroller>, bool), "VorelUI.VorelScroller.ScrollerScrollingChangedDelegate">;
using ScrollerTweeningChangedDelegate =
    Callback<void(Ref<VorelScroller>, bool), "VorelUI.VorelScroller.ScrollerTweeningChangedDelegate">;

/// Where in the viewport a jump puts its item, and how it gets there.
struct Jump {
  /// A place in the viewport and a point of the cell that are to meet: 0 is the start edge and 1 the end edge.
  float scrollerOffset = 0;
  float cellOffset = 0;
  /// Counts the gaps beside the cell as part of it.
  bool useSpacing = true;
  TweenType tweenType = TweenType::immediate;
  float tweenTime = 0;
  Action jumpComplete;
  LoopJumpDirectionEnum loopJumpDirection = LoopJumpDirectionEnum::Closest;
};

/// A list of any length on the scroll view of its object. Only the cells that meet the viewport have views; two padders
/// take the room of the others, and views that leave are kept for the cells that come.
///
/// While the list is asking its data source or moving views, a clear waits until that is over, and a reload or a change
/// of `Loop` until the next frame. A failure of the source reaches the caller and leaves cells missing until the next
/// reload.
class VorelScroller : public Engine::Component {
  OBJECT(Component, "VorelUI.VorelScroller.VorelScroller");

  using CellView = VorelScrollerCellView;

  static void Describe(Engine::Fields<VorelScroller>& fields);

  /// An object that implements `IVorelScrollerDelegate`, or null. Setting it has the list reload in the next frame.
  Object* Delegate() const { return m_source.Get(); }
  void SetDelegate(Object* source);
  int NumberOfCells();

  /// Asks for everything anew, and goes to that share of the way unless `reloadKeepPosition` is set. Does nothing
  /// before the component has started or `SetForceReload` has been called.
  void ReloadData(float scrollPositionFactor = 0);
  void SetForceReload() { m_started = true; }

  bool Loop() const { return m_loop; }
  void SetLoop(bool loop);
  void ToggleLoop() { SetLoop(!m_loop); }
  ScrollbarVisibilityEnum ScrollbarVisibility() const { return m_scrollbarVisibility; }
  void SetScrollbarVisibility(ScrollbarVisibilityEnum visibility);

  /// A template that the list merely keeps for its data source.
  CellView* GetCellPrefab() const { return m_cellPrefab.Get(); }
  void SetCellPrefab(CellView* prefab) { m_cellPrefab = prefab; }
  /// For the data source: a recycled view with the template's identifier, or else a new copy of the template.
  CellView& GetCellView(const CellView& cellPrefab);
  /// Null unless the cell is shown.
  CellView* GetCellByIndex(int cellIndex) const { return FindShown(&CellView::cellIndex, cellIndex); }
  void RefreshActiveCellViews();
  /// Destroy the views that are shown, those that wait to be used again, or both.
  void ClearActive() { Clear({.shown = true}); }
  void ClearRecycled() { Clear({.recycled = true}); }
  void ClearAll() { Clear({.shown = true, .recycled = true}); }

  int StartCellViewIndex() const { return m_range.first; }
  int EndCellViewIndex() const { return m_range.last; }
  int StartDataIndex() { return DataIndexOf(m_range.first); }
  int EndDataIndex() { return DataIndexOf(m_range.last); }

  Engine::ScrollView* ScrollRect() const { return m_view.Get(); }
  /// The viewport's size, and by how much the content exceeds it.
  float ScrollRectSize() const;
  float ScrollSize() const;
  const Ref<SmallList<float>>& CellViewOffsetArray() const { return m_strip.Offsets(); }
  float GetScrollPositionForCellViewIndex(int cellIndex, CellViewPositionEnum edge) const;
  /// In a looping list, of the item's first cell in the middle set.
  float GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum edge) const;
  int GetCellViewIndexAtPosition(float position) const { return m_strip.CellAt(position); }

  /// From the start of the content to the start of the viewport; at most the start of the last cell. The views follow
  /// before the next picture, or with `RefreshActive`. Setting it stops every jump, the snap and any fling, and leaves
  /// the list there at rest, as a reload, a change of `Loop` and switching the scroll view off do.
  float ScrollPosition() const { return m_position; }
  void SetScrollPosition(float position);
  float NormalizedScrollPosition() const { return DivideOr(m_position, ScrollSize(), 0); }
  /// Brings a looping list back to its middle set, and shows the cells at the scroll position.
  void RefreshActive();

  /// Setting a speed along the axis flings the list as a finger would; setting none stops it.
  Vector2 Velocity() const { return m_view->velocity; }
  void SetVelocity(Vector2 velocity);
  float LinearVelocity() const { return Velocity()[m_axis]; }
  void SetLinearVelocity(float speed);
  bool IsScrolling() const { return m_scrolling; }
  bool IsTweening() const { return m_tweening; }

  /// A jump does not stop one that is under way. An inactive list gets there at once, and so does one that is hidden
  /// on its way. A finger on the list stops it.
  void JumpToDataIndex(int dataIndex, const Jump& jump = {});
  /// Jumps, as the snap settings say, to the cell at `snapWatchOffset` of the viewport, in place of a snap under way.
  void Snap();

  bool reloadKeepPosition = false;
  /// These three are read when the list wakes. The alignments place content that is shorter than the viewport.
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
  /// These two are read at each reload.
  float spacing = 0;
  Engine::Padding padding;

  /// Whether the list snaps once after the last finger lets go of it or a fling: as soon as it moves no faster than
  /// the threshold, which may be at once. Never while any finger is down on it, nor after a move that sets no speed.
  bool snapping = false;
  float snapVelocityThreshold = 0;
  float snapWatchOffset = 0;
  /// The snap's `Jump`.
  float snapJumpToOffset = 0;
  float snapCellCenterOffset = 0;
  bool snapUseCellSpacing = false;
  TweenType snapTweenType = TweenType::immediate;
  float snapTweenTime = 0;

  CellViewVisibilityChangedDelegate cellViewVisibilityChanged;
  CellViewWillRecycleDelegate cellViewWillRecycle;
  ScrollerScrolledDelegate scrollerScrolled;
  ScrollerSnappedDelegate scrollerSnapped;
  ScrollerScrollingChangedDelegate scrollerScrollingChanged;
  ScrollerTweeningChangedDelegate scrollerTweeningChanged;

 protected:
  /// 0 for a horizontal list and 1 for a vertical one.
  int Axis() const { return m_axis; }
  /// First to last.
  std::vector<CellView*> ShownViews() const;
  /// The first of them whose `index` has that value.
  CellView* FindShown(int CellView::*index, int value) const;

 private:
  /// The list goes by its own note of the cell, because scripts can write the view's.
  struct Shown {
    Handle<CellView> view;
    int cell;
  };

  struct Clearing {
    bool shown = false;
    bool recycled = false;
  };

  void Awake() override;
  void OnEnable() override;
  void Start() override { m_started = true; }
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Loading: vorel_scroller.cpp.
  /// From waking until the list or its parts are destroyed, which any call of a script may do.
  bool IsReady() const { return m_view && m_container; }
  IVorelScrollerDelegate* Source() const { return dynamic_cast<IVorelScrollerDelegate*>(m_source.Get()); }
  float AskSize(int dataIndex);
  int DataIndexOf(int cellIndex);
  /// Recycles the views, asks for the sizes, has `place` put the viewport somewhere, and shows what is there.
  void Rebuild(const std::function<void()>& place);
  void RebuildInPlace();
  void SetStrip(CellStrip strip);

  // The views: vorel_scroller_cells.cpp.
  /// Runs `work` with reloads and clears held back, and tidies up after it whether or not it fails.
  void Exclusively(const std::function<void()>& work);
  CellStrip::Range VisibleRange() const { return m_strip.Between(m_position, m_position + ScrollRectSize()); }
  void ShowVisible();
  void Show(int cell, ListPositionEnum end);
  void RecycleOutside(CellStrip::Range kept);
  void PutAway(CellView& view);
  void SetPadders();
  void SetLength(Engine::LayoutElement& element, float length) const;
  void Clear(Clearing what);

  // Motion: vorel_scroller_motion.cpp.
  float Clamped(float position) const;
  /// Takes the scroll position from the content's place, and the other way round. Neither touches the velocity.
  void ReadPosition();
  void MoveTo(float position);
  /// The scroll position, as a jump sets it: it stops a fling, and nothing else.
  void Place(float position);
  void Follow(Vector2 normalized);
  void WatchMotion();
  float TargetOf(int dataIndex, const Jump& jump);
  void TravelTo(float target, const Jump& jump);
  Engine::Routine Tween(float from, float to, Jump jump);
  void Arrive(float target, const Action& jumpComplete);
  /// The jumps under way, and the snap among them, end where they are, without their completions; or only the snap.
  void CancelTweens(bool snapOnly = false);
  /// They get there at once.
  void FinishTweens();
  /// Cancels them and stops the list, with no snap to come.
  void Settle();
  void HeedHands();
  void SnapIfDue();
  void EndSnap();

  Handle<CellView> m_cellPrefab;
  bool m_loop = false;
  ScrollbarVisibilityEnum m_scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;

  Handle<Object> m_source;
  /// The source again, unless the scene owns it.
  Ref<Object> m_keptSource;

  int m_axis = 1;
  Handle<Engine::ScrollView> m_view;
  Engine::Events::Vector2Action m_follow;
  Handle<Engine::LayoutRect> m_container;
  Handle<Engine::LayoutElement> m_firstPadder, m_lastPadder;
  Handle<Engine::SceneObject> m_recycledCells;

  bool m_started = false;
  bool m_busy = false;
  std::optional<float> m_pendingReload;
  Clearing m_pendingClear;

  /// What the strip was last built for.
  CellStrip::Settings m_built;
  CellStrip m_strip;
  CellStrip::Range m_range;
  std::vector<Shown> m_shown;
  std::vector<Handle<CellView>> m_recycled;
  /// Taken by the data source and not handed back yet.
  std::vector<Handle<CellView>> m_lent;

  float m_position = 0;
  bool m_scrolling = false;
  bool m_tweening = false;
  float m_tweenElapsed = 0;
  struct Tweening {
    int id;
    float target;
    Action done;
    bool snap;
  };
  /// Each jump under way, as long as nothing has cancelled it.
  std::vector<Tweening> m_tweens;
  int m_lastTween = 0;
  /// The tween that starts next is a snap's.
  bool m_startingSnap = false;
  /// The scroll view was enabled when the list last looked.
  bool m_viewEnabled = true;
  /// Present during a snap.
  std::optional<bool> m_inertiaBeforeSnap;
  /// A finger has dragged the list or taken it from a jump, or it has been flung, since it last snapped or was moved
  /// otherwise.
  bool m_snapDue = false;
};

}  // namespace VorelUI
