/*
 * Turns PNG and JPEG files into bitmaps, and bitmaps into PNG files. `DecodeImage` picks a decoder
 * by the first bytes, and both decoders write RGBA with the bottom row first, as `Bitmap` holds
 * it. `EncodePng` goes the other way, with `FileRows` restoring the order of a file.
 */
#include "platform/engine/render/image_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <memory>

#include "platform/base/failure.h"

namespace Engine {
namespace {

struct PngImage : png_image {
  // libpng wants the version set and the other members zero before the first call; naming only the
  // version does both.
  PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~PngImage() { png_image_free(this); }
};

Bitmap DecodePng(ByteView file) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) Fail("damaged PNG data: {}", png.message);
  // Must come before the casts: the sides are unsigned 32-bit numbers, and 3,000,000,000 would
  // turn negative as an `int`.
  Bitmap::CheckSize(png.width, png.height);
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  png.format = PNG_FORMAT_RGBA;
  // Has 16-bit samples without colour space information read as sRGB; libpng would otherwise take
  // them as linear.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  // A negative stride puts the bottom row first.
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), -4 * bitmap.width, nullptr))
    Fail("damaged PNG data: {}", png.message);
  return bitmap;
}

Bitmap DecodeJpeg(ByteView file) {
  const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), &tjDestroy);
  const auto check = [&](int result) {
    if (result != 0) Fail("damaged JPEG data: {}", tjGetErrorStr2(decoder.get()));
  };
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  check(tjDecompressHeader3(decoder.get(), file.data(), file.size(), &width, &height, &subsampling, &colorSpace));
  Bitmap bitmap(width, height);
  // The pitch of 0 means rows without padding. Stopping on warnings turns a truncated file into a
  // failure instead of a partly filled picture, and the scan limit refuses progressive files with
  // an excessive number of scans.
  check(tjDecompress2(decoder.get(), file.data(), file.size(), bitmap.pixels.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
  return bitmap;
}

bool IsOpaque(const Bitmap& bitmap) {
  const std::size_t step = bitmap.BytesPerPixel();
  // Alpha is the last byte of a pixel in both formats: index 3 of 4, or 0 of 1.
  for (std::size_t alpha = step - 1; alpha < bitmap.pixels.size(); alpha += step) {
    if (bitmap.pixels[alpha] != 255) return false;
  }
  return true;
}

/// From the top row down, as a file has them.
Bytes FileRows(const Bitmap& bitmap, int channels) {
  // The 255 is what makes the colour of an alpha-only bitmap white, since only the last channel is
  // written for it.
  Bytes rows(static_cast<std::size_t>(bitmap.width) * bitmap.height * channels, 255);
  std::uint8_t* to = rows.data();
  for (int y = bitmap.height; y-- > 0;) {
    const std::uint8_t* from = bitmap.Row(y).data();
    for (int x = 0; x < bitmap.width; ++x, to += channels) {
      if (bitmap.format == PixelFormat::Rgba) {
        std::memcpy(to, from + 4 * x, channels);
      } else {
        // With three channels this writes blue, which is still right: they are chosen only if
        // every alpha is 255.
        to[channels - 1] = from[x];
      }
    }
  }
  return rows;
}

}  // namespace

Bitmap DecodeImage(ByteView file) {
  if (AsText(file).starts_with("\x89PNG")) return DecodePng(file);
  if (AsText(file).starts_with("\xFF\xD8")) return DecodeJpeg(file);
  Fail("the data is neither a PNG nor a JPEG image");
}

Bytes EncodePng(const Bitmap& bitmap) {
  Bitmap::CheckSize(bitmap.width, bitmap.height);
  PngImage png;
  png.width = bitmap.width;
  png.height = bitmap.height;
  png.format = IsOpaque(bitmap) ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  const Bytes rows = FileRows(bitmap, PNG_IMAGE_PIXEL_CHANNELS(png.format));

  // An upper bound, so one write is enough. `size` goes in as the capacity and comes back as the
  // length used, to which the buffer is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes file(size);
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, rows.data(), 0, nullptr))
    Fail("the picture cannot be encoded as PNG: {}", png.message);
  file.resize(size);
  file.shrink_to_fit();
  return file;
}

}  // namespace Engine
