/*
 * Keeps a picture in memory, on the GPU or in both, and moves it between them on demand. SetPixels
 * only marks the GPU's copy as stale, and the next Bind uploads it. After the upload the memory is
 * given up, unless Pixels has been called before. Pixels fetches a picture that only the GPU has,
 * and needs a current GL context for that.
 */
#include "platform/engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

struct WhiteTexture {
  Ref<Texture> texture;
};

GLenum Channels(PixelFormat format) { return format == PixelFormat::Alpha ? GL_RED : GL_RGBA; }

}  // namespace

Texture::Texture(Bitmap bitmap, std::string name) {
  SetName(std::move(name));
  SetPixels(std::move(bitmap));
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(Bitmap(width, height, format)) {}

Texture::Texture(WithoutPixels, int width, int height) {
  Bitmap::CheckSize(width, height);
  m_bitmap.width = width;
  m_bitmap.height = height;
}

Texture& Texture::White() {
  Ref<Texture>& white = Service<WhiteTexture>().texture;
  // Made at the first use, and again if somebody has destroyed it.
  if (!IsAlive(white)) white = New<Texture>(Bitmap::Filled(1, 1, {}), "White");
  return *white;
}

const Bitmap& Texture::Pixels() {
  // From here on Upload leaves the pixels in memory, so a later change needs no second reading.
  m_keepsPixels = true;
  if (!m_bitmap.pixels.empty()) return m_bitmap;
  const GrowthWatch growth(*this);
  return ReadBack();
}

Color Texture::GetPixel(int x, int y) {
  return Pixels().At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)).ToColor();
}

void Texture::SetPixels(Bitmap bitmap) {
  CheckWritable();
  Bitmap::CheckSize(bitmap.width, bitmap.height);
  // A picture of 4 by 2 pixels at 4 bytes each must have 32 bytes, or the upload would read past
  // the end.
  if (std::ssize(bitmap.pixels) != bitmap.width * bitmap.height * bitmap.BytesPerPixel())
    Fail("{} bytes are not {} by {} pixels", bitmap.pixels.size(), bitmap.width, bitmap.height);
  const GrowthWatch growth(*this);
  m_bitmap = std::move(bitmap);
  m_uploaded = false;
}

void Texture::SetPixels(int x, int y, const Bitmap& patch) {
  CheckWritable();
  m_bitmap.CheckFit(x, y, patch);
  if (!m_bitmap.pixels.empty()) m_bitmap.Paste(x, y, patch);
  // Before the first upload the patch needs no GL call, as the next Bind sends the whole picture
  // with the patch in it.
  if (!m_uploaded) return;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, Channels(patch.format), GL_UNSIGNED_BYTE,
                  patch.pixels.data());
}

Ref<Asset> Texture::Clone() const {
  // Reading may have to fetch the pixels from the GPU, which changes this texture's own state
  // though not its picture.
  auto copy = New<Texture>(const_cast<Texture*>(this)->Pixels(), Name());
  copy->filterMode = filterMode;
  copy->wrapMode = wrapMode;
  return copy;
}

void Texture::Bind() {
  if (IsDestroyed()) FailAbsent(GetType());
  if (!m_texture) m_texture = GpuObject(GpuObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, m_texture.Name());
  if (!std::exchange(m_uploaded, true)) Upload();

  const std::pair<int, int> sampling(filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR,
                                     wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  // The pair starts as zeros, which match no GL mode, so the first Bind always sets the
  // parameters. That matters: GL's default filter expects mipmaps, and there are none.
  if (std::exchange(m_sampling, sampling) == sampling) return;
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, sampling.first);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, sampling.second);
}

void Texture::Upload() {
  const bool alpha = m_bitmap.format == PixelFormat::Alpha;
  // Rows follow each other without padding. With GL's default of 4, an alpha picture 5 wide would
  // be read as if its rows took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, Width(), Height(), 0, Channels(m_bitmap.format),
               GL_UNSIGNED_BYTE, m_bitmap.pixels.data());
  // Alpha is stored in the red channel. The swizzle makes a shader see it as white with that
  // alpha, (1, 1, 1, a).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
  if (!m_keepsPixels) m_bitmap.pixels = Bytes();
}

unsigned Texture::GpuName() {
  Bind();
  return m_texture.Name();
}

const Bitmap& Texture::ReadBack() {
  const GLuint name = GpuName();
  // OpenGL ES cannot read a texture directly, so it is attached to a framebuffer for the time of
  // the reading.
  const GpuObject reader(GpuObject::Kind::Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  Bytes& pixels = m_bitmap.pixels;
  const std::size_t count = static_cast<std::size_t>(Width()) * Height();
  pixels.resize(4 * count);
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);

  if (m_bitmap.format == PixelFormat::Alpha) {
    // The reading gave four bytes a pixel, with the alpha in the first. Bytes 0, 4, 8 move to 0,
    // 1, 2; going upwards, none is overwritten before it is read.
    for (std::size_t i = 0; i < count; ++i) pixels[i] = pixels[4 * i];
    pixels.resize(count);
  }
  return m_bitmap;
}

void Texture::CheckWritable() const {
  if (IsDestroyed()) FailAbsent(GetType());
}

void Texture::OnDestroy() {
  m_bitmap.pixels = Bytes();
  m_texture = {};
}

}  // namespace Engine
