#pragma once

#include <optional>
#include <string>

#include "platform/engine/render/bitmap.h"

namespace Flicka {

using ColorTable = std::vector<Engine::Color32>;

/// One image of the file. It lies within the canvas, whose rows are counted from the top.
struct ImageBlock {
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  /// Empty when the global table serves.
  ColorTable localColorTable;
  /// From 2 to 8.
  int lzwMinimumCodeSize = 0;
  /// Its sub-blocks, joined.
  Bytes data;
};

/// What the next image starts from.
enum class Disposal { Blank, Keep, Background, Previous };

/// How an image is shown. The defaults are those of an image without such an extension.
struct GraphicControlExtension {
  Disposal disposal = Disposal::Blank;
  std::optional<int> transparentIndex;
  float delaySeconds = 1.f / 60;
};

/// A GIF87a or GIF89a file, taken apart.
struct GifData {
  /// Nothing, and the reason in the log, when the file is cut short or otherwise faulty.
  static std::optional<GifData> Parse(ByteView bytes);

  /// Extensions are matched to images by their number, wherever they stand in the file.
  GraphicControlExtension ControlOf(std::size_t image) const;
  /// 0 means endless.
  int LoopCount() const;
  /// For the log.
  std::string Summary() const;

  std::string version;
  int width = 0, height = 0;
  int backgroundIndex = 0;
  ColorTable globalColorTable;
  std::vector<ImageBlock> images;
  std::vector<GraphicControlExtension> controls;
  /// The identifier and the code of the last application extension.
  std::string application;
  /// The first sub-block of all the application extensions.
  Bytes applicationData;
};

/// Limits on one file. Each image becomes a texture of the whole canvas at four bytes a pixel, however few bytes its
/// data has, so the limit is on the pixels of all those textures: as many as one picture of 4096 x 4096 has, 64 MiB,
/// more than any animation in a game needs.
constexpr std::size_t kMaxImages = 10'000;
constexpr std::size_t kMaxPixels = 4096 * 4096;

}  // namespace Flicka
