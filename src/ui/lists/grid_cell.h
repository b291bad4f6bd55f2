#pragma once

#include "ui/lists/vorel_scroller_cell_view.h"

namespace Zarn {

/// One item of a grid.
class GridCell : public Engine::Component {
  OBJECT(Component, "Zarn.GridCell");

  virtual void RefreshGridCell() {}
  /// The grid is about to use it for another item.
  virtual void Init() {}

  /// Its place in the whole grid, from 0.
  int gridIndex = 0;
};

/// One row of a grid. Its items are its children "grid_0", "grid_1" and so on.
class GridScrollerCell : public VorelUI::VorelScrollerCellView {
  OBJECT(VorelScrollerCellView, "Zarn.GridScrollerCell");

  static constexpr const char* kName = "GridScrollerCell";

  GridScrollerCell() { cellIdentifier = kName; }

  static std::string ItemName(int column);
  /// Null when the column has none yet.
  GridCell* FindItem(int column) const;
  /// The row has so many items now; those that it has left over from earlier use are hidden.
  void SetItemCount(int count);

  /// A failure when one of its items has not been made.
  void RefreshCellView() override;

 private:
  int m_itemCount = 0;
};

}  // namespace Zarn
