#pragma once

#include "ui/lists/grid_scroller.h"
#include "ui/lists/lua_cells.h"

/// The grid's operations for indices that count from 1.
namespace Zarn::GridScrollerLuaExtention {

/// Null unless its row is shown; a failure when the item is of another class.
LuaGridCell* GetGridByLuaIndex(GridScroller& grid, int luaIndex);
void JumpToLuaGridIndex(GridScroller& grid, int luaIndex);

}  // namespace Zarn::GridScrollerLuaExtention

namespace Zarn::VorelScrollerLuaExtension {

/// For data sources of the host: a view of the list's own cell template, with its script object made.
LuaVorelScrollerCellView& GetCellViewByPrefab(VorelUI::VorelScroller& scroller);

}  // namespace Zarn::VorelScrollerLuaExtension
