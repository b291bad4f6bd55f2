/*
 * Creates textures that can be drawn into, lends them out from a pool and reads them back.
 * `Upload` makes the texture's storage and a framebuffer around it, `BindAsTarget` then selects
 * that framebuffer, and a stencil buffer is added later if a masked draw asks for one. Pooled
 * textures are handed out by `Temporary` and dropped after a spell without users.
 */
#include "platform/engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

using Format = RenderTexture::Format;

/// A texture is free when the pool alone refers to it.
class TexturePool {
 public:
  TexturePool() {
    Application::Get().AddToFrame(Phase::Present, [this] { Age(); });
  }

  Ref<RenderTexture> Take(int width, int height, Format format) {
    for (Entry& entry : m_entries) {
      RenderTexture& texture = *entry.texture;
      // The pool's own `Ref` counts as one, so 2 or more means that someone still holds the
      // texture.
      if (texture.ReferenceCount() > 1 || texture.IsDestroyed()) continue;
      if (texture.Width() != width || texture.Height() != height || texture.GetFormat() != format) continue;
      // The last borrower may have changed these.
      texture.filterMode = FilterMode::Bilinear;
      texture.wrapMode = WrapMode::Clamp;
      entry.idleFrames = 0;
      return entry.texture;
    }
    m_entries.push_back({New<RenderTexture>(width, height, format)});
    return m_entries.back().texture;
  }

 private:
  static constexpr int kIdleFrameLimit = 15;

  struct Entry {
    Ref<RenderTexture> texture;
    int idleFrames = 0;
  };

  void Age() {
    // A texture that nobody takes leaves at the 16th idle count in a row, when `idleFrames` passes
    // the limit of 15.
    for (Entry& entry : m_entries) entry.idleFrames = entry.texture->ReferenceCount() > 1 ? 0 : entry.idleFrames + 1;
    std::erase_if(m_entries, [](const Entry& entry) { return entry.idleFrames > kIdleFrameLimit; });
  }

  std::vector<Entry> m_entries;
};

bool DrawsIntoFloats() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)))
             .find("GL_EXT_color_buffer_float") != std::string_view::npos;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, Format format)
    : Texture(WithoutPixels{}, width, height), m_targetFormat(format) {}

Ref<RenderTexture> RenderTexture::Temporary(int width, int height, Format format) {
  return Service<TexturePool>().Take(std::max(width, 1), std::max(height, 1), format);
}

const Bitmap& RenderTexture::Pixels() {
  if (m_targetFormat != Format::FloatRgb) return ReadBack();
  // Floats cannot be read as bytes, so they take a detour.
  if (!m_readable) m_readable = New<RenderTexture>(Width(), Height(), Format::Rgb);
  // The copy has the format `Rgb`, so its own `Pixels` reads back directly and the recursion stops
  // there. `Blit` closes whatever `Begin` the painter has open.
  Painter::Get().Blit(*this, *m_readable);
  return m_readable->Pixels();
}

void RenderTexture::Upload() {
  const GLenum opaque = m_targetFormat == Format::FloatRgb && DrawsIntoFloats() ? GL_R11F_G11F_B10F : GL_RGB8;
  glTexStorage2D(GL_TEXTURE_2D, 1, m_targetFormat == Format::Rgba ? GL_RGBA8 : opaque, Width(), Height());

  // This can happen in the middle of drawing into another target.
  GLint current = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &current);
  m_framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Name());
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuName(), 0);
  // New storage has undefined content, so this clear is what makes the texture start transparent.
  const GLfloat transparent[4] = {};
  glClearBufferfv(GL_COLOR, 0, transparent);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, current);
}

void RenderTexture::BindAsTarget() {
  // `m_framebuffer` is filled by `Upload`, which must have run by the next line.
  Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
}

void RenderTexture::EnsureStencil() {
  if (m_stencil) return;
  m_stencil = GpuObject(GpuObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
  // The buffer is attached to whatever is bound for drawing, so `BindAsTarget` has to come first.
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.Name());
}

void RenderTexture::CheckWritable() const { Fail("the pixels of a render texture are drawn, not set"); }

void RenderTexture::OnDestroy() {
  Texture::OnDestroy();
  m_framebuffer = {};
  m_stencil = {};
  m_readable = nullptr;
}

}  // namespace Engine
