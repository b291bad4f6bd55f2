#include "presentation/gif/gif_lzw.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/base/log.h"
#include "presentation/gif/flicka_extension.h"

namespace Flicka {
namespace {

constexpr unsigned kMaxCodeWidth = 12;
constexpr unsigned kMaxCodes = 1 << kMaxCodeWidth;
/// Most runs are no longer than this, and copying a fixed length costs two instructions.
constexpr std::size_t kShortRun = 16;

/// Whatever a code stands for has been put out before, so the table need only say where.
struct Run {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
};

/// Repeats `run` at `place`, and may write up to `kShortRun` bytes beyond.
void Repeat(std::uint8_t* output, Run run, std::uint32_t place) {
  if (run.length <= kShortRun) {
    std::array<std::uint8_t, kShortRun> bytes;
    std::memcpy(bytes.data(), output + run.start, kShortRun);
    std::memcpy(output + place, bytes.data(), kShortRun);
  } else {
    std::memcpy(output + place, output + run.start, run.length);
  }
}

void Warn(std::string_view what, std::size_t bit, unsigned width, unsigned code, unsigned tableSize) {
  Log::Warning("{} bitDataIndex:{} lzwCodeSize:{} key:{} dic.Count:{}", what, bit, width, code, tableSize);
}

}  // namespace

Bytes DecodeLzw(const ImageBlock& image) {
  const ByteView data = image.data;
  const std::uint32_t pixelCount = image.width * image.height;
  const unsigned clearCode = 1 << image.lzwMinimumCodeSize, endCode = clearCode + 1;
  const unsigned firstWidth = image.lzwMinimumCodeSize + 1;

  // With room for the last run to overshoot: each code of the table makes the longest run at most one longer.
  Bytes indices(pixelCount + kMaxCodes + kShortRun);
  std::uint8_t* const output = indices.data();
  std::uint32_t produced = 0;

  std::array<Run, kMaxCodes> table;
  unsigned tableSize = endCode + 1, width = firstWidth;
  Run previous;
  bool warned = false;

  for (std::size_t bit = 0; produced < pixelCount && bit < data.size() * 8;) {
    const unsigned code = FlickaExtension::GetNumeral(data, bit, width);
    if (code == endCode) {
      Warn("early stop code.", bit, width, code, tableSize);
      break;
    }
    bit += width;
    if (code == clearCode) {
      tableSize = endCode + 1;
      width = firstWidth;
      previous = {};
      continue;
    }

    Run current{produced, 1};
    if (code < clearCode) {
      output[produced] = static_cast<std::uint8_t>(code);
    } else if (code < tableSize) {
      Repeat(output, table[code], produced);
      current.length = table[code].length;
    } else if (previous.length > 0) {
      Repeat(output, previous, produced);
      output[produced + previous.length] = output[previous.start];
      current.length = previous.length + 1;
    } else {
      if (!std::exchange(warned, true)) Warn("It is strange that come here.", bit - width, width, code, tableSize);
      continue;
    }
    produced += current.length;

    // A full table stays in use until a clear code comes.
    if (previous.length > 0 && tableSize < kMaxCodes) {
      table[tableSize++] = {previous.start, previous.length + 1};
      if (tableSize == 1u << width && width < kMaxCodeWidth) ++width;
    }
    previous = current;
  }
  indices.resize(std::min(produced, pixelCount));
  return indices;
}

}  // namespace Flicka
