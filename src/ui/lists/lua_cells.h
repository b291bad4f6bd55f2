#pragma once

#include "ui/lists/grid_cell.h"
#include "ui/views/binding_lists.h"
#include "ui/views/script_link.h"

// The cells whose logic is a script. Like a view, each has a global function build its script object if it has a
// `luaClassName`, and tells its handler of its start, of each refresh and of its end.
namespace Zarn {

class LuaVorelScrollerCellView : public VorelUI::VorelScrollerCellView {
  OBJECT(VorelScrollerCellView, "Zarn.LuaVorelScrollerCellView");

  static void Describe(Engine::Fields<LuaVorelScrollerCellView>& fields);

  /// The cell of a new copy of a template, added if that has none. Null when there is no such template.
  static LuaVorelScrollerCellView* Create(const std::string& prefabName);

  /// Calls "CreateVorelScrollerCellViewFromHost", unless that has been done. Waking does so too.
  void Init();
  void SetHandler(Bridge::Function handler) { m_link.SetHandler(std::move(handler)); }
  void RefreshCellView() override;
  void AllVarBind() const;
  void ClearAllBinding() { m_lists.Clear(); }

  /// From 1.
  double DataIndex() const { return dataIndex + 1.0; }
  double CellIndex() const { return cellIndex + 1.0; }

  std::string luaClassName;
  std::string prefabName;

 private:
  using Lists = BindingLists<ButtonBind, TextBind, ImageBind, ToggleBind, InputFieldBind, ScrollRectBind, SliderBind,
                             ScrollbarBind, LuaGridCellBind, VorelScrollerCellViewBind, VorelScrollerBind, LuaViewBind,
                             GridScrollerBind, SceneObjectBind>;

  void Awake() override { Init(); }
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  ScriptLink m_link{*this};
  Lists m_lists;
};

class LuaGridCell : public GridCell {
  OBJECT(GridCell, "Zarn.LuaGridCell");

  static void Describe(Engine::Fields<LuaGridCell>& fields);

  /// The item of a new copy of a template, added if that has none. A failure when there is no such template.
  static LuaGridCell& Create(const std::string& prefabName);
  /// The next item fetches "CreateGridCellFromHost" anew, as it does after a restart of the scripts.
  static void CleanFunction();

  void SetHandler(Bridge::Function handler) { m_link.SetHandler(std::move(handler)); }
  void RefreshGridCell() override;
  void AllVarBind() const;
  void ClearAllBinding() { m_lists.Clear(); }

  /// From 1.
  double GridIndex() const { return gridIndex + 1.0; }

  std::string luaClassName;
  std::string prefabName;

 private:
  using Lists = BindingLists<ButtonBind, TextBind, ImageBind, ToggleBind, InputFieldBind, ScrollRectBind, SliderBind,
                             ScrollbarBind, SceneObjectBind, LuaGridCellBind, VorelScrollerCellViewBind,
                             VorelScrollerBind, LuaViewBind, GridScrollerBind>;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  ScriptLink m_link{*this};
  Lists m_lists;
};

}  // namespace Zarn
