#pragma once

#include "platform/base/enum_names.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/gpu_object.h"
#include "platform/engine/scene/engine_object.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
ENUM_NAMES(FilterMode, "Engine.FilterMode", Point, Bilinear);

enum class WrapMode { Clamp, Repeat };
ENUM_NAMES(WrapMode, "Engine.WrapMode", Clamp, Repeat);

/// A picture to draw with. Its pixels move to the GPU when it is first drawn, so making one needs no display.
class Texture : public Asset {
  OBJECT(Asset, "Engine.Texture");

  /// `New<Texture>(DecodeImage(file))` loads one.
  explicit Texture(Bitmap bitmap, std::string name = {});
  /// Transparent throughout.
  Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

  /// The application's one white pixel, which stands in for an absent texture.
  static Texture& White();

  int Width() const { return m_bitmap.width; }
  int Height() const { return m_bitmap.height; }
  Vector2 Size() const { return {Width(), Height()}; }
  Rect Area() const { return Rect::Between(Vector2(0), Size()); }

  /// Any texture can be read: the first reading fetches the pixels back from the GPU, and from then on they are kept.
  virtual const Bitmap& Pixels();
  /// A place outside the texture stands for the nearest inside.
  Color GetPixel(int x, int y);

  /// Replaces the whole picture; the size and the format may change.
  void SetPixels(Bitmap bitmap);
  /// Replaces the part whose lowest corner is (x, y). A failure unless it fits and has the same format.
  void SetPixels(int x, int y, const Bitmap& patch);

  Ref<Asset> Clone() const override;
  /// Its pixels, and the GPU's copy of them, which a software renderer keeps in memory too.
  std::size_t HeldBytes() const override {
    return m_bitmap.pixels.size() + static_cast<std::size_t>(Width()) * Height() * m_bitmap.BytesPerPixel();
  }
  /// Its end frees the pixels, and leaves the GPU's copy to be freed at the end of the frame.
  bool EndsQuietly() const override { return true; }

  /// For the painter: brings the GPU's copy up to date and binds it to the active unit.
  void Bind();

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

 protected:
  struct WithoutPixels {};
  Texture(WithoutPixels, int width, int height);

  /// Gives the bound texture its storage and content.
  virtual void Upload();
  /// The GPU's copy, brought up to date.
  unsigned GpuName();
  /// Copies the GPU's pixels into the bitmap.
  const Bitmap& ReadBack();
  void OnDestroy() override;

 private:
  virtual void CheckWritable() const;

  /// Without its pixels while only the GPU has them.
  Bitmap m_bitmap;
  bool m_keepsPixels = false;
  bool m_uploaded = false;
  GpuObject m_texture;
  /// The filter and the wrap mode that the GPU's copy has.
  std::pair<int, int> m_sampling;
};

}  // namespace Engine
