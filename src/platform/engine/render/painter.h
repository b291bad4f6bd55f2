#pragma once

#include <optional>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/render_texture.h"

namespace Engine {

/// Masks, which nest. A pixel is drawn only where exactly `depth` masks cover it. A mask's shape is drawn with `Push`
/// at the depth around it, its content at one more, and then the shape again with `Pop` at the content's depth.
struct Stencil {
  enum class Operation : std::uint8_t { Keep, Push, Pop };

  std::uint8_t depth = 0;
  /// `Push` and `Pop` leave out the shape's transparent pixels.
  Operation operation = Operation::Keep;
  bool writesColor = true;

  bool operator==(const Stencil&) const = default;
};

/// Triangles of one mesh that are drawn in the same way.
struct DrawCall {
  const Mesh* mesh = nullptr;
  /// The range is cut to the mesh's indices.
  std::size_t firstIndex = 0;
  std::size_t indexCount = SIZE_MAX;
  Matrix toWorld{1};
  /// An absent or destroyed one stands for the default.
  const Material* material = nullptr;
  /// Takes the place of the material's "_MainTex". With a destroyed one nothing is drawn.
  Texture* texture = nullptr;
  /// Takes precedence over the material's values.
  const PropertyBlock* properties = nullptr;
  /// Every pass in turn unless one is named.
  std::optional<int> pass;
  Stencil stencil;
};

/// The service that talks to the GPU. Things cover each other in the order drawn: there is no depth buffer.
class Painter {
 public:
  /// Opens the display if need be.
  static Painter& Get();
  Painter();

  /// What follows goes into `viewport`, a rectangle of the target's pixels.
  void Begin(RenderTexture& target, const Rect& viewport, const Matrix& worldToClip);
  void Clear(Color color);
  void Draw(const DrawCall& call);
  /// Draws four corners in the world. Consecutive quads of one material and texture become one call.
  void DrawQuad(std::span<const Vertex, 4> corners, const Material* material, Texture* texture);
  /// Draws the quads that are still waiting and lets go of the target.
  void End();

  /// Stretches the part `sourceUv` of `source`, as "_MainTex", over `viewport` or the whole of `destination`, through
  /// one pass of a material or else unchanged. Not between `Begin` and `End`.
  void Blit(Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = 0,
            const Rect& sourceUv = {0, 0, 1, 1}, std::optional<Rect> viewport = {});

  /// The calls since the latest frame's drawing began.
  int DrawCallCount() const { return m_drawCalls; }
  void ResetDrawCallCount() { m_drawCalls = 0; }

 private:
  void FlushQuads();
  void Submit(const DrawCall& call);
  void ApplyStencil(const Stencil& stencil);

  Ref<RenderTexture> m_target;
  Matrix m_worldToClip{1};
  glm::ivec4 m_viewport{0};
  bool m_stencilIsClean = false;
  Ref<Mesh> m_blitQuad = New<Mesh>();
  Ref<Mesh> m_quads = New<Mesh>();
  Ref<Material> m_quadMaterial;
  Ref<Texture> m_quadTexture;
  int m_drawCalls = 0;
};

}  // namespace Engine
