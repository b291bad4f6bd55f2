#pragma once

#include <cstdint>

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"
#include "platform/base/numbers.h"

namespace Engine {

/// A colour as pixels and vertices hold it, a byte to a channel. The default is opaque white.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  /// Each channel is clamped and rounded.
  static Color32 From(const Color& color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;
};

enum class PixelFormat {
  Rgba,   ///< Four bytes; the colour is not multiplied by the alpha.
  Alpha,  ///< One byte, which reads as white of that alpha: glyphs are drawn by the same shaders as pictures.
};

/// Plain pixels, for use on any thread. As on the screen and in texture coordinates, row 0 is the bottom one.
struct Bitmap {
  /// The longest side of a bitmap or a texture.
  static constexpr int kMaxSide = 8192;

  Bitmap() = default;
  /// Transparent throughout. A failure unless both sides are from 1 to `kMaxSide`.
  Bitmap(int columns, int rows, PixelFormat pixelFormat = PixelFormat::Rgba);
  static Bitmap Filled(int columns, int rows, Color32 color);
  static void CheckSize(std::int64_t columns, std::int64_t rows);

  int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
  /// Each is a failure outside the bitmap.
  std::span<std::uint8_t> Row(int y);
  ByteView Row(int y) const;
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 color);
  /// Copies `patch` in with its lowest corner at (x, y). A failure unless it fits and has the same format.
  void Paste(int x, int y, const Bitmap& patch);
  void CheckFit(int x, int y, const Bitmap& patch) const;

  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba;
  /// Row after row, without padding.
  Bytes pixels;
};

}  // namespace Engine
