/*
 * Describes the grid and scroller cell classes to the script state. A `Register` opens a class
 * binding with `state.Class<T>()` and chains the members onto it, pairing a C++ member with the
 * string by which scripts find it. `Method` entries work on an instance, `Function` entries are
 * called without one, and `Variable` entries give access to a property. Two local helpers stand in
 * for an overloaded member that cannot be named directly as a template argument.
 */
#include "script_api/extensions/scroller_extensions.h"
#include "script_api/registry/wraps.h"
#include "ui/lists/lua_data_sources.h"

using namespace Zarn;
using VorelUI::VorelScroller;
using VorelUI::VorelScrollerCellView;

namespace {

// `GridScroller::GetCellView` is overloaded, so its bare address would be ambiguous in the
// binding; this function has a single signature and settles which form is meant.
VorelScrollerCellView& ViewOfTemplate(GridScroller& grid, const VorelScrollerCellView& cellPrefab) {
  return grid.GetCellView(cellPrefab);
}

// The row form of the same call. It returns a pointer where the template form returns a reference,
// so a null result can be passed on.
VorelScrollerCellView* ViewOfRow(GridScroller& grid, VorelScroller* scroller, int dataIndex, int cellIndex) {
  return grid.GetCellView(scroller, dataIndex, cellIndex);
}

}  // namespace

void Zarn_GridScrollerWrap::Register(State& state) {
  // Both forms of `GetCellView` share one script name and differ in argument count: one value
  // after the grid picks the template form, three pick the row form. Assigning `NumOfColumns` goes
  // through `SetNumOfColumns`, not straight to a field.
  state.Class<GridScroller>()
      .Method<&GridScroller::StopScrollImdy>("StopScrollImdy")
      .Method<&GridScroller::RunScrollImdy>("RunScrollImdy")
      .Method<&GridScroller::GetNumberOfCells>("GetNumberOfCells")
      .Method<&GridScroller::GetCellViewSize>("GetCellViewSize")
      .Method<&ViewOfTemplate, &ViewOfRow>("GetCellView")
      .Method<&GridScroller::GetGridByPrefab>("GetGridByPrefab")
      .Method<&GridScroller::GetGridByIndex>("GetGridByIndex")
      .Method<&GridScroller::ActiveGridStartIndex>("ActiveGridStartIndex")
      .Method<&GridScroller::JumpToGridIndex>("JumpToGridIndex")
      .Method<&GridScrollerLuaExtention::JumpToLuaGridIndex>("JumpToLuaGridIndex")
      .Method<&GridScrollerLuaExtention::GetGridByLuaIndex>("GetGridByLuaIndex")
      .StaticVariable<&GridScroller::Settings::GridScrollerPrefabPath>("GridScrollerPrefabPath")
      .Variable<&GridScroller::prefabName>("prefabName")
      .Variable<&GridScroller::IsMouseLeftButtonUp>("IsMouseLeftButtonUp")
      .Variable<&GridScroller::NumOfColumns, &GridScroller::SetNumOfColumns>("NumOfColumns")
      .Variable<&GridScroller::SizeOfGrid>("SizeOfGrid")
      .Variable<&GridScroller::GridScrollerDelegate>("GridScrollerDelegate");
}

void Zarn_GridCellWrap::Register(State& state) {
  state.Class<GridCell>()
      .Method<&GridCell::RefreshGridCell>("RefreshGridCell")
      .Method<&GridCell::Init>("Init")
      .Variable<&GridCell::gridIndex>("gridIndex");
}

// The index is spelled `GridIndex` here but `gridIndex` on `GridCell`; Lua names are
// case-sensitive, so the two cannot be swapped in a script.
void Zarn_LuaGridCellWrap::Register(State& state) {
  state.Class<LuaGridCell>()
      .Function<&LuaGridCell::CleanFunction>("CleanFunction")
      .Function<&LuaGridCell::Create>("Create")
      .Method<&LuaGridCell::Init>("Init")
      .Method<&LuaGridCell::RefreshGridCell>("RefreshGridCell")
      .Method<&LuaGridCell::AllVarBind>("AllVarBind")
      .Method<&LuaGridCell::SetHandler>("SetHandler")
      .Method<&LuaGridCell::ClearAllBinding>("ClearAllBinding")
      .Variable<&LuaGridCell::luaClassName>("luaClassName")
      .Variable<&LuaGridCell::prefabName>("prefabName")
      .Variable<&LuaGridCell::GridIndex>("GridIndex");
}

void Zarn_LuaVorelScrollerCellViewWrap::Register(State& state) {
  using Cell = LuaVorelScrollerCellView;
  state.Class<Cell>()
      .Function<&Cell::Create>("Create")
      .Method<&Cell::Init>("Init")
      .Method<&Cell::SetHandler>("SetHandler")
      .Method<&Cell::RefreshCellView>("RefreshCellView")
      .Method<&Cell::AllVarBind>("AllVarBind")
      .Method<&Cell::ClearAllBinding>("ClearAllBinding")
      .Variable<&Cell::luaClassName>("luaClassName")
      .Variable<&Cell::prefabName>("prefabName")
      .Variable<&Cell::DataIndex>("DataIndex")
      .Variable<&Cell::CellIndex>("CellIndex");
}

void Zarn_LuaVorelScrollerDelegateWrap::Register(State& state) {
  using Source = LuaVorelScrollerDelegate;
  // A script builds this source from one function, whereas the grid source below is constructed
  // with no arguments.
  state.Class<Source>()
      .Function<&Source::Create>("Create")
      .Method<&Source::GetNumberOfCells>("GetNumberOfCells")
      .Method<&Source::GetCellViewSize>("GetCellViewSize")
      .Method<&Source::GetCellView>("GetCellView")
      .Constructor<Bridge::Function>();
}

void Zarn_LuaGridScrollerDelegateWrap::Register(State& state) {
  using Source = LuaGridScrollerDelegate;
  state.Class<Source>()
      .Function<&Source::Create>("Create")
      .Method<&Source::GetNumberOfGrids>("GetNumberOfGrids")
      .Method<&Source::GridAt>("GridAt")
      .Constructor<>();
}
