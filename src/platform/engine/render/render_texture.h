#pragma once

#include "platform/engine/render/texture.h"

namespace Engine {

/// A texture that cameras and `Blit` draw into. It starts transparent black.
class RenderTexture : public Texture {
  OBJECT(Texture, "Engine.RenderTexture");

  enum class Format {
    Rgba,
    Rgb,
    /// Packed 11-11-10-bit floats, or plain RGB where the device cannot draw into those.
    FloatRgb,
  };

  RenderTexture(int width, int height, Format format = Format::Rgba);

  /// One from a pool, with bilinear filtering and any content. It goes back when the last `Ref` to it is dropped.
  /// A side below 1 counts as 1.
  static Ref<RenderTexture> Temporary(int width, int height, Format format = Format::Rgba);

  Format GetFormat() const { return m_targetFormat; }
  /// Fetched anew at each call.
  const Bitmap& Pixels() override;
  /// It may end another through its readable copy.
  bool EndsQuietly() const override { return false; }

  /// For the painter: makes this what is drawn into.
  void BindAsTarget();
  /// For the painter: gives the bound target a stencil buffer, which only those that meet a mask pay for.
  void EnsureStencil();

 private:
  void Upload() override;
  void CheckWritable() const override;
  void OnDestroy() override;

  Format m_targetFormat;
  GpuObject m_framebuffer;
  GpuObject m_stencil;
  Ref<RenderTexture> m_readable;
};

}  // namespace Engine
