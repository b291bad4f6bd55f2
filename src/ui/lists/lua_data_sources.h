#pragma once

#include "platform/bridge/reference.h"
#include "ui/lists/grid_scroller.h"

// Data sources whose answers come from script functions. Once the interpreter of those is closed, they are empty.
namespace Zarn {

class LuaVorelScrollerDelegate : public Object, public VorelUI::IVorelScrollerDelegate {
  OBJECT(Object, "Zarn.LuaVorelScrollerDelegate");

  /// One function for all: it gets the question's name, the list, and indices from 0.
  explicit LuaVorelScrollerDelegate(Bridge::Function dispatcher) : m_dispatcher(std::move(dispatcher)) {}
  /// A function for each question: it gets the list, and indices from 1.
  static Ref<LuaVorelScrollerDelegate> Create(Bridge::Function getNumberOfCells, Bridge::Function getCellViewSize,
                                              Bridge::Function getCellView);

  int GetNumberOfCells(VorelUI::VorelScroller* scroller) override;
  float GetCellViewSize(VorelUI::VorelScroller* scroller, int dataIndex) override;
  VorelUI::VorelScrollerCellView* GetCellView(VorelUI::VorelScroller* scroller, int dataIndex, int cellIndex) override;

 private:
  template <class Answer, class... Indices>
  Answer Ask(const char* question, const Bridge::Function& own, VorelUI::VorelScroller* scroller, Indices... indices);

  Bridge::Function m_dispatcher, m_count, m_size, m_view;
};

class LuaGridScrollerDelegate : public IGridScrollerDelegate {
  OBJECT(IGridScrollerDelegate, "Zarn.LuaGridScrollerDelegate");

  /// Both get the grid, and the second an index from 1.
  static Ref<LuaGridScrollerDelegate> Create(Bridge::Function getNumberOfGrids, Bridge::Function gridAt);

  int GetNumberOfGrids(GridScroller* scroller) override;
  void GridAt(GridScroller* scroller, int gridIndex) override;

 private:
  Bridge::Function m_count, m_item;
};

}  // namespace Zarn
