/*
 * Allocates pixel buffers and gives checked access to them by row, by pixel and by rectangle.
 * Pixel reads, pixel writes and pasting find their bytes through `Row`, which relies on `pixels`
 * holding exactly `height` rows of `width * BytesPerPixel()` bytes. Code that changes the width,
 * height or format must therefore resize the pixels to match.
 */
#include "platform/engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/failure.h"

namespace Engine {

Bitmap::Bitmap(int columns, int rows, PixelFormat pixelFormat) : width(columns), height(rows), format(pixelFormat) {
  CheckSize(width, height);
  pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Bitmap Bitmap::Filled(int columns, int rows, Color32 color) {
  Bitmap bitmap(columns, rows);
  for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) std::memcpy(&bitmap.pixels[at], &color, 4);
  return bitmap;
}

void Bitmap::CheckSize(std::int64_t columns, std::int64_t rows) {
  if (columns < 1 || rows < 1 || columns > kMaxSide || rows > kMaxSide)
    Fail("a picture cannot be {} by {} pixels: each side is from 1 to {}", columns, rows, kMaxSide);
}

ByteView Bitmap::Row(int y) const {
  const std::size_t length = static_cast<std::size_t>(width) * BytesPerPixel();
  // In an RGBA bitmap 3 pixels wide a row is 12 bytes long, so row 1 is bytes 12 to 23.
  return ByteView(pixels).subspan(CheckIndex(y, height) * length, length);
}

std::span<std::uint8_t> Bitmap::Row(int y) {
  const ByteView row = std::as_const(*this).Row(y);
  // Casting the const away is legal because this overload can only be called on a bitmap that is
  // not const.
  return {const_cast<std::uint8_t*>(row.data()), row.size()};
}

Color32 Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &Row(y)[CheckIndex(x, width) * BytesPerPixel()];
  // The channels left out keep their default of 255, which makes the pixel white.
  return format == PixelFormat::Alpha ? Color32{.a = *pixel} : Color32{pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color32 color) {
  std::uint8_t* pixel = &Row(y)[CheckIndex(x, width) * BytesPerPixel()];
  if (format == PixelFormat::Alpha) {
    *pixel = color.a;
  } else {
    std::memcpy(pixel, &color, 4);
  }
}

void Bitmap::CheckFit(int x, int y, const Bitmap& patch) const {
  if (patch.format != format) Fail("a patch must have the pixel format of its picture");
  // Subtracting the patch's side avoids an overflow of `x + patch.width`. A patch wider than the
  // picture makes the limit negative, so it is refused at every x.
  if (x < 0 || y < 0 || x > width - patch.width || y > height - patch.height)
    Fail("{} by {} pixels at ({}, {}) do not fit into {} by {}", patch.width, patch.height, x, y, width, height);
}

void Bitmap::Paste(int x, int y, const Bitmap& patch) {
  CheckFit(x, y, patch);
  for (int row = 0; row < patch.height; ++row)
    std::ranges::copy(patch.Row(row), Row(y + row).begin() + x * BytesPerPixel());
}

}  // namespace Engine
