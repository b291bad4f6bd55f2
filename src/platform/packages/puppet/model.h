#pragma once

#include <map>

#include "platform/engine/render/painter.h"
#include "platform/packages/puppet/deformer.h"

namespace Puppet {

/// The values that pose a model, by name.
using Parameters = std::map<std::string, float>;

/// A character as textured layers on a canvas, which parameters deform; docs/characters.md has the format.
class Model {
 public:
  /// The layers name `textures` by index. A failure for malformed data, and for a layer whose texture is null.
  Model(std::string_view file, const std::vector<Ref<Engine::Texture>>& textures);
  Model(const Model&) = delete;

  /// In pixels; the canvas has its origin at the upper left.
  Vector2 CanvasSize() const { return m_canvasSize; }
  const Parameters& RestParameters() const { return m_restParameters; }

  /// Deforms the layers. `parameters` has every name that the rest parameters have.
  void Update(const Parameters& parameters);
  /// One call for each run of layers that share a texture.
  void Draw(Engine::Painter& painter, const Matrix& canvasToWorld, const Engine::Material* material) const;

 private:
  struct Layer {
    std::size_t firstVertex;
    std::vector<Vector2> restPoints;
    std::vector<const Deformer*> deformers;
  };

  struct Run {
    Ref<Engine::Texture> texture;
    std::size_t firstIndex;
    std::size_t indexCount;
  };

  void AddLayer(const Json& json, const std::vector<Ref<Engine::Texture>>& textures);
  void AddGrid(Layer& layer, const Engine::Texture& texture, const Rect& image, Vector2 position, int cells);

  Vector2 m_canvasSize;
  Parameters m_restParameters;
  std::map<std::string, Deformer> m_deformers;
  std::vector<Layer> m_layers;
  std::vector<Run> m_runs;
  const Ref<Engine::Mesh> m_mesh = New<Engine::Mesh>();
};

}  // namespace Puppet
