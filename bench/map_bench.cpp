/*
 * Maps of random tiles are generated as text, with each layer compressed and encoded, and loaded
 * through the map class. Loading is measured against the bare work of parsing the XML and
 * inflating the layers. Scrolling shows the same number of cells on a large and a small map, so
 * that the ratio tells whether the cost depends on the map's size.
 */
#include <zlib.h>

#include <pugixml.hpp>
#include <random>

#include "bench.h"
#include "platform/base/base64.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/painter.h"
#include "presentation/tiled_map/map.h"

using namespace Engine;

namespace {

constexpr int kLayers = 4, kWindow = 20;

/// Runs of eight equal tiles, which compress about as a drawn map does.
std::string MapText(int side) {
  std::string text = fmt::format(R"(<map orientation="orthogonal" width="{0}" height="{0}" tilewidth="8" tileheight="8">
    <tileset name="set" tilewidth="8" tileheight="8"><image source="sheet.png"/></tileset>)",
                                 side);
  // The generator starts from its default seed, so that a given side yields the same map in each
  // run.
  std::minstd_rand random;
  for (int layer = 0; layer < kLayers; ++layer) {
    std::vector<std::uint32_t> cells(side * side);
    // Each eighth cell draws a tile from 1 to 64, as many as the 64 x 64 sheet has at 8 x 8, and
    // the next seven copy it. Cell 0 draws too, so nothing is read before the start.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = i % 8 ? cells[i - 1] : 1 + random() % 64;
    // compress takes the capacity in `size` and leaves the real length there, which is why only
    // that many bytes are encoded.
    uLongf size = compressBound(cells.size() * 4);
    Bytes packed(size);
    compress(packed.data(), &size, reinterpret_cast<Bytef*>(cells.data()), cells.size() * 4);
    text += fmt::format(
        R"(<layer name="{1}" width="{0}" height="{0}"><data encoding="base64" compression="zlib">{2}</data></layer>)",
        side, layer, Base64::Encode({packed.data(), size}));
  }
  return text + "</map>";
}

class MapBench : public EngineTest {
 protected:
  Ref<Tamrel::Map> Load(const Ref<TextAsset>& text) {
    return New<Tamrel::Map>(
        text.Get(), "map", SceneObject::Create("Parent"), nullptr, 0, [this](const std::string&) { return m_sheet; },
        nullptr);
  }

  /// Moves a window of cells along the map by a column in each frame, and leaves all its tiles in the pool.
  void Scroll(Tamrel::Map& map) {
    for (int front = 0; front < 50; ++front) {
      for (int y = 0; y < kWindow; ++y) {
        // The column that leaves goes before the new one comes, so at most 20 columns are set up.
        // While front is below 20 this names columns left of the map, which were never set up; at
        // 20 it removes column 0. The last front is 49, which still lies within a map of 50
        // columns.
        map.DestroyTile(front - kWindow, y);
        map.SetupTile(front, y, true);
      }
      camera.GetTransform().SetPosition({front - kWindow / 2, -kWindow / 2, -10});
      Step();
    }
    map.DestroyAllTile();
  }

  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();

 private:
  Ref<Texture> m_sheet = New<Texture>(64, 64);
};

TEST_F(MapBench, Loading) {
  const auto text = New<TextAsset>(ToBytes(MapText(1000)));
  const auto parseAndInflate = [&] {
    pugi::xml_document document;
    document.load_buffer(text->Content().data(), text->Content().size());
    std::vector<Bytes> layers;
    for (const pugi::xml_node layer : document.child("map").children("layer")) {
      const Bytes packed = Base64::Decode(layer.child_value("data"));
      // Exactly one layer: 1000 x 1000 cells of 4 bytes.
      uLongf size = 4'000'000;
      uncompress(layers.emplace_back(size).data(), &size, packed.data(), packed.size());
    }
  };
  ReportAtMost("loading 1000 x 1000 x 4 / parsing and inflating", TimeRatio([&] { Load(text); }, parseAndInflate), 2);
}

TEST_F(MapBench, Scrolling) {
  camera.orthographic = true;
  camera.orthographicSize = 100;
  const auto large = Load(New<TextAsset>(ToBytes(MapText(1000)))), small = Load(New<TextAsset>(ToBytes(MapText(50))));
  // Counts the transforms below both maps, as a measure of the objects that they have made.
  const auto objects = [&] {
    return large->MapObject->GetComponentsInChildren<Transform>(true).size() +
           small->MapObject->GetComponentsInChildren<Transform>(true).size();
  };
  Painter& painter = Painter::Get();
  Scroll(*large);
  const std::size_t warm = objects();
  ReportAtMost("scrolling 1000 x 1000 / 50 x 50", TimeRatio([&] { Scroll(*large); }, [&] { Scroll(*small); }), 1.2);
  ReportAtMost("objects made with a warm pool", objects() - warm, 0);
  // There are 4 layers, so 4 draw calls give the target of 1.
  ReportAtMost("draw calls for each layer", static_cast<double>(painter.DrawCallCount()) / kLayers, 1);
}

}  // namespace
