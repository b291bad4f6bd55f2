/*
 * Builds a map from its text, in an order that later steps depend on: layout, tile sets, the map's
 * scene object, then the layers. `AddTileSet` gathers the tiles of all sets in one table by id,
 * and `LoadLayers` makes the layers in file order with shared materials. The scene object stays in
 * an `Unfinished` guard until the layers are done, so a failure on the way removes it.
 */
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/stopwatch.h"
#include "presentation/tiled_map/cell_data.h"
#include "presentation/tiled_map/map.h"
#include "presentation/tiled_map/tile_pool.h"

namespace Tamrel {
namespace {

using Engine::SceneObject;

/// Takes a half-built object out of the scene, unless it is released.
using Unfinished = std::unique_ptr<SceneObject, decltype([](SceneObject* object) {
                                     // Switched off first, so that the half-built map is out of
                                     // view whenever the destruction takes effect.
                                     object->SetActive(false);
                                     Engine::Destroy(object);
                                   })>;

}  // namespace

Map::Map(const Engine::TextAsset* mapText, const std::string& mapPath, SceneObject& parent,
         Ref<Engine::Material> baseTileMaterial, int sortingOrder, TileSet::LoaderTexture textureLoader,
         TileSet::LoaderSprite spriteLoader)
    : Parent(&parent), DefaultSortingOrder(sortingOrder), BaseTileMaterial(std::move(baseTileMaterial)) {
  // Maps that went before this one have taken the objects of their pooled tiles with them.
  TilePool::Shared()->DropOrphans();
  // Wraps the whole load, so that a failure at any depth is reported with the map's path.
  Concerning(fmt::format("map \"{}\"", mapPath), [&] {
    Load(mapText, {std::string(Files::Folder(mapPath)), textureLoader, spriteLoader});
  });
}

void Map::Load(const Engine::TextAsset* mapText, const TileSet::Images& images) {
  if (!mapText) Fail("there is no such text asset");
  m_name = mapText->Name().empty() ? "Map" : mapText->Name();
  MapNode = New<XmlNode>(mapText->Text());
  const XmlElement root = MapNode->Root();
  // The tile sets and layers are handed this map and reckon with its sizes, so the layout has to
  // be there before them.
  ReadLayout(root);
  Version = root.Find("version").value_or("");
  BackgroundColor = root.FindColor("backgroundcolor").value_or(BackgroundColor);
  Properties = PropertyCollection::Read(root);
  // Before the layers, because objects that show a tile look it up in `Tiles` while they are
  // built.
  for (const XmlElement element : root.Children("tileset")) AddTileSet(New<TileSet>(element, *this, images));

  // Created only now, so a failure in the steps above has no map object to clear away.
  Unfinished object(&SceneObject::Create(m_name, &*Parent));
  object->SetLayer(Parent->Layer());
  // `CreateSceneObject` hangs the layers under this handle, so it must be set before `LoadLayers`.
  MapObject = object.get();
  LoadLayers(root, images.mapFolder);
  // From here on the scene keeps the object.
  object.release();
}

std::size_t Map::HeldBytes() const {
  // `MapNode` is a public field, so it may have been emptied since loading.
  std::size_t bytes = MapNode ? sizeof(XmlNode) + UnseenBytes(MapNode.Get()) : 0;
  for (const Ref<Layer>& layer : Layers->items) bytes += UnseenBytes(layer.Get());
  return bytes;
}

void Map::AddTileSet(const Ref<TileSet>& tileSet) {
  TileSets->items.push_back(tileSet);
  for (const auto& [id, tile] : tileSet->Tiles->Entries()) {
    // Ids must be unique across the whole map. If one set holds 1 to 100 and the next starts at
    // 100, loading fails at 100.
    if (Tiles->Find(id)) Fail("the tile id {} of \"{}\" belongs to an earlier tile set", id, tileSet->Name);
    Tiles->Set(id, tile);
  }
  if (Tiles->Entries().size() > TileSet::kMaxTiles) Fail("the tile sets have more than {} tiles", TileSet::kMaxTiles);
}

void Map::LoadLayers(XmlElement root, std::string_view mapFolder) {
  const Stopwatch stopwatch;
  // One material for each tile set, in the order of `TileSets`. The tile layers and object layers
  // all get this same list.
  const auto materials = New<MaterialList>();
  for (const Ref<TileSet>& tileSet : TileSets->items) {
    materials->items.push_back(NewMaterial());
    materials->items.back()->SetMainTexture(tileSet->Texture);
  }

  UniqueNames names;
  std::size_t cells = 0;
  for (const XmlElement element : root.Children()) {
    // Counts the layers made so far, so elements that are skipped take up no place. The first
    // three layers get the depths 1, 0 and -1.
    const int place = static_cast<int>(Layers->items.size());
    const int depth = 1 - place * LayerDepthSpacing;
    Ref<Layer> layer;
    if (element.Name() == "layer") {
      const auto tileLayer = New<TileLayer>(element, *this, depth, GlobalMakeUniqueTiles, materials);
      // Each place moves the start by twice the map's height: the third layer of a map 50 high
      // starts at 200. The 2.0 makes the product a double, which an int could not always hold.
      tileLayer->SortingOrderStart = ToInt(2.0 * place * Height);
      cells += tileLayer->Width * tileLayer->Height;
      if (cells > kMaxCells) Fail("the layers have more than {} cells together", kMaxCells);
      layer = tileLayer;
    } else if (element.Name() == "objectgroup") {
      layer = New<MapObjectLayer>(element, *this, depth, *materials);
    } else if (element.Name() == "imagelayer") {
      layer = New<ImageLayer>(element, *this, depth, mapFolder);
    } else {
      // Other children of the root, such as the tile sets read earlier, are not layers.
      continue;
    }
    // The layer is already built, so `CreateSceneObject` has used the name from the file; the new
    // one counts for lookups.
    if (const std::string name = names.Claim(layer->Name); name != layer->Name) {
      Log::Info("Renaming layer \"{}\" to \"{}\" to make a unique name.", layer->Name, name);
      layer->Name = name;
    }
    Layers->items.push_back(layer);
    // The claimed name is new to the table, so this always inserts.
    m_namedLayers.emplace(layer->Name, layer);
  }
  Log::Info("Map ContinueLoadingTiledMapAfterTileSetsLoaded {}", stopwatch.Seconds());
}

}  // namespace Tamrel
