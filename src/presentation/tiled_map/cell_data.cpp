/*
 * Turns a layer's tile data into a flat array of 32-bit cells. ReadCells makes the array and picks
 * a reader by the encoding, which writes into it through a span. Base64 and CSV data may be
 * shorter than the layer, and the cells left over stay 0; tile elements must match the number of
 * cells.
 */
#include "presentation/tiled_map/cell_data.h"

#include <algorithm>
#include <bit>

#include "platform/base/base64.h"
#include "platform/base/compression.h"
#include "platform/base/failure.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace Tamrel {
namespace {

using Cells = std::span<std::uint32_t>;

[[noreturn]] void FailOverfull(Cells cells) { Fail("the data holds more than the layer's {} cells", cells.size()); }

std::uint32_t ParseCell(std::string_view text) {
  // Parsed as 64 bits so that the whole unsigned range can be checked: 4294967295 is taken, while
  // -1 and 4294967296 fail.
  const auto value = ParseInt64(text);
  if (!value || !std::in_range<std::uint32_t>(*value)) Fail("\"{}\" is no tile id", text.substr(0, 40));
  return static_cast<std::uint32_t>(*value);
}

void ReadAsBase64(XmlElement data, Cells cells) {
  Bytes bytes = Base64::Decode(data.Content());
  if (const auto compression = data.Find("compression")) {
    if (compression != "gzip" && compression != "zlib") Fail("Unknown compression: {}", *compression);
    bytes =
        (compression == "gzip" ? Compression::DecompressGzip : Compression::DecompressZlib)(bytes, cells.size_bytes());
  }
  if (bytes.size() > cells.size_bytes()) FailOverfull(cells);
  // The bytes are copied straight into the cells, lowest byte first, so the machine must be
  // little-endian.
  static_assert(std::endian::native == std::endian::little);
  std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(cells.data()));
}

// Each line that is not blank starts a row: with a width of 3, the second begins at cell 3 even if
// the first held only two values. Empty pieces take no cell, so a line may end in a comma.
void ReadAsCsv(XmlElement data, Cells cells, std::size_t width) {
  // The parser has turned every line break into a line feed.
  for (std::size_t rowStart = 0; const std::string_view line : Split(data.Content(), '\n')) {
    if (Trim(line).empty()) continue;
    for (std::size_t index = rowStart; const std::string_view piece : Split(line, ',')) {
      if (Trim(piece).empty()) continue;
      // The limit is the whole layer and not the row, so one line may hold all the cells.
      if (index >= cells.size()) FailOverfull(cells);
      cells[index++] = ParseCell(piece);
    }
    rowStart += width;
  }
}

void ReadAsElements(XmlElement data, Cells cells) {
  const auto tiles = data.Children("tile");
  if (tiles.size() > cells.size()) FailOverfull(cells);
  if (tiles.size() < cells.size()) Fail("Not enough tile nodes to fill data");
  // The editor writes an empty cell as <tile/>.
  std::ranges::transform(tiles, cells.begin(),
                         [](XmlElement tile) { return ParseCell(tile.Find("gid").value_or("0")); });
}

}  // namespace

std::vector<std::uint32_t> ReadCells(XmlElement data, std::size_t width, std::size_t height) {
  if (width * height > kMaxCells)
    Fail("{} by {} cells are more than the {} that a map can have", width, height, kMaxCells);
  std::vector<std::uint32_t> cells(width * height);
  const auto encoding = data.Find("encoding");
  if (!encoding) {
    ReadAsElements(data, cells);
  } else if (encoding == "base64") {
    ReadAsBase64(data, cells);
  } else if (encoding == "csv") {
    ReadAsCsv(data, cells, width);
  } else {
    Fail("Unknown encoding: {}", *encoding);
  }
  return cells;
}

}  // namespace Tamrel
