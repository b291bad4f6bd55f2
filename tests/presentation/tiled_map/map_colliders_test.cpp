/*
 * Checks the collider objects that a loaded map makes from its object layers and from the shapes
 * drawn on its tiles. Each test writes a small map, loads it through Lua, generates colliders and
 * compares their numbers as text. On a 32-pixel grid 32 pixels are one unit, and y is negated
 * because maps count downwards. Flat and solid colliders start from the same shapes, so their
 * expected values can be compared. The last test looks for no values; it only has to survive.
 */
#include "map_test.h"
#include "rig/picture.h"

namespace {

constexpr char kShapes[] = R"(<objectgroup name="o">
  <object name="box" type="Trigger" x="32" y="64" width="64" height="32"/>
  <object name="circle" width="64" height="64" rotation="30"><ellipse/></object>
  <object name="oval" width="64" height="32" visible="0"><ellipse/></object>
  <object name="polygon"><polygon points="0,0 64,0 64,64 32,32 0,64"/></object>
  <object name="line"><polyline points="0,0 32,64"/></object>
  <object name="ghost" type="NoCollider"/>
</objectgroup>)";

// The index goes straight into `made`, so it counts from 0 for an array returned by the map and
// from 1 for a plain Lua table.
constexpr char kHelpers[] = R"(
  function of(index, class) return made[index]:GetComponent(typeof(class)) end
  function outline(array) return points(unpack(array:ToTable())) end)";

TEST_F(MapTest, ObjectsBecomeFlatColliders) {
  WriteMap("a", kShapes);
  WriteMap("iso", kShapes, "orientation='isometric' width='8' height='8' tilewidth='64' tileheight='32'");
  Lua(kHelpers);
  Lua("made = load('a'):GenerateCollidersFromLayer('o') box, circle = of(0, Engine.BoxCollider2D), of(1, "
      "Engine.CircleCollider2D)");
  // The box at 32,64 lands at 1,-2 with size 2,1. Its offset of 1,-0.5 is half that size, because
  // the object stands at the shape's top left corner and not at its middle.
  EXPECT_EQ(Eval("made.Length, box.name, points(box.transform.localPosition, box.size, box.offset), box.isTrigger"),
            "5 o_box 1,-2,0 2,1 1,-0.5 true");
  EXPECT_EQ(Eval("circle.radius, circle.isTrigger, points(circle.offset, circle.transform.localEulerAngles)"),
            "1 false 1,-1 0,0,30");
  Lua("oval = of(2, Engine.PolygonCollider2D).points");
  // An ellipse with unequal sides becomes 16 points around its middle, here 1,-0.5. Point 0 is the
  // rightmost, 2,-0.5, and point 4, a quarter turn on, is the lowest, 1,-1.
  EXPECT_EQ(Eval("made[2].activeSelf, oval.Length, points(oval[0], oval[4])"), "false 16 2,-0.5 1,-1");
  EXPECT_EQ(Eval("outline(of(4, Engine.EdgeCollider2D).points)"), "0,0 1,-2");
  // An unknown layer gives an empty array and one log entry, not an error.
  EXPECT_EQ(Eval("component.TiledMap:GenerateCollidersFromLayer('none').Length"), "0");
  EXPECT_EQ(log.Take("There's no Layer \"none\" in tile map."), 1);

  Lua("made = load('iso'):GenerateCollidersFromLayer('o')");
  // Isometric shapes are sheared, so even the box needs a polygon. Pixels are divided by 64 across
  // and 32 down, then x,y goes to (x-y)/2, -(x+y)/4. The box corner 64,0 is cell 1,0 and ends at
  // 0.5,-0.25; the line's end 32,64 is cell 0.5,2 and ends at -0.75,-0.625.
  EXPECT_EQ(Eval("outline(of(0, Engine.PolygonCollider2D).points)"), "-0.5,-0.25 0,0 0.5,-0.25 0,-0.5");
  EXPECT_EQ(Eval("outline(of(3, Engine.PolygonCollider2D).points)"), "0,0 0.5,-0.25 -0.5,-0.75 -0.25,-0.375 -1,-0.5");
  EXPECT_EQ(Eval("outline(of(4, Engine.EdgeCollider2D).points)"), "0,0 -0.75,-0.625");
}

TEST_F(MapTest, SolidCollidersOpenTheirClassesWhenFirstNeeded) {
  WriteMap("a", kShapes);
  Lua(kHelpers);
  Lua("map = load('a') made = map:GenerateCollidersFromLayer('o', false, true, 1, 4, true)");
  // Generating the colliders must not open their Lua classes by itself, so the names are still nil
  // here.
  EXPECT_EQ(Eval("Engine.BoxCollider, Engine.MeshCollider, Engine.Rigidbody, require('Engine') == Engine"),
            "nil nil nil true");
  // Lua evaluates from left to right: the box has been handed to the script by the time the last
  // expression reads its class name.
  EXPECT_EQ(Eval("points(of(0, Engine.Collider).center, made[0].transform.localScale), Engine.BoxCollider"),
            "0.5,-0.5,0.75 2,1,4 Engine.BoxCollider");
  // The circle has no Trigger type, so its `true` comes from the call's arguments. The capsule
  // class is still closed and has to be required before `typeof` can take it.
  EXPECT_EQ(Eval("of(1, require('Engine.CapsuleCollider')).radius, of(1, Engine.Collider).isTrigger"), "1 true");
  // Five walls of two triangles, and two faces of three.
  EXPECT_EQ(Eval("of(3, Engine.Collider).sharedMesh.triangles.Length / 3"), "16");
  // Every point of the line is doubled, once at depth 1 and once at 1 - 4 = -3.
  EXPECT_EQ(Eval("outline(of(4, Engine.Collider).sharedMesh.vertices)"), "0,0,1 0,0,-3 1,-2,1 1,-2,-3");
  // The table makes this collider index 1. Its source is the box object, treated as an ellipse: 16
  // outline points at two depths give the 32 vertices expected below.
  Lua("made = { map:GenerateEllipseCollider(map:GetAllObjects():ToTable()[1], false, false, 0, 1, true, false) }");
  EXPECT_EQ(
      Eval("of(1, require('Engine.Rigidbody')).isKinematic, of(1, Engine.MeshCollider).sharedMesh.vertices.Length"),
      "false 32");
}

TEST_F(MapTest, PropertiesPlaceTemplatesAndReachOnlyWhatIsRegistered) {
  // The first frame has no sprite, so the name "leaf" can only appear once the animation has moved
  // on to the second.
  Write("resources/Props/Tree.template", R"({"components": [{"type": "Engine.SpriteRenderer"},
    {"type": "Tamrel.Utils.AnimatedSprite", "frames": [{"Duration": 10}, {"Sprite": "Props/leaf", "Duration": 10}]}]})");
  WritePicture("resources/Props/leaf.png", Engine::Bitmap(4, 4));
  WriteMap("a", R"(<objectgroup name="o">
    <object name="tree" type="NoCollider" x="32" width="64" height="32"><properties>
      <property name="0-prefab" value="Gone"/>
      <property name="1-prefab" value="Tree"/><property name="1-prefab path" value="Props/"/>
      <property name="1-prefab send message 1" value="Play"/><property name="send message1" value="Destroy|now"/>
      <property name="layer name" value="Model"/><property name="tag" value="Plant"/>
      <property name="add component1" value="Rigidbody2D"/>
      <property name="sorting order" value="9"/><property name="set material color" value=",51,0"/>
    </properties></object>
    <object name="crate"><properties><property name="create mesh3d" value="true"/><property name="tag" value="Wood"/></properties></object>
    </objectgroup>
    <objectgroup name="bad"><object><properties><property name="add component1" value="Zarn.Md5"/></properties></object></objectgroup>)");
  // The tree makes no collider, which leaves the crate at index 0.
  Lua(R"(map = load("a")
    crate = map:GenerateCollidersFromLayer("o", false)[0].transform:Find("o_crate")
    tree = map.MapObject.transform:Find("o/a_o_tree"):GetComponent(typeof(Engine.SpriteRenderer)))");
  EXPECT_EQ(log.Take("Prefab doesn't exist at: Resources/Gone"), 1);
  // The template is placed at the middle of the object's area: 1 + 2/2 = 2 across and -1/2 = -0.5
  // down.
  EXPECT_EQ(
      Eval("points(tree.transform.localPosition), tree.sceneObject.layer, tree.sceneObject.tag, tree.sortingOrder, "
           "tree:GetComponent(typeof(Engine.Rigidbody2D)) ~= nil"),
      "2,-0.5,0 2 Plant 9 true");
  // An empty colour part counts as full, so ",51,0" gives red 1 and green 51/255 = 0.2, together
  // 1.2.
  EXPECT_NEAR(Number("tree.sharedMaterial.color.r + tree.sharedMaterial.color.g"), 1.2, 1e-6);
  EXPECT_EQ(Eval("crate.sceneObject.tag, crate:GetComponent(typeof(Engine.MeshRenderer)) ~= nil"), "Wood true");
  Step(3);
  EXPECT_EQ(Eval("tree.sprite.name"), "leaf");
  // "Rigidbody2D" was accepted by its short name above, whereas a class that is no registered
  // component is an error.
  EXPECT_THAT(LuaError("map:GenerateCollidersFromLayer('bad')"), testing::HasSubstr("no component \"Zarn.Md5\""));
}

TEST_F(MapTest, TileCollisionsMergeTheShapesOfCellsThatAreNotSetUp) {
  WriteMap("a", kForest + CsvLayer("walls", 4, 2, "1,1,2,1\n1,0,0,0"));
  // No cell was set up, so the shapes come from the layer's data alone. Only tile 1 has a shape:
  // three of its cells join into an L of six corners and the fourth stands apart. Each outline
  // repeats its first corner at the end, which is removed here. Sorting makes the result
  // independent of where an outline starts.
  Lua(R"(local walls = load("a"):GenerateTileCollisions().transform:Find("Tile Collisions walls")
    local outlines = {}
    for i = 1, walls.childCount do
      local corners = walls:GetChild(i - 1):GetComponent(typeof(Engine.EdgeCollider2D)).points:ToTable()
      assert(table.remove(corners) == corners[1])
      for j, corner in ipairs(corners) do corners[j] = points(corner) end
      table.sort(corners)
      outlines[i] = table.concat(corners, " ")
    end
    table.sort(outlines)
    for _, outline in ipairs(outlines) do note(outline) end)");
  EXPECT_EQ(Notes(), "0,-2 0,0 1,-1 1,-2 2,-1 2,0; 3,-1 3,0 4,-1 4,0");
}

TEST_F(MapTest, TileCollisionsOfALargeLayerKeepItsHolesAndNoSeams) {
  std::string rows;
  for (int y = 0; y < 21; ++y) {
    // The border of ones surrounds an empty area of 25 by 14 cells, from column 5 to 29 and from
    // row 3 to 16.
    for (int x = 0; x < 37; ++x) rows += x >= 5 && x < 30 && y >= 3 && y < 17 ? "0," : "1,";
    rows += '\n';
  }
  WriteMap("a", kForest + CsvLayer("walls", 37, 21, rows));
  // Corners 0 and 2 of a rectangle are opposite, so their sum is the same for any start or
  // direction. The outside gives 0,0 + 37,-21 and the hole 5,-3 + 30,-17 = 35,-20. A seam would
  // add corners or outlines.
  Lua(R"(local walls = load("a"):GenerateTileCollisions().transform:Find("Tile Collisions walls")
    for i = 1, walls.childCount do
      local corners = walls:GetChild(i - 1):GetComponent(typeof(Engine.EdgeCollider2D)).points
      note(corners.Length, points(corners[0] + corners[2]))
    end)");
  EXPECT_EQ(Notes(), "5 37,-21; 5 35,-20");
}

// The general abuse test has no map to work on.
TEST_F(MapTest, NoNumberAndNoLostObjectCrashesALoadedMap) {
  WriteMap("a", kForest + CsvLayer("ground", 2, 2, "1,2\n2,1") + kShapes);
  // `pcall` swallows the Lua errors, so any answer will do as long as the process lives. `abuse`
  // and `forget` share the local `pattern`, so replacing it in one changes what the other clones.
  Lua(R"(local map = load("a")
    local layer, objects, pattern = map:GetLayer(0), map:GetAllObjects():ToTable(), map.Tiles:Get(1)
    function abuse()
      for _, n in ipairs({ 0, 1, -1, 2 ^ 31 - 1, -2 ^ 31, 1e30, math.huge, 0 / 0 }) do
        for _, name in ipairs({ "GetSortingOrder", "TiledPositionToWorldPoint", "SetupTile", "DestroyTile" }) do
          pcall(map[name], map, n, n)
        end
        pcall(layer.SetTile, layer, n, n, 1)
        pcall(map.WorldPointToTileIndex, map, Vector2.New(n, n))
        pcall(map.GenerateTileCollisions, map, false, false, n, n)
        pcall(pattern.Clone, pattern, Vector2.New(n, n))
        pcall(function() pattern:Clone():CreateTileObject("", nil, "", n, Vector3.New(n, n, n), {}, n) end)
        for _, object in ipairs(objects) do
          for _, kind in ipairs({ "", "Box", "Ellipse", "Polygon", "Polyline" }) do
            pcall(map["Generate" .. kind .. "Collider"], map, object, n == 1, false, n, n)
          end
        end
      end
    end
    abuse()
    map.Layers:Add(nil)
    map.Tiles:Set(2, nil)
    map.TileSets:Clear()
    collectgarbage()
    function forget() pattern = Tamrel.Tile.New(load("a").TileSets[0], Rect.New(0, 0, 1, 1), 1) end)");
  Step();
  // By now the layers hold a nil, and the tile sets are gone from the map. `forget` then leaves
  // `pattern` with a tile set taken from a newly loaded map that the script keeps no other hold
  // on.
  Lua("abuse() forget()");
  Picture::OfNextFrame();
  Lua("abuse()");
}

}  // namespace
