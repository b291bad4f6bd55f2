/*
 * A row keeps no pointers to its items but finds them by child name, so an item that is renamed is
 * lost to it. `SetItemCount` has to come before a refresh, which visits just the columns below the
 * stored count.
 */
#include "ui/lists/grid_cell.h"

#include "platform/base/failure.h"
#include "platform/base/numbers.h"
#include "platform/engine/scene/fields.h"

namespace Zarn {
namespace {

constexpr std::string_view kItemPrefix = "grid_";

}  // namespace

STORED_TYPE(GridCell);
STORED_TYPE(GridScrollerCell);

std::string GridScrollerCell::ItemName(int column) { return fmt::format("{}{}", kItemPrefix, column); }

GridCell* GridScrollerCell::FindItem(int column) const {
  const Engine::SceneObject* child = GetSceneObject().FindChild(ItemName(column));
  return child ? &child->RequireComponent<GridCell>() : nullptr;
}

void GridScrollerCell::SetItemCount(int count) {
  m_itemCount = count;
  for (const auto& child : Engine::SceneObjects(GetSceneObject().Children())) {
    const std::string_view name = child->Name();
    // A count of 3 hides "grid_3" and "grid_4" but keeps them for later use. Nothing is shown
    // again here; the grid does that when it takes an item.
    if (name.starts_with(kItemPrefix) && ParseInt(name.substr(kItemPrefix.size())) >= count) child->SetActive(false);
  }
}

void GridScrollerCell::RefreshCellView() {
  // Refreshing an item may destroy the row, which ends the loop.
  for (int column = 0; column < m_itemCount && !IsDestroyed(); ++column) {
    GridCell* item = FindItem(column);
    if (!item) Fail("the row has no item \"{}\": take each item with GetGridByPrefab", ItemName(column));
    item->GetTransform().SetLocalScale(Vector3(1));
    item->RefreshGridCell();
  }
}

}  // namespace Zarn
