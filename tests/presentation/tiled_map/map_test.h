/*
 * Gives the map tests a small game on disk and the Lua helpers they share. The constructor writes
 * the pictures and the main script; a test then adds its own maps with `WriteMap` and loads them
 * by name. `Main` creates the component, so `load` works only after it has run. Results come back
 * as rounded text, which lets a test compare many values at once.
 */
#pragma once

#include "platform/engine/render/image_codec.h"
#include "rig/host_test.h"

/// A game with the atlas "Maps/forest" of a tree and a rock, and the sheet "Maps/sheet" of 64 by 32 pixels.
/// `load(name)` gives the map of that name, on the global `component`.
class MapTest : public HostTest {
 protected:
  // With `firstgid` 1 the local ids 0 to 2 become 1 to 3 in layer data. Tile 1 has a property and
  // a shape filling its whole cell, tile 2 has neither, and the picture of tile 3 is never
  // written.
  static constexpr char kForest[] = R"(
    <tileset firstgid="1" name="forest" tilewidth="32" tileheight="32">
      <tile id="0">
        <image width="32" height="32" source="forest/tree.png"/>
        <properties><property name="kind" value="tree"/></properties>
        <objectgroup><object x="0" y="0" width="32" height="32"/></objectgroup>
      </tile>
      <tile id="1"><image width="32" height="32" source="forest/rock.png"/></tile>
      <tile id="2"><image width="32" height="32" source="forest/missing.png"/></tile>
    </tileset>)";

  MapTest() {
    Write("bundles/Maps/forest/.atlas", "");
    WritePicture("bundles/Maps/forest/tree.png", Engine::Bitmap::Filled(32, 32, {0, 255, 0}));
    WritePicture("bundles/Maps/forest/rock.png", Engine::Bitmap::Filled(32, 32, {255, 0, 0}));
    WritePicture("bundles/Maps/sheet.png", Engine::Bitmap(64, 32));
    // `points` rounds so that float noise cannot break a comparison: 1.2346 becomes 1.235.
    // `rawget` asks the vector's own table for z, so a flat vector prints two numbers.
    Write("assets/Lua/App/Main.lua", R"(
      function Main() component = Engine.SceneObject.New("Holder"):AddComponent(typeof(Zarn.TiledMapComponent)) end
      function OnLevelWasLoaded() end
      function OnApplicationQuit() end
      function load(name)
        component:LoadMap("Maps/" .. name)
        return component.TiledMap
      end
      -- Vectors as "x,y x,y", to three places.
      function points(...)
        local texts = {}
        local function round(n) return math.floor(n * 1000 + 0.5) / 1000 end
        for i, point in ipairs({ ... }) do
          texts[i] = round(point.x) .. "," .. round(point.y) .. (rawget(point, "z") and "," .. round(point.z) or "")
        end
        return table.concat(texts, " ")
      end)");
  }

  // Tile sets and map objects are meant to be opaque.
  ~MapTest() override { log.Take("has no binding of its own"); }

  void WritePicture(std::string_view name, const Engine::Bitmap& picture) {
    Write(name, AsText(Engine::EncodePng(picture)));
  }

  // Passing `attributes` replaces the whole default, so a test that changes only the orientation
  // must repeat the sizes.
  void WriteMap(std::string_view name, std::string_view body,
                std::string_view attributes =
                    R"(orientation="orthogonal" width="10" height="8" tilewidth="32" tileheight="32")") {
    Write(fmt::format("bundles/Maps/{}.tmx", name), fmt::format("<map {}>{}</map>", attributes, body));
  }

  // The rows are pasted in unchecked; their number need not match the size.
  static std::string CsvLayer(std::string_view name, int width, int height, std::string_view rows) {
    return fmt::format(R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)", name, width,
                       height, rows);
  }
};
