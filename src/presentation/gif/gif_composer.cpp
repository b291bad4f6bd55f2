/*
 * Builds canvas-sized pictures from the images of a GIF, carrying over the earlier picture on
 * which a later one rests. Decoded indices wait in `m_indices` until drawing turns them into
 * pixels through a table of masks made from the image's colours. Preparing the canvas also settles
 * `m_blank`, which decides what a transparent index does. Drawing uses up both and moves on, so
 * the steps have to run in order.
 */
#include "presentation/gif/gif_composer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/base/log.h"
#include "presentation/gif/gif_lzw.h"

using namespace Engine;

namespace Flicka {
namespace {

/// What each colour index does to a pixel: `pixel & keep | paint`. That spares a branch which no processor could guess.
struct Ink {
  std::uint32_t keep = ~0u;
  std::uint32_t paint = 0;
};
using Inks = std::array<Ink, 256>;

// An entry left at its default changes nothing, which is what indices beyond the table get. A
// transparent colour also stays at the default unless `blank` is set; then it is written with
// alpha 0.
Inks MixInks(const ColorTable& colors, std::optional<int> transparentIndex, bool blank) {
  Inks inks;
  for (int index = 0; Color32 color : colors) {
    if (index == transparentIndex) color.a = 0;
    if (color.a > 0 || blank) inks[index] = {0, std::bit_cast<std::uint32_t>(color)};
    ++index;
  }
  return inks;
}

void PaintRow(std::uint8_t* pixels, ByteView indices, const Inks& inks) {
  for (const std::uint8_t index : indices) {
    std::uint32_t pixel;
    std::memcpy(&pixel, pixels, sizeof pixel);
    pixel = (pixel & inks[index].keep) | inks[index].paint;
    std::memcpy(pixels, &pixel, sizeof pixel);
    pixels += sizeof pixel;
  }
}

/// The image's rows in the order in which the file holds them.
std::vector<int> RowOrder(const ImageBlock& image) {
  std::vector<int> rows;
  const auto pass = [&](int first, int step) {
    for (int row = first; row < image.height; row += step) rows.push_back(row);
  };
  if (image.interlaced) {
    // For a height of 8 the order is 0, 4, 2, 6, 1, 3, 5, 7.
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) pass(first, step);
  } else {
    pass(0, 1);
  }
  return rows;
}

}  // namespace

const ColorTable& GifComposer::Colors() const {
  return Image().localColorTable.empty() ? m_gif.globalColorTable : Image().localColorTable;
}

Color32 GifComposer::Background() const {
  const int index = m_gif.backgroundIndex;
  Color32 color = index < std::ssize(Colors()) ? Colors()[index] : Color32{0, 0, 0};
  if (!Colors().empty() && index == m_gif.ControlOf(m_index).transparentIndex) color.a = 0;
  return color;
}

void GifComposer::Decode() { m_indices = DecodeLzw(Image()); }

void GifComposer::PrepareCanvas() {
  // The first image has no predecessor and is treated as if one had asked for `Background`.
  const Disposal disposal = m_index == 0 ? Disposal::Background : m_gif.ControlOf(m_index - 1).disposal;
  const bool copies = m_kept && (disposal == Disposal::Keep || disposal == Disposal::Previous);
  m_blank = !copies && disposal != Disposal::Background;
  if (!copies) {
    m_canvas = Bitmap::Filled(m_gif.width, m_gif.height, Background());
  } else if (Keeps(m_index) || IsLast()) {
    // Nothing later starts from the kept picture, so it can become this one.
    m_canvas = *std::exchange(m_kept, std::nullopt);
  } else {
    // This image will not replace the kept picture, so it works on a copy: after `Keep` and then
    // `Previous`, the third image starts from the first again.
    m_canvas = *m_kept;
  }
}

Bitmap GifComposer::Draw() {
  const ImageBlock& image = Image();
  const GraphicControlExtension control = m_gif.ControlOf(m_index);
  const Inks inks = MixInks(Colors(), control.transparentIndex, m_blank);
  if (m_blank) ReportStrayIndex();

  ByteView rest = m_indices;
  for (const int row : RowOrder(image)) {
    // The bitmap's rows count from the bottom: on a canvas 10 high, the first row of an image with
    // `top` 2 lands on 10 - 1 - 2 - 0 = 7.
    const int y = m_gif.height - 1 - image.top - row;
    // Data that ends early fills part of a row: 25 indices at a width of 10 give two rows and 5
    // pixels of the third.
    const int count = static_cast<int>(std::min<std::size_t>(image.width, rest.size()));
    PaintRow(m_canvas.Row(y).data() + image.left * sizeof(Color32), rest.first(count), inks);
    rest = rest.subspan(count);
    if (count < image.width) {
      Log::Error("dataIndex exceeded the size of decodedData. dataIndex:{0} decodedData.Length:{0} y:{1} x:{2}",
                 m_indices.size(), y, image.left + count);
      break;
    }
  }

  // Each picture becomes a texture of the whole canvas: a copy is kept only while a later image can start from it.
  if (IsLast()) {
    m_kept.reset();
  } else if (Keeps(m_index)) {
    m_kept = m_canvas;
  }
  m_indices = Bytes();
  ++m_index;
  return std::move(m_canvas);
}

bool GifComposer::Keeps(std::size_t image) const {
  const Disposal disposal = m_gif.ControlOf(image).disposal;
  return disposal == Disposal::Blank || disposal == Disposal::Keep;
}

void GifComposer::ReportStrayIndex() const {
  const std::size_t count = Colors().size();
  // Decoded indices are below this power of two, so a table at least as large needs no search.
  if (count >= 1u << Image().lzwMinimumCodeSize) return;
  const auto stray = std::ranges::find_if(m_indices, [count](std::size_t index) { return index >= count; });
  if (stray == m_indices.end()) return;
  Log::Error("colorIndex exceeded the size of colorTable. {} colorIndex:{}",
             count > 0 ? fmt::format("colorTable.Count:{}", count) : "colorTable is null.", *stray);
}

}  // namespace Flicka
