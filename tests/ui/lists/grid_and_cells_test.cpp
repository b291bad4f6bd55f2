/*
 * Tests the grid list, which lays items out in rows, and the script-backed cells that lists, grids
 * and views are built from. The fixture writes templates and defines global Lua constructors and a
 * Report handler, and MakeGrid builds a grid whose source reads the global count. Tests change
 * those globals or the grid from Lua, step frames, and compare the visible items, the notes and
 * the log. Notes and log messages are used up as they are read, so the order of the checks
 * matters.
 */
#include "app/game_application.h"
#include "rig/list_test.h"

using testing::HasSubstr;

namespace {

class GridTest : public ListTest {
 protected:
  GridTest() {
    Write("bundles/Prefabs/Ext/GridScrollerCell.template",
          R"({"components": [{"type": "Engine.LayoutRect"}, {"type": "Zarn.GridScrollerCell"}]})");
    Write(
        "bundles/View.template",
        R"({"components": [{"type": "Engine.LayoutRect"}, {"type": "Zarn.LuaViewBehaviour", "luaClassName": "Any"}]})");
    // Both templates bind the name "both" twice, to the cell's own object and to the cell Inner
    // below it, so the binding made last is the one that shows. A list cell ends with the object
    // and a grid cell with Inner.
    for (const char* type : {"LuaGridCell", "LuaVorelScrollerCellView"}) {
      Write(fmt::format("bundles/{}.template", type), fmt::format(R"({{"components": [{{"type": "Engine.LayoutRect"}},
        {{"type": "Zarn.{}", "luaClassName": "Any", "m_sceneObjectList": [{{"name": "both", "sceneObject": "."}}],
          "m_luaGridCellList": [{{"name": "both", "luaGridCell": "Inner"}}]}}],
        "children": [{{"name": "Inner", "components": [{{"type": "Zarn.LuaGridCell"}}]}}]}})",
                                                                  type));
    }
  }

  void SetUp() override {
    ListTest::SetUp();
    // Report leaves out its second argument and notes the code with the rest. Only the list cell's
    // constructor notes "made".
    Lua(R"(function Report(code, _, ...) note(code, ...) end
           function CreateGridCellFromHost(item) item:AllVarBind() return {} end
           function CreateVorelScrollerCellViewFromHost(cell) note("made"); cell:AllVarBind() return {} end)");
  }

  // Rows of 100 in a viewport of 250 show three at the start. The source writes the index it is
  // asked for, from 1, into the item as shows, which Items() reads back.
  void MakeGrid() {
    box = &Box("box", {100, 100, 300, 250});
    Add("grid", "box", "Zarn.GridScroller");
    Lua(R"(grid.NumOfColumns, grid.SizeOfGrid = 3, 100
           grid.GridScrollerDelegate = Zarn.LuaGridScrollerDelegate.Create(
             function() return count end, function(grid, i) grid:GetGridByPrefab("LuaGridCell").shows = i end))");
    Step();
  }

  /// The index from 1 of each visible item.
  std::string Items() {
    // An item that exists may still be hidden in a row that is not full, so being found is not
    // enough: it must be active as well.
    return Eval(R"((function()
      local items = {}
      for i = 1, 99 do
        local item = grid:GetGridByLuaIndex(i)
        if item and item.sceneObject.activeInHierarchy then items[#items + 1] = item.shows end
      end
      return table.concat(items, " ")
    end)())");
  }
};

TEST_F(GridTest, PutsItemsInRowsAndHidesThoseLeftOver) {
  MakeGrid();
  EXPECT_EQ(Items(), "1 2 3 4 5 6 7 8 9");
  // Ten items in threes make 4 rows. Index 3 counts from 0 and is the first item of the second
  // row, one column of 100 left of the middle. GridIndex counts from 1, so index 5 says 6.
  EXPECT_EQ(
      Eval("grid.NumberOfCells, grid:GetGridByIndex(3).transform.localPosition.x, grid:GetGridByIndex(5).GridIndex"),
      "4 -100 6");

  // These jumps are eased, so a frame later the position is still 0. Item 50 does not exist, and
  // the list comes to rest on its last rows, 1 to 3, with items 4 to 10.
  Lua("grid:JumpToLuaGridIndex(10); grid:JumpToGridIndex(50)");
  Step();
  EXPECT_EQ(Eval("grid.ScrollPosition"), "0");
  Step(60);
  EXPECT_EQ(Items(), "4 5 6 7 8 9 10");
  EXPECT_EQ(Eval("grid:ActiveGridStartIndex(), grid:GetGridByIndex(0)"), "3 nil");

  Lua("grid:GetGridByLuaIndex(10):SetHandler(Report); grid:RefreshActiveCellViews()");
  EXPECT_EQ(Notes(), "3 10");
  Lua("grid.NumOfColumns = -4; grid:ReloadData()");
  // With -4 columns the grid uses one: each of the three visible rows has a rect of its own and
  // one for its single item.
  EXPECT_EQ(box->GetSceneObject().GetComponentsInChildren<Engine::LayoutRect>().size(), 3 + 3 * 2u);
  Lua("grid.NumOfColumns = 3; grid.Loop = true");
  EXPECT_EQ(Items(), "1 2 3 4 5 6 7 8 9 10");
  Lua("grid:ClearAll()");
  EXPECT_EQ(Eval("grid:ActiveGridStartIndex()"), "-1");
  // Only item 10 was given the handler, so there is one note.
  EXPECT_EQ(Notes(), "2");
}

TEST_F(GridTest, SaysWhatIsMissingAndWorksOnceItIsThere) {
  Lua("Zarn.GridScroller.GridScrollerPrefabPath = 'Nowhere'");
  MakeGrid();
  EXPECT_EQ(log.Take("the grid's template \"Nowhere/GridScrollerCell\""), 1);
  log.Take("owhere");
  EXPECT_THAT(LuaError("grid:GetGridByPrefab('LuaGridCell')"), HasSubstr("no row"));
  // The same grid finds its template at the next reload once the path is right; it need not be
  // made again.
  Lua("Zarn.GridScroller.GridScrollerPrefabPath = 'Prefabs/Ext'");
  EXPECT_THAT(LuaError("count = -3; grid:ReloadData()"), HasSubstr("GetNumberOfGrids gave -3"));
  EXPECT_THAT(LuaError("count = 1e6; grid.NumOfColumns = 2^31 - 1; grid:ReloadData()"), HasSubstr("columns"));
  // A count of 2.7 is cut to 2, and the two reloads that failed leave nothing that hinders this
  // one.
  Lua("count, grid.NumOfColumns = 2.7, 3; grid:ReloadData()");
  EXPECT_EQ(Items(), "1 2");
}

TEST_F(GridTest, CellsReportToTheirHandlerAndBindInTheirOwnOrder) {
  Lua(R"(cell, item = Zarn.LuaVorelScrollerCellView.Create("LuaVorelScrollerCellView"), Zarn.LuaGridCell.Create("LuaGridCell")
         cell:Init(); cell:SetHandler(Report); cell.dataIndex, cell.cellIndex = 2, 12)");
  EXPECT_EQ(Eval("cell.both == cell.sceneObject, item.both.name, item.prefabName"), "true Inner LuaGridCell");
  Step();
  Lua("cell:SetActive(false); cell:SetActive(true); cell:RefreshCellView(); Engine.Object.DestroyImmediate(cell)");
  // Indices 2 and 12 are reported as 3 and 13, since handlers count from 1. Code 3 comes from the
  // refresh and code 2 from the destruction.
  EXPECT_EQ(Notes(), "made; 1; 3 3 13; 2");

  Lua("plain = Zarn.LuaVorelScrollerCellView.Create('Cell'); plain:SetHandler(Report); plain:SetActive(false)");
  Lua("plain:SetActive(true)");
  Step();
  EXPECT_EQ(Notes(), "1; 1") << "a cell without a class starts at each enabling too";

  Lua("function CreateGridCellFromHost() end Zarn.LuaGridCell.Create('LuaGridCell')");
  // CleanFunction drops the constructor kept from the first grid cell. Of these two calls only the
  // second reaches the function that returns nothing, hence one message.
  Lua("Zarn.LuaGridCell.CleanFunction(); Zarn.LuaGridCell.Create('LuaGridCell')");
  EXPECT_EQ(log.Take("built no table"), 1);
  // A missing template gives nil for a list cell but an error for a grid cell.
  EXPECT_EQ(Eval("Zarn.LuaVorelScrollerCellView.Create('Gone')"), "nil");
  EXPECT_THAT(LuaError("Zarn.LuaGridCell.Create('Gone')"), HasSubstr("Gone"));
  log.Take("one");
}

TEST_F(GridTest, AConstructorThatBuildsNoTableIsNamedWithTheCell) {
  struct Case {
    const char* global;
    const char* make;
    const char* cell;
    int tries;  // a list cell tries again as it is enabled
    bool takesNil;
  };
  // The grid cell and the view need CleanFunction first, or a constructor fetched earlier would
  // run instead of the one just defined. The list cell uses the new one without it.
  const Case cases[] = {
      {"CreateGridCellFromHost", "Zarn.LuaGridCell.CleanFunction() Zarn.LuaGridCell.Create('LuaGridCell')",
       "LuaGridCell", 1, false},
      {"CreateVorelScrollerCellViewFromHost", "Zarn.LuaVorelScrollerCellView.Create('LuaVorelScrollerCellView')",
       "LuaVorelScrollerCellView", 2, false},
      {"CreateViewBehaviourFromHost", "Zarn.LuaViewBehaviour.CleanFunction() Zarn.LuaViewBehaviour.Create('View')",
       "View", 1, true},
  };
  for (const Case& c : cases) {
    for (const auto& [result, given] :
         {std::pair{"5", "number"}, {"'a'", "string"}, {"true", "boolean"}, {"nil", "nil"}}) {
      Lua(fmt::format("function {}() return {} end {}", c.global, result, c.make));
      // A list cell whose constructor gives 5 is refused twice, a grid cell once, and a view whose
      // constructor gives nil not at all.
      const int refused = c.takesNil && std::string_view(given) == "nil" ? 0 : c.tries;
      EXPECT_EQ(log.Take(fmt::format("{} built no table for \"{}\" but gave {}", c.global, c.cell, given)), refused)
          << c.global << " " << result;
    }
  }
}

TEST_F(GridTest, ADispatcherGetsTheQuestionAndIndicesFromZero) {
  Lua(R"(source = Zarn.LuaVorelScrollerDelegate.New(function(question, _, ...) note(question, ...) end)
         source:GetCellView(nil, 0, 10))");
  EXPECT_EQ(Notes(), "GetCellView 0 10");
}

TEST_F(GridTest, ARestartEmptiesOldSourcesAndFetchesTheConstructorAnew) {
  // This has the constructor fetched before the restart, so the "new" noted at the end proves that
  // it was fetched again.
  Lua("Zarn.LuaGridCell.Create('LuaGridCell')");
  MakeList();
  box->GetSceneObject().KeepAcrossScenes();
  Zarn::GameApplication::GetInstance()->Restart();
  Step(5);
  // The box outlives the restart, but its source from the old scripts no longer supplies cells.
  list->ReloadData();
  EXPECT_EQ(Shown(), "");
  Lua("function CreateGridCellFromHost() note('new') return {} end Zarn.LuaGridCell.Create('LuaGridCell')");
  EXPECT_EQ(Notes(), "new");
}

}  // namespace
