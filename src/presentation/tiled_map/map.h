#pragma once

#include "platform/engine/assets/text_asset.h"
#include "presentation/tiled_map/map_object_layer.h"
#include "presentation/tiled_map/tile_layer.h"
#include "presentation/tiled_map/tile_set.h"

namespace Tamrel {

class Map;
using MapAction = Callback<void(Ref<Map>), "Lib.Action_Tamrel_Map">;

/// A map in the TMX format. Loading gives it and each of its layers a scene object; the cells of its tile layers get
/// theirs only between `SetupTile` and `DestroyTile`, so a map of any size costs what is in view.
class Map : public Object, public MapLayout, public PropertyOwner {
  OBJECT(Object, "Tamrel.Map");

  static constexpr int LayerDepthSpacing = 1;

  /// Loads the whole map under `parent`; images are sought from the folder of `mapPath`. Each tile set is drawn with a
  /// copy of `baseTileMaterial`, or else of the default one. A failure names the map and leaves nothing in the scene.
  Map(const Engine::TextAsset* mapText, const std::string& mapPath, Engine::SceneObject& parent,
      Ref<Engine::Material> baseTileMaterial, int sortingOrder, TileSet::LoaderTexture textureLoader,
      TileSet::LoaderSprite spriteLoader);

  /// Each on every tile layer; the first can pass over those that are hidden.
  void SetupTile(int x, int y, bool needLayerActiveInHierarchy);
  void DestroyTile(int x, int y);
  void DestroyAllTile();

  /// The size of the tiles that it reckons with is that of `tile`'s set, or else of the map's first tile's.
  Vector2 TiledPositionToWorldPoint(Vector2 position, const Tile* tile = nullptr) const;

  /// The layer of that name or place if it is a `Kind`, else null. A place outside `Layers` is a failure.
  template <class Kind>
  Kind* GetLayer(const OptionalText& name) const {
    return As<Kind>(FindLayer(name));
  }
  TileLayer* GetLayerAt(int index) const;
  template <class Kind>
  std::vector<Ref<Kind>> LayersOf() const {
    std::vector<Ref<Kind>> found;
    for (const Ref<Layer>& layer : Layers->items) {
      if (Kind* match = As<Kind>(layer.Get())) found.push_back(match);
    }
    return found;
  }

  /// A copy of `BaseTileMaterial`.
  Ref<Engine::Material> NewMaterial() const;
  const std::string& Name() const { return m_name; }
  /// Its text and the cells of its layers, as far as no script holds them.
  std::size_t HeldBytes() const override;
  std::string ToString() const override;

  std::string Version;
  /// Its channels run from 0 to 255, except for the alpha.
  Color BackgroundColor{0, 0, 0, 0};
  /// The templates of all tile sets.
  const Ref<TileTable> Tiles = New<TileTable>();
  const Ref<SharedList<Ref<TileSet>>> TileSets = New<SharedList<Ref<TileSet>>>();
  const Ref<SharedList<Ref<Layer>>> Layers = New<SharedList<Ref<Layer>>>();
  Handle<Engine::SceneObject> Parent;
  Handle<Engine::SceneObject> MapObject;
  /// Added to the sorting orders of tile objects and image layers as they are loaded.
  int DefaultSortingOrder;
  Ref<Engine::Material> BaseTileMaterial;

  /// These six are only kept for the scripts.
  Ref<XmlNode> MapNode;
  bool UsingStreamingAssetsPath = false;
  std::optional<std::vector<bool>> PerLayerMakeUniqueTiles;
  bool GlobalMakeUniqueTiles = true;
  Vector2 ViewprotSize{0};
  MapAction OnMapFinishedLoading;

 private:
  void Load(const Engine::TextAsset* mapText, const TileSet::Images& images);
  void AddTileSet(const Ref<TileSet>& tileSet);
  void LoadLayers(XmlElement root, std::string_view mapFolder);
  Layer* FindLayer(const OptionalText& name) const;
  template <class Visit>
  void VisitTileLayers(const Visit& visit);

  std::string m_name;
  std::unordered_map<std::string, Ref<Layer>> m_namedLayers;
};

}  // namespace Tamrel
