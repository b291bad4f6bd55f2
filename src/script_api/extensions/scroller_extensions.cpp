#include "script_api/extensions/scroller_extensions.h"

#include "platform/base/failure.h"

namespace Zarn {

LuaGridCell* GridScrollerLuaExtention::GetGridByLuaIndex(GridScroller& grid, int luaIndex) {
  GridCell* item = grid.GetGridByIndex(ToInt(luaIndex - 1.0));
  if (item && !As<LuaGridCell>(item)) Fail("item {} of the grid is no Zarn.LuaGridCell", luaIndex);
  return As<LuaGridCell>(item);
}

void GridScrollerLuaExtention::JumpToLuaGridIndex(GridScroller& grid, int luaIndex) {
  grid.JumpToGridIndex(ToInt(luaIndex - 1.0));
}

LuaVorelScrollerCellView& VorelScrollerLuaExtension::GetCellViewByPrefab(VorelUI::VorelScroller& scroller) {
  Engine::SceneObject& object = scroller.GetCellView(Require(scroller.GetCellPrefab())).GetSceneObject();
  auto& cell = object.RequireComponent<LuaVorelScrollerCellView>();
  cell.Init();
  object.GetTransform().SetLocalPosition(Vector3(0));
  return cell;
}

}  // namespace Zarn
