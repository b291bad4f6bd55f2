/*
 * Binds the recycling list, its cell views and a small list of types. Much of the code converts
 * between script values and C++ ones: optional arguments get defaults, and padding can be given as
 * a table. Reading `padding` or `this` gives a small helper object that refers back to its list,
 * so that edits made through it reach the list and not a copy. Those helper classes are bound
 * separately, through `BindInstance`, beside the class that hands them out.
 */
#include "script_api/registry/wraps.h"
#include "ui/lists/vorel_scroller.h"

using namespace VorelUI;
using Engine::Padding;

namespace {

/// What a list's `padding` gives: the list's own margins, so that `list.padding.top = 5` changes them.
class ListPadding : public Object {
  OBJECT(Object, "VorelUI.VorelScroller.VorelScroller.Padding");

  // Takes the list by reference and keeps its address, so a view is made for an existing list and
  // has no state of its own.
  explicit ListPadding(VorelScroller& of) : list(&of) {}

  // The side is a template argument because the two lambdas below are template arguments
  // themselves and so cannot capture it. One definition thus serves all four sides.
  template <int Padding::*Side>
  static void BindSide(Bridge::ClassBinding<ListPadding>& binding, const char* name) {
    // Both lambdas go to the list at each access. If C++ code sets the top margin to 8 after a
    // script has stored `list.padding`, the stored object then reads 8.
    binding.Variable<[](ListPadding& self) { return self.list->padding.*Side; },
                     [](ListPadding& self, int margin) { self.list->padding.*Side = margin; }>(name);
  }

  Handle<VorelScroller> list;
};

}  // namespace

/// Some list's padding, or a table of `left`, `right`, `top` and `bottom` in which a side that is left out is 0.
template <>
struct Bridge::Value<Padding> {
  // Used when a script assigns to a `Padding` member. It returns a plain value, so the receiving
  // list keeps no tie to the source. The specialization must stand before the bindings that use
  // it, since C++ does not allow one to be declared after its first implicit use.
  static Padding Check(lua_State* L, int index) {
    // Makes `a.padding = b.padding` work: the value read from `b` is a `ListPadding`, not a table,
    // and its four numbers are copied. Later changes to `b` do not reach `a`.
    if (Value<ListPadding&>::Is(L, index)) return Value<ListPadding&>::Check(L, index).list->padding;
    // Reading fields below needs a real table, so any other kind of value has to be turned away
    // first.
    if (!lua_istable(L, index)) RefuseValue(L, index, "table");
    const Table table(L, index);
    // An absent key gives an empty optional, which becomes 0. For `{left = 4, top = 2}` the result
    // is left 4, right 0, top 2, bottom 0.
    const auto side = [&](const char* name) { return table.Get<std::optional<int>>(name).value_or(0); };
    // The values are matched by position, so this order has to agree with the order of the members
    // of `Padding`.
    return {side("left"), side("right"), side("top"), side("bottom")};
  }
};

namespace {

using TypeList = SmallList<const Type*, "VorelUI.SmallList_Type">;

/// What a list's `this` gives: only its elements.
class TypeListIndexer : public Object {
  OBJECT(Object, "VorelUI.SmallList_Type.Indexer");

  // Refers to the list it was made from, so `list.this[i] = t` changes that list.
  explicit TypeListIndexer(TypeList& list) : m_list(&list) {}

  const Type* Get(int index) const { return m_list->Get(index); }
  // The list stores pointers, hence the address: the type object itself is not copied.
  void Set(int index, const Type& item) { m_list->Set(index, &item); }

 private:
  Ref<TypeList> m_list;
};

/// An array is shared with the list; a sequence is copied into a new one.
void SetData(TypeList& list, Bridge::Any data) {
  using Array = Bridge::Array<const Type*>;
  // `Bridge::Any` leaves the value unchecked and unpacks into the Lua state and the stack index,
  // so the kind of value can be tested here.
  const auto [L, index] = data;
  // With `list.data = {A, B}` a new array of two is made, and later edits of that Lua table do not
  // reach the list. Any value that is not a table must pass the check for a bound array. The
  // explicit `Ref<Array>` gives the second branch a type that fits the first.
  list.data = lua_istable(L, index) ? New<Array>(Bridge::Value<std::vector<const Type*>>::Check(L, index))
                                    : Ref<Array>(Bridge::Value<Array*>::Check(L, index));
}

// A raw Lua function, so it counts its own arguments. Only a call with none is accepted; a call
// written with a colon passes the class as a first argument and fails.
int NewTypeList(lua_State* L) {
  if (lua_gettop(L) != 0) Fail("invalid arguments to ctor method: VorelUI.SmallList<System.Type>.New");
  // The new list must be on the stack before returning 1, which tells Lua that one result is
  // there.
  Bridge::Push(L, New<TypeList>());
  return 1;
}

// Lets a script give just the data index, or pass nil for values it wants to skip.
// `JumpToDataIndex(7, nil, 0.5)` jumps to 7 with scroller offset 0, cell offset 0.5, spacing on,
// an immediate move, time 0, no completion callback and the closest direction.
void JumpToDataIndex(VorelScroller& scroller, int dataIndex, Opt<float> scrollerOffset, Opt<float> cellOffset,
                     Opt<bool> useSpacing, Opt<TweenType> tweenType, Opt<float> tweenTime, Opt<Action> jumpComplete,
                     Opt<LoopJumpDirectionEnum> direction) {
  // The options are filled by position, so a new option or a changed order in that structure has
  // to be mirrored here.
  scroller.JumpToDataIndex(
      dataIndex, {scrollerOffset.value_or(0), cellOffset.value_or(0), useSpacing.value_or(true),
                  tweenType.value_or(TweenType::immediate), tweenTime.value_or(0), jumpComplete.value_or(nullptr),
                  direction.value_or(LoopJumpDirectionEnum::Closest)});
}

}  // namespace

void VorelUI_SmallList_TypeWrap::Register(State& state) {
  // An element given by a script is a type object, never nil, as for `AddComponent`.
  state.Class<TypeList>()
      .Indexer<&TypeList::Get, [](TypeList& list, int index, const Type& item) { list.Set(index, &item); }>()
      .Method<&TypeList::Clear>("Clear")
      .Method<&TypeList::First>("First")
      .Method<&TypeList::Last>("Last")
      .Method<[](TypeList& list, const Type& item) { list.Add(&item); }>("Add")
      .Method<[](TypeList& list, const Type& item) { list.AddStart(&item); }>("AddStart")
      .Method<[](TypeList& list, const Type& item, int index) { list.Insert(&item, index); }>("Insert")
      .Method<&TypeList::RemoveStart>("RemoveStart")
      .Method<&TypeList::RemoveAt>("RemoveAt")
      .Method<[](TypeList& list, const Type& item) { return list.Remove(&item); }>("Remove")
      .Method<&TypeList::RemoveEnd>("RemoveEnd")
      .Method<[](TypeList& list, const Type& item) { return list.Contains(&item); }>("Contains")
      .Function<&NewTypeList>("New")
      .Variable<[](TypeList& list) { return New<TypeListIndexer>(list); }>("this")
      .Variable<&TypeList::data, &SetData>("data")
      .Variable<&TypeList::Count>("Count");
  // Gives the object returned by `this` its element access. Each read of `this` makes a new
  // indexer, but indexers made from the same list all work on that list.
  Bridge::BindInstance<TypeListIndexer>(state, [](Bridge::ClassBinding<TypeListIndexer>& binding) {
    binding.Indexer<&TypeListIndexer::Get, &TypeListIndexer::Set>();
  });
}

void VorelUI_VorelScroller_VorelScrollerWrap::Register(State& state) {
  using List = VorelScroller;
  // Where a variable names two accessors, the second handles writes: assigning `Loop` runs
  // `SetLoop`. For `padding` the two sides differ in type: a read makes a new `ListPadding` view,
  // while a write converts the value to `Padding` and stores it. `ReloadData` without an argument
  // uses the factor 0.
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
      .Variable<[](List& list) { return New<ListPadding>(list); }, &List::padding>("padding")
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
  Bridge::BindInstance<ListPadding>(state, [](Bridge::ClassBinding<ListPadding>& binding) {
    // These names match the table keys accepted for a padding value. All four members are `int`,
    // so the compiler would not notice a name paired with the wrong side.
    ListPadding::BindSide<&Padding::left>(binding, "left");
    ListPadding::BindSide<&Padding::right>(binding, "right");
    ListPadding::BindSide<&Padding::top>(binding, "top");
    ListPadding::BindSide<&Padding::bottom>(binding, "bottom");
  });
}

void VorelUI_VorelScroller_VorelScrollerCellViewWrap::Register(State& state) {
  using Cell = VorelScrollerCellView;
  // The indices are spelled `cellIndex` and `dataIndex` in lower case here, unlike those of the
  // Lua cell view class.
  state.Class<Cell>()
      .Method<&Cell::RefreshCellView>("RefreshCellView")
      .Variable<&Cell::cellIdentifier>("cellIdentifier")
      .Variable<&Cell::cellIndex>("cellIndex")
      .Variable<&Cell::dataIndex>("dataIndex")
      .Variable<&Cell::active>("active");
}
