#pragma once

#include "platform/engine/canvas/layout.h"
#include "rig/touch_test.h"
#include "ui/lists/vorel_scroller.h"

/// A list, the global `list`, in a box of 300 by 300 at (100, 100). Its data source answers with the globals `count`
/// and `size(i)`, and calls `fill(cell, i)` for each view; `i` counts from 1.
class ListTest : public TouchTest {
 protected:
  ListTest() {
    Write("bundles/Cell.template",
          R"({"components": [{"type": "Engine.LayoutRect"}, {"type": "Zarn.LuaVorelScrollerCellView"}]})");
    Write("assets/Lua/App/Main.lua", R"(
      function Main() end
      function Enum(type, member) return Lib.Enum("VorelUI.VorelScroller.VorelScroller." .. type, member) end
      count = 10
      function size() return 100 end
      function fill() end
      function view(list, i)
        local cell = list:GetCellView(list:GetCellPrefab())
        fill(cell, i)
        return cell
      end
      function Source()
        return Zarn.LuaVorelScrollerDelegate.Create(function() return count end, function(_, i) return size(i) end,
                                                    function(...) return view(...) end)
      end)");
  }

  /// `settings` are statements that run before the list wakes. It has loaded when this returns.
  void MakeList(std::string_view settings = "") {
    box = &Box("box", {100, 100, 300, 300});
    Lua(fmt::format(R"(
      box:SetActive(false)
      list = box:AddComponent(typeof(VorelUI.VorelScroller.VorelScroller))
      list:SetCellPrefab(Zarn.AssetsUtils.Load("Cell"):GetComponent(typeof(Zarn.LuaVorelScrollerCellView)))
      list.Delegate = Source()
      {}
      box:SetActive(true))",
                    settings));
    list = box->GetSceneObject().GetComponent<VorelUI::VorelScroller>();
    Step();
  }

  /// In the order of the container's children.
  std::vector<VorelUI::VorelScrollerCellView*> Views() const {
    return box->GetSceneObject().GetComponentsInChildren<VorelUI::VorelScrollerCellView>();
  }

  /// The data index of each.
  std::string Shown() const {
    std::string shown;
    for (const auto* view : Views()) shown += (shown.empty() ? "" : " ") + std::to_string(view->dataIndex);
    return shown;
  }

  /// Those that are recycled too.
  int LiveViews() const {
    return std::ssize(box->GetSceneObject().GetComponentsInChildren<VorelUI::VorelScrollerCellView>(true));
  }

  /// The two edges of a rectangle along an axis, from the start of the viewport.
  Vector2 Edges(const Engine::Component& part, int axis = 1) const {
    Engine::Layout::Settle();
    const auto inner = Engine::LayoutRect::Of(part).WorldCorners(), outer = box->WorldCorners();
    return axis == 1 ? outer[1].y - Vector2(inner[1].y, inner[0].y) : Vector2(inner[0].x, inner[2].x) - outer[0].x;
  }

  Handle<Engine::LayoutRect> box;
  Handle<VorelUI::VorelScroller> list;
};
