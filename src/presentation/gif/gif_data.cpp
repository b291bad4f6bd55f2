/*
 * Parses a GIF from a view of its bytes into plain data, leaving the pixels compressed. The parser
 * consumes its view from the front, so each read has to take exactly the bytes of its field, even
 * those that are not used. The header comes first because its canvas size is what the images are
 * checked against. Problems are thrown as `Failure` from any depth and caught in one place, which
 * logs them and drops the half-filled result.
 */
#include "presentation/gif/gif_data.h"

#include "platform/base/failure.h"
#include "platform/base/log.h"

namespace Flicka {
namespace {

constexpr int kImage = 0x2C, kExtension = 0x21, kTrailer = 0x3B;
constexpr int kGraphicControl = 0xF9, kComment = 0xFE, kPlainText = 0x01, kApplication = 0xFF;

/// Reads the file front to back. Whatever is wrong with it is a failure.
class Parser {
 public:
  Parser(ByteView bytes, GifData& gif) : m_rest(bytes), m_gif(gif) {}

  void ReadHeader() {
    // Tested before anything is taken, so that a text shorter than six bytes that is no GIF is
    // reported as such and not as cut short.
    if (!AsText(m_rest).starts_with("GIF")) Fail("This is not GIF image.");
    m_gif.version = AsText(Take(6)).substr(3);
    if (m_gif.version != "87a" && m_gif.version != "89a") Fail("GIF version error.\nSupported only GIF87a or GIF89a.");
    m_gif.width = Word();
    m_gif.height = Word();
    Engine::Bitmap::CheckSize(m_gif.width, m_gif.height);
    const int flags = Byte();
    m_gif.backgroundIndex = Byte();
    Take(1);  // The shape of a pixel.
    m_gif.globalColorTable = ReadColorTable(flags);
  }

  void ReadBlocks() {
    // A file without the trailer ends in a failure too, since `Byte` finds nothing left to read.
    for (int introducer = Byte(); introducer != kTrailer; introducer = Byte()) {
      if (introducer == kImage) {
        ReadImage();
      } else if (introducer != kExtension || !ReadExtension()) {
        Fail("Infinite loop error.");
      }
    }
  }

 private:
  // The result is a view into the caller's bytes, not a copy. The length is checked before the
  // view moves, as `subspan` does not check it.
  ByteView Take(std::size_t count) {
    if (count > m_rest.size()) Fail("The GIF file ends too early.");
    return std::exchange(m_rest, m_rest.subspan(count)).first(count);
  }
  int Byte() { return Take(1)[0]; }
  int Word() {
    const ByteView bytes = Take(2);
    return bytes[0] | bytes[1] << 8;
  }
  /// Empty at the end of a chain.
  ByteView SubBlock() { return Take(Byte()); }
  void SkipSubBlocks() {
    while (!SubBlock().empty()) continue;
  }

  ColorTable ReadColorTable(int flags) {
    // The top bit says that a table follows and the low three give its size: flags of 0x87 mean 2
    // << 7 = 256 colours, 0x80 means 2.
    ColorTable table(flags & 0x80 ? 2 << (flags & 7) : 0);
    for (Engine::Color32& color : table) {
      const ByteView channels = Take(3);
      color = {channels[0], channels[1], channels[2]};
    }
    return table;
  }

  void ReadImage() {
    const std::size_t count = m_gif.images.size() + 1;
    // Starting with `count` makes the whole product a `std::size_t`, not an `int`. On a canvas of
    // 1000 x 1000, 16 images fit and the 17th fails.
    if (count > kMaxImages || count * m_gif.width * m_gif.height > kMaxPixels)
      Fail("The GIF is too large: {} or more images of {} x {}, beyond {} images or {} pixels in all.", count,
           m_gif.width, m_gif.height, kMaxImages, kMaxPixels);

    ImageBlock& image = m_gif.images.emplace_back();
    for (int* number : {&image.left, &image.top, &image.width, &image.height}) *number = Word();
    if (image.left + image.width > m_gif.width || image.top + image.height > m_gif.height)
      Fail("GIF image {} lies outside the canvas.", count);

    const int flags = Byte();
    image.interlaced = flags & 0x40;
    image.localColorTable = ReadColorTable(flags);
    image.lzwMinimumCodeSize = Byte();
    if (image.lzwMinimumCodeSize < 2 || image.lzwMinimumCodeSize > 8)
      Fail("GIF image {} has the code size {}.", count, image.lzwMinimumCodeSize);
    for (ByteView block = SubBlock(); !block.empty(); block = SubBlock())
      image.data.insert(image.data.end(), block.begin(), block.end());
  }

  /// False for an unknown label.
  bool ReadExtension() {
    switch (Byte()) {
      case kGraphicControl: ReadGraphicControl(); return true;
      case kApplication: ReadApplication(); return true;
      // Plain text has a fixed part of 13 bytes, its length byte included, before the chain of
      // sub-blocks.
      case kPlainText: Take(13); [[fallthrough]];
      case kComment: SkipSubBlocks(); return true;
      default: return false;
    }
  }

  void ReadGraphicControl() {
    Take(1);
    // Declarators are evaluated from left to right, so these reads follow the order of the file.
    const int flags = Byte(), hundredths = Word(), transparentIndex = Byte();
    Take(1);
    // Returns only after the whole block has been read, which leaves the parser at the next one.
    if (m_gif.controls.size() == kMaxImages) return;
    const int disposal = flags >> 2 & 7;
    GraphicControlExtension& control = m_gif.controls.emplace_back();
    // The values of `Disposal` follow the numbers in the file, so their order matters. Flags of
    // 0x09 give 2, `Background`, and a transparent index; 4 to 7 leave the default.
    if (disposal <= 3) control.disposal = static_cast<Disposal>(disposal);
    if (flags & 1) control.transparentIndex = transparentIndex;
    control.delaySeconds = hundredths > 0 ? hundredths / 100.f : 0.1f;
  }

  void ReadApplication() {
    m_gif.application = AsText(Take(12).subspan(1));
    const ByteView first = SubBlock();
    // An empty block already ends the chain. Skipping on from here would swallow the blocks that
    // follow.
    if (first.empty()) return;
    if (m_gif.applicationData.empty()) m_gif.applicationData.assign(first.begin(), first.end());
    SkipSubBlocks();
  }

  ByteView m_rest;
  GifData& m_gif;
};

}  // namespace

std::optional<GifData> GifData::Parse(ByteView bytes) {
  if (bytes.empty()) {
    Log::Error("bytes is nothing.");
    return std::nullopt;
  }
  std::string reason;
  std::string_view verdict = "GIF header set error.";
  try {
    GifData gif;
    Parser parser(bytes, gif);
    parser.ReadHeader();
    // From here on a failure is blamed on the blocks, no longer on the header.
    verdict = "GIF block set error.";
    parser.ReadBlocks();
    return gif;
  } catch (const Failure& failure) {
    reason = failure.what();
  }
  Log::Write(LogType::Error, reason);
  Log::Write(LogType::Error, verdict);
  return std::nullopt;
}

GraphicControlExtension GifData::ControlOf(std::size_t image) const {
  return image < controls.size() ? controls[image] : GraphicControlExtension();
}

// The bytes 1, 5, 0 mean 5 loops, and 1, 0, 1 mean 256. Data that is shorter or starts otherwise
// counts as endless.
int GifData::LoopCount() const {
  return applicationData.size() > 2 && applicationData[0] == 1 ? applicationData[1] | applicationData[2] << 8 : 0;
}

std::string GifData::Summary() const {
  std::string delays;
  for (std::size_t i = 0; i < images.size(); ++i) delays += fmt::format(" {}", ControlOf(i).delaySeconds);
  return fmt::format("GIF{}, {} x {}, images: {}, loops: {}, delays:{}, application: {}", version, width, height,
                     images.size(), LoopCount(), delays, application);
}

}  // namespace Flicka
