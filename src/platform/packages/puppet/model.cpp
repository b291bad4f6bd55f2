/*
 * Builds one mesh for all layers of a model and poses it on the CPU. The constructor reads
 * parameters, deformers and layers in that order, as each is checked against the one before, and
 * AddLayer appends a grid of points to the mesh. Update recomputes positions and colours from the
 * stored rest points, and Draw issues the index ranges in layer order.
 */
#include "platform/packages/puppet/model.h"

#include "platform/engine/animation/sheet.h"

namespace Puppet {
namespace {

using namespace Engine;

constexpr int kMaxCells = 32;
// At 33 points a side, 1000 layers come to 1,089,000 vertices, well within 32-bit indices.
constexpr std::size_t kMaxLayers = 1000;

}  // namespace

Model::Model(std::string_view file, const std::vector<Ref<Texture>>& textures) {
  const Json json = Json::Parse(file);
  json.AllowOnly({"canvas", "parameters", "deformers", "layers"});
  m_canvasSize = json["canvas"].ToVector2();
  if (std::min(m_canvasSize.x, m_canvasSize.y) < 1) json["canvas"].Refuse("a width and a height from 1 on");

  for (const auto& [name, value] : json["parameters"].Members()) m_restParameters[name] = value.Float();
  for (const auto& [name, deformer] : json["deformers"].Members()) {
    const std::string& parameter = m_deformers.emplace(name, deformer).first->second.Parameter();
    if (!m_restParameters.contains(parameter)) Fail("there is no parameter \"{}\"", parameter);
  }
  const auto layers = json["layers"].Elements();
  if (layers.size() > kMaxLayers) Fail("a model has at most {} layers", kMaxLayers);
  for (const Json& layer : layers) AddLayer(layer, textures);
  // The grids have only texture coordinates so far; this gives the vertices their first positions
  // and colours.
  Update(m_restParameters);
}

void Model::AddLayer(const Json& json, const std::vector<Ref<Texture>>& textures) {
  json.AllowOnly({"name", "texture", "image", "position", "cells", "deformers"});
  const std::string& name = json["name"].Text();
  const int textureIndex = json["texture"].IntOr(0);
  if (textureIndex < 0 || textureIndex >= std::ssize(textures))
    Fail("\"{}\": there is no texture {}", name, textureIndex);
  const int cells = json["cells"].IntOr(1);
  if (cells < 1 || cells > kMaxCells) Fail("\"{}\": a layer has 1 to {} cells a side", name, kMaxCells);

  // The layer's vertices start here and follow in the order of its restPoints, which Update relies
  // on.
  Layer layer{m_mesh->Vertices().size()};
  for (const Json& deformer : json["deformers"].Elements()) {
    const auto found = m_deformers.find(deformer.Text());
    if (found == m_deformers.end()) Fail("\"{}\": there is no deformer \"{}\"", name, deformer.Text());
    // The pointer stays valid because a std::map does not move its entries, and no deformer is
    // added once layers are read.
    layer.deformers.push_back(&found->second);
  }

  const Ref<Texture>& texture = textures[textureIndex];
  if (!texture) Fail("\"{}\": its texture {} is missing", name, textureIndex);
  const Rect image = json["image"].ToRect();
  CheckOnSheet(*texture, image, name);
  // Only neighbours share a run, so that the layers keep their order: textures A, A, B, A make
  // three runs.
  if (m_runs.empty() || m_runs.back().texture != texture) m_runs.push_back({texture, m_mesh->Indices().size()});
  AddGrid(layer, *texture, image, json["position"].ToVector2(), cells);
  // Counted from the start of the run, so it takes in the earlier layers of the same run.
  m_runs.back().indexCount = m_mesh->Indices().size() - m_runs.back().firstIndex;
  m_layers.push_back(std::move(layer));
}

void Model::AddGrid(Layer& layer, const Texture& texture, const Rect& image, Vector2 position, int cells) {
  auto& vertices = m_mesh->EditVertices();
  auto& indices = m_mesh->EditIndices();
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const auto here = static_cast<std::uint32_t>(vertices.size());
      const std::uint32_t below = here + cells + 1;
      // The last row and column start no cell. With 2 cells a side the first point is 0 and the
      // one below it 3, which gives the triangles 0, 1, 3 and 3, 1, 4; some of these vertices are
      // added only later in the loop.
      if (row < cells && column < cells)
        indices.insert(indices.end(), {here, here + 1, below, below, here + 1, below + 1});
      // The same offset serves the sheet and the canvas, so at rest the image keeps its size in
      // pixels.
      const Vector2 offset = image.Size() * Vector2(column, row) / static_cast<float>(cells);
      vertices.push_back({.uv = SheetUv(texture, image.Min() + offset)});
      layer.restPoints.push_back(position + offset);
    }
  }
}

void Model::Update(const Parameters& parameters) {
  // A missing name makes at() throw, hence the demand that all rest parameters be present.
  for (auto& [name, deformer] : m_deformers) deformer.SetValue(parameters.at(deformer.Parameter()));
  auto& vertices = m_mesh->EditVertices();
  for (const Layer& layer : m_layers) {
    Color color;
    // Opacities multiply: two deformers at 0.5 leave 0.25.
    for (const Deformer* deformer : layer.deformers) color.a *= deformer->Opacity();
    auto vertex = vertices.begin() + layer.firstVertex;
    // Taken by value, so the rest points stay untouched and poses do not add up from one update to
    // the next. Each deformer gets the point that the one before it in the layer's list has moved.
    for (Vector2 point : layer.restPoints) {
      for (const Deformer* deformer : layer.deformers) point = deformer->Apply(point);
      vertex->position = {point, 0};
      vertex++->color = Color32::From(color);
    }
  }
}

void Model::Draw(Painter& painter, const Matrix& canvasToWorld, const Material* material) const {
  for (const Run& run : m_runs) {
    painter.Draw({m_mesh.Get(), run.firstIndex, run.indexCount, canvasToWorld, material, run.texture.Get()});
  }
}

}  // namespace Puppet
