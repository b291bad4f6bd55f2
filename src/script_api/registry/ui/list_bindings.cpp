#include "script_api/registry/wraps.h"
#include "ui/lists/vorel_scroller.h"

using namespace VorelUI;
using Engine::Padding;

/// A table of `left`, `right`, `top` and `bottom`, in which a side that is left out is 0.
template <>
struct Bridge::Value<Padding> {
  static constexpr std::pair<const char*, int Padding::*> kSides[] = {
      {"left", &Padding::left}, {"right", &Padding::right}, {"top", &Padding::top}, {"bottom", &Padding::bottom}};

  static Padding Check(lua_State* L, int index) {
    if (!lua_istable(L, index)) RefuseValue(L, index, "table");
    const Table table(L, index);
    Padding padding;
    for (const auto& [name, side] : kSides) padding.*side = table.Get<std::optional<int>>(name).value_or(0);
    return padding;
  }

  static void Push(lua_State* L, const Padding& padding) {
    const Table table = Table::Create();
    for (const auto& [name, side] : kSides) table.Set(name, padding.*side);
    table.Push(L);
  }
};

namespace {

using TypeList = SmallList<const Type*, "VorelUI.SmallList_Type">;

/// What a list's `this` gives: only its elements.
class TypeListIndexer : public Object {
  OBJECT(Object, "VorelUI.SmallList_Type.Indexer");

  explicit TypeListIndexer(TypeList& list) : m_list(&list) {}

  const Type* Get(int index) const { return m_list->Get(index); }
  void Set(int index, const Type* item) { m_list->Set(index, item); }

 private:
  Ref<TypeList> m_list;
};

int NewTypeList(lua_State* L) {
  if (lua_gettop(L) != 0) Fail("invalid arguments to ctor method: VorelUI.SmallList<System.Type>.New");
  Bridge::Push(L, New<TypeList>());
  return 1;
}

void JumpToDataIndex(VorelScroller& scroller, int dataIndex, Opt<float> scrollerOffset, Opt<float> cellOffset,
                     Opt<bool> useSpacing, Opt<TweenType> tweenType, Opt<float> tweenTime, Opt<Action> jumpComplete,
                     Opt<LoopJumpDirectionEnum> direction) {
  scroller.JumpToDataIndex(
      dataIndex, {scrollerOffset.value_or(0), cellOffset.value_or(0), useSpacing.value_or(true),
                  tweenType.value_or(TweenType::immediate), tweenTime.value_or(0), jumpComplete.value_or(nullptr),
                  direction.value_or(LoopJumpDirectionEnum::Closest)});
}

}  // namespace

void VorelUI_SmallList_TypeWrap::Register(State& state) {
  state.Class<TypeList>()
      .Indexer<&TypeList::Get, &TypeList::Set>()
      .Method<&TypeList::Clear>("Clear")
      .Method<&TypeList::First>("First")
      .Method<&TypeList::Last>("Last")
      .Method<&TypeList::Add>("Add")
      .Method<&TypeList::AddStart>("AddStart")
      .Method<&TypeList::Insert>("Insert")
      .Method<&TypeList::RemoveStart>("RemoveStart")
      .Method<&TypeList::RemoveAt>("RemoveAt")
      .Method<&TypeList::Remove>("Remove")
      .Method<&TypeList::RemoveEnd>("RemoveEnd")
      .Method<&TypeList::Contains>("Contains")
      .Function<&NewTypeList>("New")
      .Variable<[](TypeList& list) { return New<TypeListIndexer>(list); }>("this")
      .Variable<&TypeList::data>("data")
      .Variable<&TypeList::Count>("Count");
  Bridge::BindInstance<TypeListIndexer>(state, [](Bridge::ClassBinding<TypeListIndexer>& binding) {
    binding.Indexer<&TypeListIndexer::Get, &TypeListIndexer::Set>();
  });
}

void VorelUI_VorelScroller_VorelScrollerWrap::Register(State& state) {
  using List = VorelScroller;
  state.Class<List>()
      .Method<&List::SetCellPrefab>("SetCellPrefab")
      .Method<&List::GetCellPrefab>("GetCellPrefab")
      .Method<&List::RefreshActive>("RefreshActive")
      .Method<&List::GetCellView>("GetCellView")
      .Method<&List::GetCellByIndex>("GetCellByIndex")
      .Method<&List::SetForceReload>("SetForceReload")
      .Method<[](List& list, Opt<float> factor) { list.ReloadData(factor.value_or(0)); }>("ReloadData")
      .Method<&List::RefreshActiveCellViews>("RefreshActiveCellViews")
      .Method<&List::ClearAll>("ClearAll")
      .Method<&List::ClearActive>("ClearActive")
      .Method<&List::ClearRecycled>("ClearRecycled")
      .Method<&List::ToggleLoop>("ToggleLoop")
      .Method<&JumpToDataIndex>("JumpToDataIndex")
      .Method<&List::Snap>("Snap")
      .Method<&List::GetScrollPositionForCellViewIndex>("GetScrollPositionForCellViewIndex")
      .Method<&List::GetScrollPositionForDataIndex>("GetScrollPositionForDataIndex")
      .Method<&List::GetCellViewIndexAtPosition>("GetCellViewIndexAtPosition")
      .Variable<&List::reloadKeepPosition>("reloadKeepPosition")
      .Variable<&List::horizontalAlign>("horizontalAlign")
      .Variable<&List::verticalAlign>("verticalAlign")
      .Variable<&List::scrollDirection>("scrollDirection")
      .Variable<&List::spacing>("spacing")
      .Variable<&List::padding>("padding")
      .Variable<&List::snapping>("snapping")
      .Variable<&List::snapVelocityThreshold>("snapVelocityThreshold")
      .Variable<&List::snapWatchOffset>("snapWatchOffset")
      .Variable<&List::snapJumpToOffset>("snapJumpToOffset")
      .Variable<&List::snapCellCenterOffset>("snapCellCenterOffset")
      .Variable<&List::snapUseCellSpacing>("snapUseCellSpacing")
      .Variable<&List::snapTweenType>("snapTweenType")
      .Variable<&List::snapTweenTime>("snapTweenTime")
      .Variable<&List::cellViewVisibilityChanged>("cellViewVisibilityChanged")
      .Variable<&List::cellViewWillRecycle>("cellViewWillRecycle")
      .Variable<&List::scrollerScrolled>("scrollerScrolled")
      .Variable<&List::scrollerSnapped>("scrollerSnapped")
      .Variable<&List::scrollerScrollingChanged>("scrollerScrollingChanged")
      .Variable<&List::scrollerTweeningChanged>("scrollerTweeningChanged")
      .Variable<&List::Delegate, &List::SetDelegate>("Delegate")
      .Variable<&List::ScrollPosition, &List::SetScrollPosition>("ScrollPosition")
      .Variable<&List::ScrollSize>("ScrollSize")
      .Variable<&List::NormalizedScrollPosition>("NormalizedScrollPosition")
      .Variable<&List::Loop, &List::SetLoop>("Loop")
      .Variable<&List::ScrollbarVisibility, &List::SetScrollbarVisibility>("ScrollbarVisibility")
      .Variable<&List::Velocity, &List::SetVelocity>("Velocity")
      .Variable<&List::LinearVelocity, &List::SetLinearVelocity>("LinearVelocity")
      .Variable<&List::IsScrolling>("IsScrolling")
      .Variable<&List::IsTweening>("IsTweening")
      .Variable<&List::StartCellViewIndex>("StartCellViewIndex")
      .Variable<&List::EndCellViewIndex>("EndCellViewIndex")
      .Variable<&List::StartDataIndex>("StartDataIndex")
      .Variable<&List::EndDataIndex>("EndDataIndex")
      .Variable<&List::NumberOfCells>("NumberOfCells")
      .Variable<&List::ScrollRect>("ScrollRect")
      .Variable<&List::ScrollRectSize>("ScrollRectSize")
      .Variable<&List::CellViewOffsetArray>("CellViewOffsetArray")
      .Kind<CellViewVisibilityChangedDelegate>()
      .Kind<CellViewWillRecycleDelegate>()
      .Kind<ScrollerScrolledDelegate>()
      .Kind<ScrollerSnappedDelegate>()
      .Kind<ScrollerScrollingChangedDelegate>()
      .Kind<ScrollerTweeningChangedDelegate>();
}

void VorelUI_VorelScroller_VorelScrollerCellViewWrap::Register(State& state) {
  using Cell = VorelScrollerCellView;
  state.Class<Cell>()
      .Method<&Cell::RefreshCellView>("RefreshCellView")
      .Variable<&Cell::cellIdentifier>("cellIdentifier")
      .Variable<&Cell::cellIndex>("cellIndex")
      .Variable<&Cell::dataIndex>("dataIndex")
      .Variable<&Cell::active>("active");
}
