/*
 * Follows tiles from the layer data to the screen: which cells get a scene object, how pictures
 * are cut from a sheet, where each orientation puts a cell, and whether neighbours overlap
 * properly when drawn. Scene objects are made on request and return to a shared cache, so several
 * tests check their reuse. The final test compares rendered pixels, since positions and sorting
 * orders alone cannot show a gap.
 */
#include "map_test.h"
#include "platform/engine/render/painter.h"
#include "rig/picture.h"

using Engine::Color32;

namespace {

TEST_F(MapTest, TilesAreSetUpOnDemandAndReusedThroughThePool) {
  WriteMap("a", kForest + CsvLayer("ground", 3, 2, "1,0,2\n2147483649,3,1") + "<objectgroup/>");
  // None of the six cells may produce an object. They are an empty cell, an id with its top bit
  // set, a tile whose picture is missing, and three places outside the 3 by 2 grid. Later the tile
  // is recycled by hand and then again by `DestroyAllTile`; the cache must count it once, or two
  // cells could share one object. Setting up 2,0 takes that object back, with new name, position
  // and sprite.
  Lua(R"(map = load("a")
    ground = map:GetLayer(0)
    objects = ground.LayerSceneObject.transform
    for _, cell in ipairs({ { 1, 0 }, { 0, 1 }, { 1, 1 }, { -1, 1 }, { 5, 0 }, { 0, 2 } }) do ground:SetupTile(unpack(cell)) end
    note(objects.childCount)
    map:SetupTile(0, 0)
    map:SetupTile(0, 0)
    first = ground:GetTile(0, 0).TileSceneObject
    note(objects.childCount, ground:GetProperty(0, 0, "Kind"), ground:HasPropertyValue(2, 1, "kind", ""))
    ground:GetTile(0, 0):recycle()
    map:DestroyAllTile()
    note(first.activeSelf, Tamrel.Tile.Cache.Count)
    map:SetupTile(2, 0)
    note(first.activeSelf, first.name, points(first.transform.localPosition), ground:GetTile(2, 0).TileRenderer.sprite.name))");
  EXPECT_EQ(Notes(), "0; 1 tree false; false 1; true ground[2, 0] 2,-1,0 2");

  // The column 2.7 is cut to 2. Only the tile's current id changes; its original id and the
  // layer's data keep the 2.
  EXPECT_EQ(
      Eval(
          "ground:SetTile(2.7, 0, 1), ground:GetTile(2, 0).CurrentID, ground:GetTile(2, 0).OriginalID, ground.Data[2]"),
      "true 1 2 2");
  // Id -1 removes the tile and counts as a success, whereas an unknown id or a cell outside the
  // grid does not.
  EXPECT_EQ(Eval("ground:SetTile(1, 0, 9), ground:SetTile(3, 0, 1), ground:SetTile(2, 0, -1), ground:GetTile(2, 0)"),
            "false false true nil");
  // A hidden layer is passed over by default, so the cell stays empty until the next call gives
  // `false` as third argument.
  Lua("ground.Data[1] = 2 ground.LayerSceneObject:SetActive(false) map:SetupTile(1, 0)");
  EXPECT_EQ(Eval("ground:GetTile(1, 0)"), "nil");
  // The new data has one entry while cell 2,1 would need index 5, so no tile is made there.
  Lua("map:SetupTile(1, 0, false) ground.Data = { 1 } map:SetupTile(2, 1, false) ground.MakeUniqueTiles = false");
  EXPECT_EQ(Eval("ground:GetTile(1, 0).OriginalID, ground:GetTile(2, 1), ground:SetTile(0, 0, 1)"), "2 nil false");
}

TEST_F(MapTest, ASheetIsCutBySizeSpacingAndMargin) {
  // Across, cuts start at 3, 23 and 43 and the last ends at 61 of 64; down, they start at 3 and
  // 17. That makes six tiles.
  WriteMap("a", R"(<tileset firstgid="5" name="s" tilewidth="18" tileheight="12" spacing="2" margin="3">
      <image source="sheet.png"/><tile id="4"><properties><property name="cost" value="7"/></properties></tile></tileset>
    <layer width="1" height="1" opacity="0.5"><data encoding="csv">9</data></layer>)");
  Lua("map = load('a') map:SetupTile(0, 0) tile = map:GetLayer(0):GetTile(0, 0) cut = tile.TileSprite.rect");
  // Id 9 minus 5 is tile 4, in column 1 of row 1. Its left edge is 3 + 18 + 2 = 23. Its top is 17
  // pixels down, and since the rect counts from the bottom, y is 32 - 17 - 12 = 3.
  EXPECT_EQ(Eval("map.Tiles.Count, cut.x, cut.y, cut.width, cut.height"), "6 23 3 18 12");
  EXPECT_EQ(Eval("tile:GetPropertyAsInt('cost'), tile.TileRenderer.sharedMaterial.color.a"), "7 0.5");
  EXPECT_EQ(Eval("points(Tamrel.Tile.New(tile.TileSet, cut, 1, nil, Vector2.New(1, 0)).TileSprite.pivot)"), "1,0");
  EXPECT_THAT(LuaError("Tamrel.Tile.New(nil, cut, 1)"), testing::HasSubstr("tileSet"));
}

TEST_F(MapTest, CoordinatesOfEachOrientation) {
  const std::string body = R"(<tileset name="s" tilewidth="32" tileheight="16"><image source="sheet.png"/></tileset>)" +
                           CsvLayer("ground", 4, 3, "1,1,1,1\n1,1,1,1\n1,1,1,1");
  // In the isometric case, position 3,2 on a map 8 wide gives x = 8/2 + (3-2)/2 = 4.5 and y =
  // -(3+2)/4 = -1.25. The staggered map shifts odd rows by half a tile, so cell 2,1 starts at 2.5.
  const std::pair<const char*, const char*> cases[] = {
      {"orientation='orthogonal' width='10'", "2,-1,0 3,-1.5,0 3,-1 3,-1,7 3,0.75 3.2,0.7 3,0 23 42"},
      {"orientation='isometric' width='8' renderorder='left-down'",
       "4,-1.25,0 4,-1.75,0 4.5,-1.25 4.5,-1.25,7 6.25,-0.375 0.6,2.2 0,2 21 38"},
      {"orientation='staggered' width='10' renderorder='left-up'",
       "2.5,-0.75,0 3,-1,0 3,-0.5 3,-0.5,7 3.5,0.375 3.2,1.8 3,2 65 46"},
  };
  for (int i = 0; const auto& [layout, expected] : cases) {
    WriteMap(std::to_string(i++), body, fmt::format("{} height='8' tilewidth='32' tileheight='16'", layout));
  }
  // The third argument becomes z, and without it the result is a flat vector. The fractional cell
  // 2.5,3.5 shows that halves round to the even number: column 2 and row 4 give 42 on the
  // orthogonal map.
  Lua(R"(function measure(map)
    local function corner(x, y)
      map:SetupTile(x, y)
      return map:GetLayer(0):GetTile(x, y).TileSceneObject.transform.localPosition
    end
    local world = Vector2.New(3.2, -0.7)
    return points(corner(2, 1), corner(3, 2), map:TiledPositionToWorldPoint(3, 2), map:TiledPositionToWorldPoint(3, 2, 7),
      map:TiledPositionToWorldPoint(3, -1.5), map:WorldPointToTiledPosition(world), map:WorldPointToTileIndex(world)), map:GetSortingOrder(3, 2), map:GetSortingOrder(2.5, 3.5)
  end)");
  for (int i = 0; const auto& [layout, expected] : cases)
    EXPECT_EQ(Eval(fmt::format("measure(load({}))", i++)), expected) << layout;
}

TEST_F(MapTest, TileObjectsAreShownAndObjectsAreSoughtLazily) {
  WriteMap(
      "a",
      kForest + std::string(R"(<objectgroup name="o"><object name="t" gid="1" x="64" y="32"/><object name="t" gid="2"/>
    </objectgroup><objectgroup name="p"><object/></objectgroup>)"),
      "orientation='isometric' width='8' height='8' tilewidth='32' tileheight='16'");
  // The finder notes each call, so the notes reveal when the search really runs.
  Lua(R"(map = load("a")
    tree = map.MapObject.transform:Find("o/o_t"):GetComponent(typeof(Engine.SpriteRenderer))
    found = map:FindObjects(function(layer) note(layer.Name) return layer.Name == "o" end))");
  // Pixels 64,32 are cell 2,2. That puts the tile at x = 8/2 + 0 = 4 and y = -4/4 = -1, with
  // sorting order 2 * 8 + 2 = 18.
  EXPECT_EQ(Eval("points(tree.transform.localPosition), tree.sortingOrder, tree.sprite.rect.width"), "4,-1,1 18 32");
  EXPECT_EQ(Eval("map.MapObject.transform:Find('o/o_t2') ~= nil, #map:GetAllObjects():ToTable()"), "true 3");
  // Nothing has been asked of the result yet, so the finder has not been called.
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(Eval("found:GetEnumerator():MoveNext(), #found:ToTable()"), "true 2");
  // Each walk starts afresh: the first stops at one match after one call, the second asks about
  // all three objects.
  EXPECT_EQ(Notes(), "o; o; o; p");
  // The finder empties the layer list in the middle of the search, which must still end normally.
  EXPECT_EQ(Eval("map:FindObject(Tamrel.MapObjectFinder(function() map.Layers:Clear() return false end))"), "nil");
}

/// Draws maps of two tiles, each a face of its own colour on a blue base that the tiles in front must hide.
class MapPictureTest : public MapTest, public testing::WithParamInterface<std::string> {
 protected:
  static constexpr Color32 kFaces[] = {{90, 200, 90}, {230, 200, 120}}, kBase{0, 0, 255}, kBlack{0, 0, 0};

  // Draws two tiles of 64 by 48, each a face 32 rows high at its tallest and, below it, the same
  // outline moved 16 rows towards row 0 in the base colour. A diamond's face spans 32 rows in the
  // middle and narrows to two, rows 31 and 32, at its sides.
  static Engine::Bitmap Sheet(bool diamonds) {
    Engine::Bitmap sheet(128, 48);
    for (int x = 0; x < 128; ++x) {
      const float reach = diamonds ? 16.5f - std::abs(x % 64 - 31.5f) / 2 : 16;
      for (int y = 0; y < 48; ++y) {
        if (std::abs(y - 31.5f) < reach)
          sheet.Set(x, y, kFaces[x / 64]);
        else if (y < 32 && y + 0.5f > 16 - reach)
          sheet.Set(x, y, kBase);
      }
    }
    return sheet;
  }
};

TEST_P(MapPictureTest, TilesMeetWithoutGapsOrWrongOverlapsInOneCall) {
  // Adding the row number to the cell number swaps the colours on every other row, giving a
  // chequerboard.
  std::string rows;
  for (int cell = 0; cell < 144; ++cell)
    rows += fmt::format("{},{}", 1 + (cell + cell / 12) % 2, cell % 12 == 11 ? "\n" : "");
  WritePicture("bundles/Maps/blocks.png", Sheet(GetParam() != "orthogonal"));
  // Point filtering keeps the sheet's colours unblended, so pixels can be compared exactly.
  Write("bundles/Maps/blocks.png.import", R"({"filter": "Point"})");
  WriteMap(
      "a",
      R"(<tileset name="s" tilewidth="64" tileheight="48"><tileoffset x="0" y="16"/><image source="blocks.png"/></tileset>)" +
          CsvLayer("ground", 12, 12, rows),
      fmt::format("orientation='{}' renderorder='{}' width='12' height='12' tilewidth='64' tileheight='32'", GetParam(),
                  GetParam() == "orthogonal" ? "left-down" : "left-up"));
  options.width = 1334;
  options.height = 750;
  // 29 and 144 share no factor, so the loop visits every cell once in scattered order; step 1 is
  // cell 29, column 5 of row 2. The overlap must therefore not depend on the order of setting up.
  // The scale becomes 0.01 * 64 = 0.64, making the map 7.68 wide, and -3.84 centres it.
  Lua(R"(component.transform.localScale = Vector3.New(0.01, 0.01, 0.01)
    local map = load("a")
    component.transform.position = Vector3.New(-3.84, 1.28, 100)
    for i = 0, 143 do map:SetupTile(i * 29 % 144 % 12, math.floor(i * 29 % 144 / 12)) end)");
  const Picture picture = Picture::OfNextFrame();

  EXPECT_EQ(Engine::Painter::Get().DrawCallCount(), 1);
  // Some base must be visible at the map's edge; otherwise finding none in the middle would prove
  // nothing.
  EXPECT_GT(picture.Count(kBase), 0);
  int strays = 0;
  // Looks at 240 by 100 pixels around the centre of the picture. A base pixel there means a wrong
  // overlap, a black one a gap.
  for (int x = 667 - 120; x < 667 + 120; ++x) {
    for (int y = 375 - 50; y < 375 + 50; ++y) strays += picture.At(x, y) == kBase || picture.At(x, y) == kBlack;
  }
  EXPECT_EQ(strays, 0);
}

INSTANTIATE_TEST_SUITE_P(Orientation, MapPictureTest, testing::Values("orthogonal", "isometric", "staggered"));

}  // namespace
