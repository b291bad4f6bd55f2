/*
 * Binds tiles, layers, tile layers and the tile pool's count to scripts. The adapters build tiles
 * and layers from script arguments, wrap material tables in the MaterialList that the C++ side
 * expects, and fill in what was left out. Tile and Layer begin with the shared property reads from
 * BindPropertyOwner; TileLayer binds property calls of its own that work on the layer's tiles.
 */
#include "presentation/tiled_map/map.h"
#include "presentation/tiled_map/tile_pool.h"
#include "script_api/registry/presentation/property_bindings.h"

using namespace Tamrel;

namespace {

/// Scripts cannot make a list of materials, so a table of them is taken.
using Materials = std::vector<Ref<Engine::Material>>;

// The short constructor form: no properties, a zero pivot and a map tile width of 0. NewTile given
// those same values builds an equal tile.
Ref<Tile> NewPlainTile(TileSet* tileSet, Rect source, int id) {
  return New<Tile>(tileSet, source, id, nullptr, Vector2(0), 0);
}

// Properties and pivot must be given here; just the map tile width may be left out, and it then
// becomes 0 as in the short form.
Ref<Tile> NewTile(TileSet* tileSet, Rect source, int id, Ref<PropertyCollection> properties, Vector2 pivot,
                  Opt<int> mapTileWidth) {
  return New<Tile>(tileSet, source, id, properties, pivot, mapTileWidth.value_or(0));
}

void CreateTileObject(Tile& tile, const std::string& name, Engine::Transform* parent, const std::string& sortingLayer,
                      int sortingOrder, Vector3 position, const Materials& materials, Opt<float> opacity) {
  // The MaterialList is a temporary that lives until this call returns. A missing opacity means 1.
  tile.CreateTileObject(name, parent, sortingLayer, sortingOrder, position, MaterialList(materials),
                        opacity.value_or(1));
}

Ref<TileLayer> NewTileLayer(XmlNode& node, Map& map, int depth, bool makeUnique, const Materials& materials) {
  // The layer is built from the node's Root() and not from the node itself. The materials go into
  // a newly allocated list held by a Ref, which can outlive this call, unlike the temporary in
  // CreateTileObject.
  return New<TileLayer>(node.Root(), map, depth, makeUnique, New<MaterialList>(materials));
}

// Without a tile set the layer gets a null pointer. The result is the layer's own answer, passed
// through unchanged.
bool SetTile(TileLayer& layer, float x, float y, int id, Opt<TileSet*> tileSet) {
  return layer.SetTile(x, y, id, tileSet.value_or(nullptr));
}

}  // namespace

void Tamrel_TileWrap::Register(State& state) {
  state.Class<TilePool>().Variable<&TilePool::Count>("Count");
  // The three constructors are the short form, one that takes a sprite in place of a source
  // rectangle, and the full form. Cache is a static of the script class Tile, though its getter
  // and setter belong to TilePool.
  BindPropertyOwner<Tile>(state)
      .Method<&CreateTileObject>("CreateTileObject")
      .Method<&Tile::Clone, &Tile::CloneWithPivot>("Clone")
      .Method<&Tile::Recycle>("recycle")
      .Constructors<&NewPlainTile, &Bridge::Thunks::Construct<Tile, TileSet*, Ref<Engine::Sprite>, int, int>,
                    &NewTile>()
      .StaticVariable<&TilePool::Shared, &TilePool::SetShared>("Cache")
      .ReadOnly<&Tile::OriginalID>("OriginalID")
      .Variable<&Tile::CurrentID>("CurrentID")
      .Variable<&Tile::TileSet>("TileSet")
      .ReadOnly<&Tile::Source>("Source")
      .Variable<&Tile::Color>("Color")
      .Variable<&Tile::SpriteEffects>("SpriteEffects")
      .Variable<&Tile::TileSceneObject>("TileSceneObject")
      .Variable<&Tile::TileSprite>("TileSprite")
      .ReadOnly<&Tile::MapTileWidth>("MapTileWidth")
      .ReadOnly<&Tile::TileRenderer>("TileRenderer");
}

void Tamrel_LayerWrap::Register(State& state) {
  BindPropertyOwner<Layer>(state)
      .Variable<&Layer::Name>("Name")
      .ReadOnly<&Layer::Width>("Width")
      .ReadOnly<&Layer::Height>("Height")
      .Variable<&Layer::LayerDepth>("LayerDepth")
      .Variable<&Layer::Visible>("Visible")
      .Variable<&Layer::Opacity>("Opacity")
      .ReadOnly<&Layer::LayerSceneObject>("LayerSceneObject");
}

void Tamrel_TileLayerWrap::Register(State& state) {
  // Writes to Data go through SetData, while reads use Data directly. SetTile is the adapter
  // above, so that its tile set can be omitted.
  state.Class<TileLayer>()
      .Method<&TileLayer::SetupTile>("SetupTile")
      .Method<&TileLayer::DestroyTile>("DestroyTile")
      .Method<&TileLayer::GetTile>("GetTile")
      .Method<&TileLayer::HasPropertyValue>("HasPropertyValue")
      .Method<&TileLayer::GetProperty>("GetProperty")
      .Method<&SetTile>("SetTile")
      .Constructors<&NewTileLayer>()
      .Variable<&TileLayer::Data, &TileLayer::SetData>("Data")
      .Variable<&TileLayer::SortingOrderStart>("SortingOrderStart")
      .Variable<&TileLayer::MakeUniqueTiles>("MakeUniqueTiles")
      .ReadOnly<&TileLayer::Tiles>("Tiles");
}
