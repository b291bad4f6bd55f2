/*
 * Shows items in rows by answering, as its own delegate, the questions of the list that it
 * extends. The item count becomes a row count; for each row that is asked for, `GetCellView` notes
 * one slot per column and calls `GridAt`, which takes its item through `GetGridByPrefab`. `m_slot`
 * carries the place between those two calls. `GetNumberOfCells` must have run before, since the
 * length of a row follows from the count that it stores.
 */
#include "ui/lists/grid_scroller.h"

#include "content/assets_utils.h"
#include "platform/base/failure.h"
#include "platform/engine/device/input.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

namespace Zarn {
namespace {

/// More would stall the game, and could not be told apart.
constexpr int kMaxItemsInRow = 1024;

template <class T>
T& LoadTemplate(const std::string& path) {
  const SceneObject* root = AssetsUtils::Load(path);
  if (!root) Fail("the grid's template \"{}\" is missing", path);
  return root->RequireComponent<T>();
}

std::string RowTemplatePath() {
  const std::string& folder = Service<GridScroller::Settings>().GridScrollerPrefabPath;
  // "ui" and "ui/" both lead to "ui/GridScrollerCell"; an empty folder leaves the bare name.
  return folder + (folder.empty() || folder.ends_with('/') ? "" : "/") + GridScrollerCell::kName;
}

}  // namespace

STORED_TYPE(GridScroller);

void GridScroller::Describe(Fields<GridScroller>& fields) {
  // Goes through the setter, which raises 0 to 1, because the row arithmetic divides by the
  // columns.
  fields.Add("NumOfColumns", &GridScroller::NumOfColumns, &GridScroller::SetNumOfColumns)
      .Add("SizeOfGrid", &GridScroller::SizeOfGrid)
      .Add("prefabName", &GridScroller::prefabName);
}

void GridScroller::EnableScrolling(bool enabled) {
  if (ScrollView* view = ScrollRect()) view->SetEnabled(enabled);
}

bool GridScroller::IsMouseLeftButtonUp() const { return Input::Get().PointerWentUp(); }

int GridScroller::GetNumberOfCells(VorelScroller*) {
  const auto source = GridScrollerDelegate;
  if (!source) return 0;
  m_itemCount = VorelUI::CellStrip::CheckCount(source->GetNumberOfGrids(this), "GetNumberOfGrids");
  // Rounds up: 10 items in 4 columns make 3 rows. Adding to the count before dividing could
  // overflow with a huge number of columns.
  return m_itemCount / m_columns + (m_itemCount % m_columns != 0);
}

GridScroller::CellView* GridScroller::GetCellView(VorelScroller*, int dataIndex, int cellIndex) {
  // In a loop the cell index runs on through the repeated sets, so only the data index tells the
  // row. The product is taken in 64 bits, as it may not fit an int.
  const std::int64_t first = std::int64_t{Loop() ? dataIndex : cellIndex} * m_columns;
  // With 10 items in 4 columns, row 2 starts at item 8 and gets 2; a row past the end gets 0.
  const int count = first < 0 ? 0 : static_cast<int>(std::clamp<std::int64_t>(m_itemCount - first, 0, m_columns));
  if (count > kMaxItemsInRow) Fail("a grid cannot have {} columns", m_columns);

  m_slot = {};
  // The size across the scroll axis, shared among the columns: 400 in 4 columns gives 100.
  if (!m_itemWidth) m_itemWidth = LayoutRect::Of(*this).SizeDelta()[1 - Axis()] / m_columns;
  if (!m_rowTemplate) m_rowTemplate = &LoadTemplate<GridScrollerCell>(RowTemplatePath());
  // Held by a handle because `GridAt` runs foreign code that may destroy the row; the loop then
  // stops and null is returned.
  const Handle row = &Require(As<GridScrollerCell>(&GetCellView(*m_rowTemplate)));
  row->SetItemCount(count);
  for (int column = 0; column < count && row; ++column) {
    m_slot = {row, column, static_cast<int>(first) + column};
    if (const auto source = GridScrollerDelegate) source->GridAt(this, m_slot.gridIndex);
  }
  if (row) row->GetTransform().SetLocalPosition(Vector3(0));
  return row.Get();
}

GridCell& GridScroller::GetGridByPrefab(const std::string& templatePath) {
  // Copied, since code that runs in `Init` or in a waking item could make the grid build another
  // row and move `m_slot`.
  const Slot slot = m_slot;
  if (!slot.row) Fail("GetGridByPrefab is for the item function: the grid is building no row");
  GridCell* item = slot.row->FindItem(slot.column);
  if (item) {
    item->Init();
  } else {
    item = &CreateItem(templatePath, slot);
  }
  item->GetTransform().SetLocalScale(Vector3(1));
  // A reused item may have been hidden when its row was shorter.
  item->GetSceneObject().SetActive(true);
  item->gridIndex = slot.gridIndex;
  return *item;
}

GridCell& GridScroller::CreateItem(const std::string& templatePath, const Slot& slot) {
  if (!m_itemTemplate) m_itemTemplate = &LoadTemplate<GridCell>(templatePath);
  // Made outside the row, which may still be hidden, so that it has woken by the time that it is filled.
  SceneObject& object = AssetsUtils::NewSceneObject(m_itemTemplate->GetSceneObject());
  object.SetName(GridScrollerCell::ItemName(slot.column));
  object.SetParent(&slot.row->GetSceneObject(), false);
  // Centres the full row on its parent: 4 columns of 100 lie at -150, -50, 50 and 150. A shorter
  // last row keeps the same places. The width is set by then, as `GetCellView` works it out before
  // it fills a slot.
  object.GetTransform().SetLocalPosition({*m_itemWidth * (slot.column + 0.5f - m_columns * 0.5f), 0, 0});
  return object.RequireComponent<GridCell>();
}

GridCell* GridScroller::GetGridByIndex(int gridIndex) const {
  const auto* row = As<GridScrollerCell>(FindShown(&CellView::dataIndex, gridIndex / m_columns));
  return row ? row->FindItem(gridIndex % m_columns) : nullptr;
}

int GridScroller::ActiveGridStartIndex() const {
  const auto rows = ShownViews();
  // Multiplied as a double, so that the product cannot overflow an int before it is converted.
  return rows.empty() ? -1 : ToInt(static_cast<double>(rows.front()->dataIndex) * m_columns);
}

Routine GridScroller::JumpSoon(int gridIndex) {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  // The number of rows is read after the wait, because a reload in between may have changed it.
  if (const int row = gridIndex / m_columns; row < CellViewOffsetArray()->Count) JumpToDataIndex(row);
}

}  // namespace Zarn
