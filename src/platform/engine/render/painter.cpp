/*
 * Turns meshes, quads and blits into OpenGL ES draws on one target at a time. `Begin` sets the
 * target, viewport and matrix that hold until `End`, and whatever draws triangles ends in
 * `Submit`, which fetches the shader's programs and sets the stencil for each pass. Quads wait in
 * `m_quads` and go out as one call when the material or texture changes, or before a clear,
 * another draw or the end, which keeps the drawing order.
 */
#include "platform/engine/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/engine/device/display.h"
#include "platform/engine/render/shader_program.h"

namespace Engine {

Painter& Painter::Get() { return Service<Painter>(); }

Painter::Painter() {
  // The display comes first, since GL calls need the context that it brings.
  Service<Display>();
  glDisable(GL_DITHER);
}

void Painter::Begin(RenderTexture& target, const Rect& viewport, const Matrix& worldToClip) {
  // Waiting quads are in world space and have to go out with the old target and matrix, so this
  // precedes the assignments.
  End();
  target.BindAsTarget();
  m_target = &target;
  m_worldToClip = worldToClip;
  m_viewport = {ToInt(viewport.x), ToInt(viewport.y), ToInt(viewport.width), ToInt(viewport.height)};
  m_stencilIsClean = false;
  glViewport(m_viewport.x, m_viewport.y, m_viewport.z, m_viewport.w);
}

void Painter::Clear(Color color) {
  FlushQuads();
  // `glClear` ignores the viewport, so the scissor confines it to the viewport's pixels.
  glEnable(GL_SCISSOR_TEST);
  glScissor(m_viewport.x, m_viewport.y, m_viewport.z, m_viewport.w);
  glClearColor(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Painter::Draw(const DrawCall& call) {
  FlushQuads();
  Submit(call);
}

void Painter::DrawQuad(std::span<const Vertex, 4> corners, const Material* material, Texture* texture) {
  if (m_quadMaterial != material || m_quadTexture != texture) {
    // The flush reads the old material and texture, so it comes before they are replaced.
    FlushQuads();
    m_quadMaterial = const_cast<Material*>(material);
    m_quadTexture = texture;
  }
  m_quads->AddQuad(corners);
}

void Painter::End() {
  FlushQuads();
  m_target = nullptr;
  m_quadMaterial = nullptr;
  m_quadTexture = nullptr;
}

void Painter::Blit(Texture& source, RenderTexture& destination, const Material* material, int pass,
                   const Rect& sourceUv, std::optional<Rect> viewport) {
  const Vector2 low = sourceUv.Min(), high = sourceUv.Max();
  const Vertex corners[] = {{{-1, -1, 0}, {}, low},
                            {{1, -1, 0}, {}, {high.x, low.y}},
                            {{1, 1, 0}, {}, high},
                            {{-1, 1, 0}, {}, {low.x, high.y}}};
  m_blitQuad->Clear();
  m_blitQuad->AddQuad(corners);
  // The corners are in clip space already, hence the identity matrix. `Begin` also ends any
  // drawing that is still open.
  Begin(destination, viewport.value_or(destination.Area()), Matrix(1));
  Submit({.mesh = m_blitQuad.Get(),
          .material = material ? material : &Material::Stock(StockShader::kCopy),
          .texture = &source,
          .pass = pass});
  End();
}

void Painter::FlushQuads() {
  if (m_quads->Vertices().empty()) return;
  Submit({.mesh = m_quads.Get(), .material = m_quadMaterial.Get(), .texture = m_quadTexture.Get()});
  m_quads->Clear();
}

void Painter::Submit(const DrawCall& call) {
  const std::size_t indices = call.mesh ? call.mesh->Indices().size() : 0;
  // Without a mesh `indices` is 0, so the first test covers that case too.
  if (call.firstIndex >= indices || call.indexCount == 0 || !IsAlive(m_target)) return;
  // A picture cannot be drawn into itself.
  if (call.texture && (call.texture->IsDestroyed() || m_target == call.texture)) return;
  const bool usable = call.material && !call.material->IsDestroyed() && IsAlive(call.material->GetShader());
  const Material& material = usable ? *call.material : Material::Stock();
  Shader& shader = *material.GetShader();

  const int passCount = call.pass ? 1 : shader.PassCount();
  for (int i = 0; i < passCount; ++i) {
    const ShaderProgram* program =
        shader.Program(call.pass.value_or(i), call.stencil.operation != Stencil::Operation::Keep);
    if (!program) return;
    call.mesh->Bind();
    program->Use(call, material, m_worldToClip * call.toWorld);
    ApplyStencil(call.stencil);
    if (!call.stencil.writesColor) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // With 30 indices, `firstIndex` 12 and the default count, 18 indices are drawn from byte
    // offset 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(call.indexCount, indices - call.firstIndex)),
                   GL_UNSIGNED_INT, reinterpret_cast<void*>(call.firstIndex * sizeof(std::uint32_t)));
    if (!call.stencil.writesColor) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++m_drawCalls;
  }
}

void Painter::ApplyStencil(const Stencil& stencil) {
  using enum Stencil::Operation;
  if (stencil.depth == 0 && stencil.operation == Keep) return glDisable(GL_STENCIL_TEST);
  // The first masked draw after `Begin` clears the stencil; later ones must find the depths that
  // earlier masks left.
  if (!std::exchange(m_stencilIsClean, true)) {
    m_target->EnsureStencil();
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  glEnable(GL_STENCIL_TEST);
  // A `Push` at depth 1 raises pixels that hold 1 to 2, content at depth 2 passes there, and a
  // `Pop` at depth 2 lowers them to 1 again.
  glStencilFunc(GL_EQUAL, stencil.depth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, stencil.operation == Push ? GL_INCR : stencil.operation == Pop ? GL_DECR : GL_KEEP);
}

}  // namespace Engine
