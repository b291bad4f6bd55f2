/*
 * Binds the tiled map, its object queries and its collider builders to scripts, along with the
 * component that loads a map. Most adapters here turn optional script arguments into full C++
 * calls: they fill in defaults, then forward to the map or to a free function that takes it.
 * Collider calls all gather their settings in Options, so its defaults hold for single objects,
 * tiles and whole layers alike. Map takes its property reads from BindPropertyOwner, whose
 * returned binding the rest of the chain extends.
 */
#include "presentation/tiled_map/map_colliders.h"
#include "presentation/tiled_map/object_properties.h"
#include "presentation/tiled_map/object_search.h"
#include "presentation/tiled_map/tiled_map_component.h"
#include "script_api/registry/presentation/property_bindings.h"

using namespace Tamrel;
using Engine::SceneObject;

namespace {

using Flag = Opt<bool>;
using Number = Opt<float>;

/// The loaders are no kinds that a script function can stand in for, so a map of a script's own has none.
Ref<Map> NewMap(Engine::TextAsset* text, const std::string& path, SceneObject& parent, Ref<Engine::Material> material,
                int sortingOrder, TileSet::LoaderTexture textureLoader, TileSet::LoaderSprite spriteLoader) {
  return New<Map>(text, path, parent, material, sortingOrder, std::move(textureLoader), std::move(spriteLoader));
}

// Without a tile the map gets a null pointer. The two forms with loose numbers below come through
// here as well, so this is the one place where the missing tile is settled.
Vector2 PointToWorld(Map& map, Vector2 position, Opt<Tile*> tile) {
  return map.TiledPositionToWorldPoint(position, tile.value_or(nullptr));
}
Vector2 XYToWorld(Map& map, float x, float y, Opt<Tile*> tile) { return PointToWorld(map, {x, y}, tile); }
Vector3 XYZToWorld(Map& map, float x, float y, float z, Opt<Tile*> tile) {
  // Only x and y are converted; z is carried over unchanged as the third component, so a call with
  // z 5 returns a point with z 5.
  return {PointToWorld(map, {x, y}, tile), z};
}

// Kind cannot be deduced from the arguments, so each layer type is bound below as its own
// instantiation under its own script name.
template <class Kind>
std::size_t CountLayers(Map& map) {
  return map.LayersOf<Kind>().size();
}

void SetupTile(Map& map, int x, int y, Flag needLayerActive) { map.SetupTile(x, y, needLayerActive.value_or(true)); }

Bridge::Table ToTable(ObjectSequence& sequence) {
  const auto table = Bridge::Table::Create();
  // The enumerator starts before the first object, so MoveNext has to run before each read of
  // Current. An empty sequence ends the loop at once and gives an empty table.
  const auto walk = sequence.GetEnumerator();
  // Counting starts at 1 because script tables are indexed from 1: three objects land at 1, 2 and
  // 3.
  for (int index = 1; walk->MoveNext(); ++index) table.Set(index, walk->Current());
  return table;
}

// Fills in the collider settings a script left out: 2D, no trigger, depth 0, width 1, not inner,
// no body, kinematic. The values are matched to ColliderOptions by position, so their order has to
// follow that type's fields. Tile and layer callers pass no body or kinematic and so take the
// defaults for both.
ColliderOptions Options(Flag is2D, Flag isTrigger, Number zDepth, Number width, Flag inner, Flag body = {},
                        Flag kinematic = {}) {
  return {is2D.value_or(true),   isTrigger.value_or(false), zDepth.value_or(0),      width.value_or(1),
          inner.value_or(false), body.value_or(false),      kinematic.value_or(true)};
}

/// The forms that take the object for a `Kind`, or without one for what it is. Boxes and ellipses have no inner side.
template <ObjectType... Kind>
struct Colliders {
  // The object's own type is put after the pack, so the front is the forced kind if there is one.
  // Colliders<Box> builds {Box, own type} and picks Box; Colliders<> builds {own type} and picks
  // that. The trailing entry also keeps the array from being empty.
  static ObjectType KindOf(const MapObject& object) { return std::array{Kind..., object.ObjectType}.front(); }

  // Returns the address of the object that GenerateCollider hands back by reference, so the script
  // side always gets a non-null pointer.
  static SceneObject* Generate(Map& map, MapObject& object, Flag is2D, Flag isTrigger, Number zDepth, Number width,
                               Flag inner, Flag body, Flag kinematic) {
    return &GenerateCollider(map, object, KindOf(object),
                             Options(is2D, isTrigger, zDepth, width, inner, body, kinematic));
  }
  static void Add(Map& map, SceneObject& target, MapObject& object, Flag is2D, Flag isTrigger, Number zDepth,
                  Number width, Flag inner, Flag body, Flag kinematic) {
    AddCollider(map, target, object, KindOf(object), Options(is2D, isTrigger, zDepth, width, inner, body, kinematic));
  }
  // Leaves inner empty, which Options turns into false. In this form the argument after width is
  // body, whereas in Generate it is inner, so a script that switches between box and polygon calls
  // has to shift its arguments.
  static SceneObject* GenerateOuter(Map& map, MapObject& object, Flag is2D, Flag isTrigger, Number zDepth, Number width,
                                    Flag body, Flag kinematic) {
    return Generate(map, object, is2D, isTrigger, zDepth, width, {}, body, kinematic);
  }
  static void AddOuter(Map& map, SceneObject& target, MapObject& object, Flag is2D, Flag isTrigger, Number zDepth,
                       Number width, Flag body, Flag kinematic) {
    // The empty braces fill the slot of inner; without them body and kinematic would each slide
    // one place to the left and still compile.
    Add(map, target, object, is2D, isTrigger, zDepth, width, {}, body, kinematic);
  }
};

SceneObject* TileCollisions(Map& map, Flag is2D, Flag isTrigger, Number zDepth, Number width, Flag inner) {
  return &GenerateTileCollisions(map, Options(is2D, isTrigger, zDepth, width, inner));
}

std::vector<SceneObject*> LayerColliders(Map& map, const OptionalText& layer, Flag is2D, Flag isTrigger, Number zDepth,
                                         Number width, Flag inner) {
  return GenerateCollidersFromLayer(map, layer, Options(is2D, isTrigger, zDepth, width, inner));
}

// Here is2D defaults to false, unlike the collider calls where Options makes it true. A missing
// collider is passed as null, and the tile name is added unless the script turns that off.
void Prefabs(Map& map, MapObject& object, Opt<SceneObject*> collider, Flag is2D, Flag addTileName) {
  AddPrefabs(map, object, collider.value_or(nullptr), is2D.value_or(false), addTileName.value_or(true));
}

}  // namespace

void Tamrel_MapWrap::Register(State& state) {
  using enum ObjectType;
  // Registers the delegate types first named by the map's own members, so that script functions
  // can be given as a map callback or as an object finder.
  state.Kind<MapAction>().Kind<MapObjectFinder>();
  // A sequence can be read in two ways: step by step through GetEnumerator, MoveNext and Current,
  // or in one go as a table through ToTable.
  state.Class<ObjectSequence>().Method<&ObjectSequence::GetEnumerator>("GetEnumerator").Method<&ToTable>("ToTable");
  state.Class<ObjectEnumerator>()
      .Method<&ObjectEnumerator::MoveNext>("MoveNext")
      .Variable<&ObjectEnumerator::Current>("Current");

  // Names with several functions are overloads that share one script name, such as the three point
  // forms of TiledPositionToWorldPoint. FindObjects calls no map method: it constructs an
  // ObjectSequence from the map and the finder. The box and ellipse entries must use the Outer
  // forms, the line and polygon entries the full ones, since only the latter take an inner flag.
  BindPropertyOwner<Map>(state)
      .Method<&Map::GetSortingOrder>("GetSortingOrder")
      .Method<&Map::WorldPointToTiledPosition>("WorldPointToTiledPosition")
      .Method<&Map::WorldPointToTileIndex>("WorldPointToTileIndex")
      .Method<&XYToWorld, &PointToWorld, &XYZToWorld>("TiledPositionToWorldPoint")
      .Method<&GetAllObjects>("GetAllObjects")
      .Method<&Tamrel::FindObject>("FindObject")
      .Method<&Bridge::Thunks::Construct<ObjectSequence, Map&, MapObjectFinder>>("FindObjects")
      .Method<&Map::GetLayer<Layer>, &Map::GetLayerAt>("GetLayer")
      .Method<&Map::GetLayer<TileLayer>>("GetTileLayer")
      .Method<&Map::GetLayer<MapObjectLayer>>("GetObjectLayer")
      .Method<&CountLayers<TileLayer>>("GetTileLayersCount")
      .Method<&CountLayers<MapObjectLayer>>("GetObjectLayersCount")
      .Method<&CountLayers<ImageLayer>>("GetImageLayersCount")
      .Method<&TileCollisions>("GenerateTileCollisions")
      .Method<&Colliders<Box>::GenerateOuter>("GenerateBoxCollider")
      .Method<&Colliders<Box>::AddOuter>("AddBoxCollider")
      .Method<&Colliders<Ellipse>::GenerateOuter>("GenerateEllipseCollider")
      .Method<&Colliders<Ellipse>::AddOuter>("AddEllipseCollider")
      .Method<&Colliders<Polyline>::Generate>("GeneratePolylineCollider")
      .Method<&Colliders<Polyline>::Add>("AddPolylineCollider")
      .Method<&Colliders<Polygon>::Generate>("GeneratePolygonCollider")
      .Method<&Colliders<Polygon>::Add>("AddPolygonCollider")
      .Method<&Colliders<>::Generate>("GenerateCollider")
      .Method<&Colliders<>::Add>("AddCollider")
      .Method<&LayerColliders>("GenerateCollidersFromLayer")
      .Method<&Prefabs>("AddPrefabs")
      .Method<&ApplyCustomProperties>("ApplyCustomProperties")
      .Method<&Map::ToString>("ToString")
      .Method<&SetupTile>("SetupTile")
      .Method<&Map::DestroyTile>("DestroyTile")
      .Method<&Map::DestroyAllTile>("DestroyAllTile")
      .Constructors<&NewMap>()
      .Constant("LayerDepthSpacing", Map::LayerDepthSpacing)
      .Constant("EllipsoideColliderApproximationFactor", Shape::kEllipsePoints)
      .Variable<&Map::DefaultSortingOrder>("DefaultSortingOrder")
      .Variable<&Map::UsingStreamingAssetsPath>("UsingStreamingAssetsPath")
      .Variable<&Map::MapNode>("MapNode")
      .Variable<&Map::BaseTileMaterial>("BaseTileMaterial")
      .Variable<&Map::PerLayerMakeUniqueTiles>("PerLayerMakeUniqueTiles")
      .Variable<&Map::GlobalMakeUniqueTiles>("GlobalMakeUniqueTiles")
      .Variable<&Map::OnMapFinishedLoading>("OnMapFinishedLoading")
      .ReadOnly<&Map::Version>("Version")
      .ReadOnly<&Map::Orientation>("Orientation")
      .ReadOnly<&Map::BackgroundColor>("BackgroundColor")
      .ReadOnly<&Map::Width>("Width")
      .ReadOnly<&Map::Height>("Height")
      .ReadOnly<&Map::TileWidth>("TileWidth")
      .ReadOnly<&Map::TileHeight>("TileHeight")
      .ReadOnly<&Map::MapRenderOrder>("MapRenderOrder")
      .ReadOnly<&Map::Tiles>("Tiles")
      .ReadOnly<&Map::Layers>("Layers")
      .ReadOnly<&Map::TileSets>("TileSets")
      .ReadOnly<&Map::Parent>("Parent")
      .ReadOnly<&Map::MapObject>("MapObject")
      .ReadOnly<&Map::PixelWidth>("PixelWidth")
      .ReadOnly<&Map::PixelHeight>("PixelHeight")
      .Variable<&Map::ViewprotSize>("ViewprotSize");
}

void Zarn_TiledMapComponentWrap::Register(State& state) {
  using Zarn::TiledMapComponent;
  state.Class<TiledMapComponent>()
      .Method<&TiledMapComponent::LoadMap>("LoadMap")
      .Method<&TiledMapComponent::LoaderSprite>("LoaderSprite")
      .Variable<&TiledMapComponent::materialDefaultFile>("materialDefaultFile")
      .Variable<&TiledMapComponent::TiledMap>("TiledMap");
}
