// Map files, and the tiles and colliders that are made of them.

#include "platform/base/log.h"
#include "platform/engine/scene/application.h"
#include "presentation/tiled_map/map_colliders.h"

using namespace Engine;

// Every image the map names resolves to this one texture, so no input needs image files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Application application;
  Log::SetEnabled(false);
  Log::Guard([&] {
    const auto texture = New<Texture>(68, 36);
    const auto map = New<Tamrel::Map>(
        New<TextAsset>(Bytes(data, data + size)).Get(), "Maps/fuzz", SceneObject::Create("Parent"), nullptr, 0,
        [&](const std::string&) { return texture; }, [&](const std::string&) { return Sprite::Whole(texture); });
    // Covers columns and rows 0 to 3, whatever size the map declares: cell 6 is column 2, row 1. A
    // smaller map is thus asked for tiles beyond its edge.
    for (int cell = 0; cell < 16; ++cell) map->SetupTile(cell % 4, cell / 4, false);
    map->DestroyAllTile();
    for (const bool is2D : {true, false}) {
      GenerateCollidersFromLayer(*map, "things", {.is2D = is2D});
      GenerateTileCollisions(*map, {.is2D = is2D});
    }
  });
  return 0;
}
