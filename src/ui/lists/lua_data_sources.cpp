/*
 * Lets script functions answer the questions that a list or a grid asks about its content. The
 * list's overrides go through Ask, which chooses between one dispatcher and a function for each
 * question and shifts the indices to match. The grid's go straight to Call. Call alone runs a
 * script function, so both treat an unset or closed function alike.
 */
#include "ui/lists/lua_data_sources.h"

#include "platform/bridge/bridge.h"

using VorelUI::VorelScroller;
using VorelUI::VorelScrollerCellView;

namespace Zarn {
namespace {

/// A failure names the question. A function of a closed interpreter gives the default answer.
template <class Answer, class... Args>
Answer Call(const char* question, const Bridge::Function& function, const Args&... args) {
  if (!function.WasSet()) Fail("the data source has no function for {}", question);
  // The defaults are 0 cells, a size of 0 and a null view, so a list that reloads after the
  // interpreter has closed comes out empty.
  if (!function) return Answer();
  return Concerning(question, [&] { return function.Call<Answer>(args...); });
}

}  // namespace

Ref<LuaVorelScrollerDelegate> LuaVorelScrollerDelegate::Create(Bridge::Function getNumberOfCells,
                                                               Bridge::Function getCellViewSize,
                                                               Bridge::Function getCellView) {
  // The empty dispatcher sends Ask to the three functions set below.
  auto source = New<LuaVorelScrollerDelegate>(Bridge::Function());
  source->m_count = std::move(getNumberOfCells);
  source->m_size = std::move(getCellViewSize);
  source->m_view = std::move(getCellView);
  return source;
}

template <class Answer, class... Indices>
Answer LuaVorelScrollerDelegate::Ask(const char* question, const Bridge::Function& own, VorelScroller* scroller,
                                     Indices... indices) {
  // WasSet still holds once the interpreter is closed, so Call gives its default instead of
  // failing over an unset `own`. The question goes in twice: for the failure's text and as the
  // script's first argument.
  if (m_dispatcher.WasSet()) return Call<Answer>(question, m_dispatcher, question, scroller, indices...);
  // Data index 0 and cell index 4 reach the script as 1.0 and 5.0.
  return Call<Answer>(question, own, scroller, (indices + 1.0)...);
}

int LuaVorelScrollerDelegate::GetNumberOfCells(VorelScroller* scroller) {
  return Ask<int>("GetNumberOfCells", m_count, scroller);
}

float LuaVorelScrollerDelegate::GetCellViewSize(VorelScroller* scroller, int dataIndex) {
  return Ask<float>("GetCellViewSize", m_size, scroller, dataIndex);
}

VorelScrollerCellView* LuaVorelScrollerDelegate::GetCellView(VorelScroller* scroller, int dataIndex, int cellIndex) {
  return Ask<VorelScrollerCellView*>("GetCellView", m_view, scroller, dataIndex, cellIndex);
}

Ref<LuaGridScrollerDelegate> LuaGridScrollerDelegate::Create(Bridge::Function getNumberOfGrids,
                                                             Bridge::Function gridAt) {
  auto source = New<LuaGridScrollerDelegate>();
  source->m_count = std::move(getNumberOfGrids);
  source->m_item = std::move(gridAt);
  return source;
}

int LuaGridScrollerDelegate::GetNumberOfGrids(GridScroller* scroller) {
  return Call<int>("GetNumberOfGrids", m_count, scroller);
}

void LuaGridScrollerDelegate::GridAt(GridScroller* scroller, int gridIndex) {
  Call<void>("GridAt", m_item, scroller, gridIndex + 1.0);
}

}  // namespace Zarn
