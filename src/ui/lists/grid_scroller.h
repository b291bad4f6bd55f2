#pragma once

#include "ui/lists/grid_cell.h"
#include "ui/lists/vorel_scroller.h"

namespace Zarn {

class GridScroller;

/// What a grid asks about its content.
class IGridScrollerDelegate : public Object {
  OBJECT(Object, "Zarn.IGridScrollerDelegate");

  virtual int GetNumberOfGrids(GridScroller* scroller) = 0;
  /// Takes the item, which counts from 0, with `GridScroller::GetGridByPrefab` and fills it.
  virtual void GridAt(GridScroller* scroller, int gridIndex) = 0;
};

/// A list whose cells are rows of items, and which is its own data source. Its two templates are loaded, and the width
/// of an item is worked out, when it first needs them.
class GridScroller : public VorelUI::VorelScroller, public VorelUI::IVorelScrollerDelegate {
  OBJECT(VorelScroller, "Zarn.GridScroller");

  /// The service that all grids share.
  struct Settings {
    /// The folder of the row template, "GridScrollerCell".
    std::string GridScrollerPrefabPath;
  };

  GridScroller() { SetDelegate(this); }
  static void Describe(Engine::Fields<GridScroller>& fields);

  int NumOfColumns() const { return m_columns; }
  void SetNumOfColumns(int columns) { m_columns = std::max(columns, 1); }

  /// Disable and enable the scroll view.
  void StopScrollImdy() { EnableScrolling(false); }
  void RunScrollImdy() { EnableScrolling(true); }
  bool IsMouseLeftButtonUp() const;

  int GetNumberOfCells(VorelScroller* scroller) override;
  float GetCellViewSize(VorelScroller*, int) override { return SizeOfGrid; }
  CellView* GetCellView(VorelScroller* scroller, int dataIndex, int cellIndex) override;
  using VorelScroller::GetCellView;

  /// For `GridAt`: the item that is being asked for, made if its row has none there. The first template serves for all.
  GridCell& GetGridByPrefab(const std::string& templatePath);
  /// Null unless its row is shown.
  GridCell* GetGridByIndex(int gridIndex) const;
  /// The first item of the first row that is shown; -1 when none is.
  int ActiveGridStartIndex() const;
  /// Jumps to the item's row, if there is one, after two pictures: a reload has settled by then.
  void JumpToGridIndex(int gridIndex) { StartRoutine(JumpSoon(gridIndex)); }

  /// The size of every row along the scroll axis.
  float SizeOfGrid = 0;
  Ref<IGridScrollerDelegate> GridScrollerDelegate;
  /// Free for the scripts.
  std::string prefabName;

 private:
  /// The item that `GridAt` was last called for.
  struct Slot {
    Handle<GridScrollerCell> row;
    int column = 0;
    int gridIndex = 0;
  };

  void EnableScrolling(bool enabled);
  GridCell& CreateItem(const std::string& templatePath, const Slot& slot);
  Engine::Routine JumpSoon(int gridIndex);

  int m_columns = 1;
  int m_itemCount = 0;
  std::optional<float> m_itemWidth;
  Handle<GridScrollerCell> m_rowTemplate;
  Handle<GridCell> m_itemTemplate;
  Slot m_slot;
};

}  // namespace Zarn
