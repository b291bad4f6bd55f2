/*
 * Writes each frame as a GIF of its own with giflib, lets gifsicle join them into an animation,
 * and decodes animations into full bitmaps. The single frames and the result live in a temporary
 * folder, so the bytes are read before it goes. Painters and GIF files count rows from the top,
 * bitmaps from the bottom.
 */
#include "rig/reference_gif.h"

#include <gif_lib.h>

#include <bit>
#include <cstring>
#include <unordered_map>

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "rig/programs.h"
#include "rig/temp_folder.h"

using namespace Engine;

namespace {

// Fills the colour table as the pixels come, so the table must be complete before the file is
// opened and written. The painter has to keep to 256 colours, since the table has no room for
// more.
void WriteFrame(const std::string& path, int frame, int width, int height, const FramePainter& paint) {
  std::array<GifColorType, 256> colors{};
  std::unordered_map<std::uint32_t, GifByteType> indices;
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, 0, NO_TRANSPARENT_COLOR};
  Bytes pixels;
  for (int i = 0; i < width * height; ++i) {
    const Color32 color = paint(frame, i % width, i / width);
    // The size is taken before the insertion, so the first colour gets 0 and the next new one 1,
    // while a known colour keeps its index. Alpha is part of the key.
    const int index = indices.try_emplace(std::bit_cast<std::uint32_t>(color), indices.size()).first->second;
    colors[index] = {color.r, color.g, color.b};
    if (color.a == 0) control.TransparentColor = index;
    pixels.push_back(index);
  }

  GifFileType* file = EGifOpenFileName(path.c_str(), false, nullptr);
  const ColorMapObject table{256, 8, false, colors.data()};
  GifByteType extension[4];
  // The version has to be set before the screen description, which writes the file's header.
  EGifSetGifVersion(file, true);
  EGifPutScreenDesc(file, width, height, 8, 0, &table);
  // The extension applies to the image that follows it.
  EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, EGifGCBToExtension(&control, extension), extension);
  EGifPutImageDesc(file, 0, 0, width, height, false, nullptr);
  // giflib counts pixels here, not rows, so the whole image can go as one line.
  EGifPutLine(file, pixels.data(), width * height);
  EGifCloseFile(file, nullptr);
}

// Moves the view behind UserData forward with each read. With 4 bytes left, a request for 6 gives
// 4, and the next one 0, which giflib takes as the end.
int ReadFromMemory(GifFileType* file, GifByteType* buffer, int length) {
  auto& rest = *static_cast<ByteView*>(file->UserData);
  const std::size_t count = std::min<std::size_t>(length, rest.size());
  std::memcpy(buffer, rest.data(), count);
  rest = rest.subspan(count);
  return count;
}

}  // namespace

Bytes MakeGif(int frames, int width, int height, const FramePainter& paint, std::string_view gifsicleOptions) {
  const TempFolder folder;
  std::string command = fmt::format("gifsicle -o '{}' {}", folder / "all.gif", gifsicleOptions);
  for (int frame = 0; frame < frames; ++frame) {
    const std::string path = folder / fmt::format("{}.gif", frame);
    WriteFrame(path, frame, width, height, paint);
    // The order of the arguments is the order of the frames.
    command += fmt::format(" '{}'", path);
  }
  if (const CommandResult result = RunCommand(command); result.status != 0) Fail("{}", result.output);
  return Files::Read(folder / "all.gif");
}

std::vector<Bitmap> DecodeWithGiflib(ByteView file) {
  const std::shared_ptr<GifFileType> gif(DGifOpen(&file, ReadFromMemory, nullptr),
                                         [](GifFileType* open) { DGifCloseFile(open, nullptr); });
  if (!gif || DGifSlurp(gif.get()) != GIF_OK) Fail("giflib refuses the file");

  std::vector<Bitmap> frames;
  // One canvas serves all frames: an image that covers only a part, or has transparent pixels,
  // leaves the earlier content showing, and each result is a copy.
  Bitmap canvas(gif->SWidth, gif->SHeight);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const GifImageDesc& image = gif->SavedImages[i].ImageDesc;
    const GifColorType* colors = (image.ColorMap ? image.ColorMap : gif->SColorMap)->Colors;
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    const GifByteType* index = gif->SavedImages[i].RasterBits;
    for (int y = 0; y < image.Height; ++y) {
      // On a canvas 10 high, the first row of an image with Top 2 goes to row 10 - 1 - 2 - 0 = 7.
      auto* row = reinterpret_cast<Color32*>(canvas.Row(canvas.height - 1 - image.Top - y).data()) + image.Left;
      for (int x = 0, width = image.Width, clear = control.TransparentColor; x < width; ++x, ++index) {
        // Without a transparent colour `clear` is -1, which no index equals, so each pixel is
        // drawn.
        if (*index != clear) row[x] = {colors[*index].Red, colors[*index].Green, colors[*index].Blue};
      }
    }
    frames.push_back(canvas);
  }
  return frames;
}
