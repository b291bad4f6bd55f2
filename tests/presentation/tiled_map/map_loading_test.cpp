/*
 * Checks how map text becomes a map, and what the component holding it takes and returns. The
 * tests write a map file, load it through Lua, and read back either its layers and properties or
 * the error message. Rejected maps must leave nothing under the component. The later tests follow
 * ownership instead: sprites and cached tiles must go when the component goes, but not those a
 * script holds for itself.
 */
#include "map_test.h"

using testing::HasSubstr;

namespace {

// `size` is pasted in as raw attributes, so a test can give a layer dimensions that its data does
// not fit.
std::string Layer(std::string_view data, std::string_view size = R"(width="2" height="2")") {
  return fmt::format(R"(<layer name="ground" {}>{}</layer>)", size, data);
}

// The five tile layers carry nearly the same ids in different encodings. All are called "ground",
// so loading must also make their names unique. Repeating the property "speed" is allowed because
// both values agree; differing values are an error in the next test.
TEST_F(MapTest, ReadsLayersPropertiesAndEveryEncoding) {
  WriteMap(
      "a",
      R"(<properties><property name="speed" value="2"/><property name="speed" value="2"/>
                <property name="Loud" value="true"/><property name="open" value="TRUE"/></properties>)" +
          Layer("<data encoding='csv'>\r\n1,2,\r\n3,4,\r\n  </data>") + "<objectgroup name='things' visible='0'/>" +
          Layer("<data encoding='base64' compression='zlib'> eJxjZGBgYAJiZiBmAWIAAGAACw== </data>") +
          Layer("<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkYGBgAmJmIGYBYgDv1AWvEAAAAA==</data>") +
          Layer("<data encoding='base64'>AQAAAAIAAAADAACA</data>") +
          Layer("<data><tile gid='1'/><tile gid='2'/><tile/><tile gid='4'/></data>") +
          "<imagelayer x='64' y='32'><image source='../Skies/day.png'/></imagelayer>",
      R"(orientation="ORTHOGONAL" width="10" height="8" tilewidth="32" tileheight="16" backgroundcolor="#ff8000")");
  // The layer's path starts from the folder of the map, so "../Skies" leaves Maps and enters
  // Skies.
  WritePicture("resources/Skies/day.png", Engine::Bitmap(4, 4));
  Lua(R"(map = load("a")
    for _, layer in ipairs(map.Layers:ToTable()) do
      note(layer.Name, layer.LayerDepth, layer.SortingOrderStart, layer.Data and table.concat(layer.Data:ToTable(), ","))
    end
    sky = map:GetLayer("Layer").LayerSceneObject)");
  // Depth is 1 minus the layer's index, and a tile layer's sorting order starts at 16 times that
  // index. "things" takes index 1, so "ground2" has depth -1 and starts at 32. In "ground4"
  // sixteen base64 characters hold 12 bytes, three ids of four bytes each; the fourth cell reads
  // 0, and the third id keeps its top bit.
  EXPECT_EQ(Notes(),
            "ground 1 0 1,2,3,4; things 0 nil nil; ground2 -1 32 1,2,3,4; ground3 -2 48 1,2,3,4; "
            "ground4 -3 64 1,2,2147483651,0; ground5 -4 80 1,2,0,4; Layer -5 nil nil");
  EXPECT_EQ(log.Take("Renaming layer \"ground\" to \"ground3\" to make a unique name."), 1);
  EXPECT_EQ(Eval("map:ToString()"), "Map Size (10, 8)\nTile Size (32, 16)\nOrientation: Orthogonal\nTiled Version: ");
  EXPECT_EQ(Eval("map.BackgroundColor.g, map.PixelHeight, map.MapRenderOrder"), "128 128 Right_Down");
  // Asking for "Speed" finds "speed", but a name stored with a capital is not found, even when
  // spelled alike. Text that is no number reads as 0.
  EXPECT_EQ(Eval("map:GetPropertyAsInt('Speed'), map:HasProperty('Loud'), map:GetPropertyAsBoolean('open'), "
                 "map:GetPropertyAsFloat('open')"),
            "2 false true 0");
  // By index, `GetLayer` gives nil for the object layer at 1, while by name it returns that same
  // layer. An invisible layer is loaded, with its scene object switched off.
  EXPECT_EQ(Eval("map:GetTileLayersCount(), map:GetObjectLayersCount(), map:GetImageLayersCount(), map:GetLayer(1), "
                 "map:GetObjectLayer('ground'), map:GetLayer('things').LayerSceneObject.activeSelf"),
            "5 1 1 nil nil false");
  // The offset is divided by the tile size on each axis: 64/32 = 2 and 32/16 = 2, with y negated.
  EXPECT_EQ(
      Eval("points(sky.transform.localPosition), sky:GetComponent(typeof(Engine.SpriteRenderer)).sprite.pixelsPerUnit"),
      "2,-2,0 32");
  EXPECT_THAT(LuaError("map:GetLayer()"), HasSubstr("invalid arguments to method: Tamrel.Map.GetLayer"));
  LuaError("map:GetLayer(7)");
}

TEST_F(MapTest, ABadMapIsAnErrorThatNamesItAndLeavesNothing) {
  // Pairs a map body with words its error must contain. The compressed data of the one-cell layer
  // is the same that fills 2 by 2 cells above, 16 bytes where only 4 are allowed. Of the two
  // picture paths, the second enters a folder first, so looking only at how a path begins would
  // not catch it.
  const std::pair<std::string, std::string> cases[] = {
      {"<objectgroup name='" + std::string(2000, 'x') + "'/>", "name is over 1024 bytes"},
      {"<layer>", "malformed XML in line 1"},
      {Layer("<data/>", "width='-1' height='2'"), "\"width\" of <layer> must be from 0"},
      {Layer("<data encoding='csv'/>", "width='60000' height='60000'"), "60000 by 60000 cells are more than"},
      {Layer("<data encoding='base64' compression='zlib'>eJxjZGBgYAJiZiBmAWIAAGAACw==</data>", "width='1' height='1'"),
       "layer \"ground\": the compressed data expands to more than 4 bytes"},
      {Layer("<data encoding='csv'>1,2\n3,4\n5</data>"), "more than the layer's 4 cells"},
      {Layer("<data encoding='csv'>-1</data>"), "\"-1\" is no tile id"},
      {Layer("<data encoding='base64' compression='zstd'/>"), "Unknown compression: zstd"},
      {Layer("<data encoding='hex'/>"), "Unknown encoding: hex"},
      {Layer("<data><tile gid='1'/></data>"), "Not enough tile nodes to fill data"},
      {"<tileset firstgid='1' source='far.tsx'/>", "external tile set \"far.tsx\""},
      {std::string(kForest) + kForest, "the tile id 1 of \"forest\" belongs to an earlier"},
      {"<objectgroup><object gid='5'/></objectgroup>", "unknown tile 5"},
      {"<objectgroup><object x='nan'/></objectgroup>", "\"x\" of <object> must be a number"},
      {"<imagelayer><image source='../../secret.png'/></imagelayer>", "outside the game's content"},
      {"<imagelayer><image source='a/../../../secret.png'/></imagelayer>", "outside the game's content"},
      {"<properties><property name='a' value='1'/><property name='a' value='2'/></properties>",
       "Multiple properties of name a exist with different values: 2 and 1"},
  };
  // Files are numbered by the position of their case, and the loop below counts the same way, so
  // "bad3" belongs to the fourth case in both.
  for (int i = 0; const auto& [body, fault] : cases) WriteMap(fmt::format("bad{}", i++), body);
  WriteMap("hex", "", "orientation='hexagonal'");
  WriteMap("good", "");

  for (int i = 0; const auto& [body, fault] : cases) {
    EXPECT_THAT(LuaError(fmt::format("load('bad{}')", i)),
                AllOf(HasSubstr(fmt::format("Maps/bad{}", i)), HasSubstr(fault)));
    ++i;
  }
  EXPECT_THAT(LuaError("load('hex')"), HasSubstr("unknown orientation \"hexagonal\"; expected one of orthogonal,"));
  EXPECT_THAT(LuaError("load('absent')"), HasSubstr("Maps/absent"));
  // Loading an absent map also writes to the log; the entry is taken here because it is expected.
  log.Take("absent");
  Lua("load('good')");
  // The step lets anything marked for destruction go before the children are counted. One child
  // means that none of the failed loads left its objects behind.
  Step();
  EXPECT_EQ(Eval("component.transform.childCount, component.TiledMap.MapObject.name"), "1 good");
}

TEST_F(MapTest, TheComponentScalesOnceAndGivesBackExactlyWhatItTook) {
  WriteMap("a", kForest + CsvLayer("ground", 2, 1, "1,2"));
  // The script takes its own hold on the atlas before the maps take theirs, so the counts can be
  // told apart at the end.
  Lua(R"(component.transform.localScale = Vector3.New(2, 2, 2)
    held = Zarn.AssetsUtils.LoadSpriteFromAltas("Maps/forest/tree")
    load("a")
    map = load("a")
    map:SetupTile(0, 0)
    map:DestroyTile(0, 0)
    component:LoaderSprite("Maps/forest/none")
    function isLoaded() return (pcall(function() return held.name end)) end)");
  Step();
  // The scale grows from 2 to 2 * 32 = 64 on the first load only; a second multiplication would
  // give 2048. The single child shows that the second map replaced the first.
  EXPECT_EQ(
      Eval("points(component.transform.localScale, component.transform.position), component.transform.childCount"),
      "64,64,64 0,0,100 1");
  // The destroyed tile is waiting in the cache for reuse.
  EXPECT_EQ(Eval("Tamrel.Tile.Cache.Count"), "1");
  Lua("Engine.Object.DestroyImmediate(component.sceneObject)");
  // Had the component released more than it took, the script's sprite would be gone already. Had
  // it released less, the sprite would outlive the script's own unload below.
  EXPECT_EQ(Eval("isLoaded(), Tamrel.Tile.Cache.Count"), "true 0");
  Lua("Zarn.AssetsUtils.Unload('Maps/forest!Altas', 1)");
  EXPECT_EQ(Eval("isLoaded()"), "false");
  // The map object outlives its scene objects in Lua, so setting up a tile on it must end in an
  // error.
  LuaError("map:SetupTile(1, 0, false)");
}

TEST_F(MapTest, AComponentThatNeverWokeGivesBackToo) {
  WriteMap("a", kForest);
  // The holder is switched off before the component is added, so the component can load a map
  // without ever having woken. Cleaning up must therefore not depend on its waking.
  Lua(R"(function loadAsleep()
      local holder = Engine.SceneObject.New("Asleep")
      holder:SetActive(false)
      component = holder:AddComponent(typeof(Zarn.TiledMapComponent))
      return load("a").Tiles:Get(1).TileSprite
    end
    sprite = loadAsleep()
    Engine.Object.Destroy(component.sceneObject))");
  Step(2);
  // The tile's sprite belongs to the map and must be gone with the component, so reading its name
  // fails.
  LuaError("return sprite.name");
  // This one is still there at the quit.
  EXPECT_EQ(Eval("loadAsleep().name"), "1");
}

TEST_F(MapTest, ScriptsCanMakeAMapButNoLoaders) {
  WriteMap("plain", "");
  WriteMap("pictured", kForest);
  Lua(R"(function new(name, textures, sprites)
    return Tamrel.Map.New(Zarn.AssetsUtils.LoadTextAsset("Maps/" .. name), "Maps/x", component.sceneObject, nil, 3, textures, sprites)
  end)");
  // A map without pictures needs no loaders, so nil is enough.
  EXPECT_EQ(Eval("new('plain').DefaultSortingOrder"), "3");
  EXPECT_THAT(LuaError("new('pictured')"), HasSubstr("no loader for \"Maps/forest\""));
  // A Lua function cannot stand in for a loader, since neither delegate type is registered. This
  // fails even for a map that would never call one.
  EXPECT_THAT(LuaError("new('plain', print)"), HasSubstr(": Delegate Tamrel.TileSet.LoaderTexture not register"));
  EXPECT_THAT(LuaError("new('plain', nil, function() end)"),
              HasSubstr(": Delegate Tamrel.TileSet.LoaderSprite not register"));
}

}  // namespace
