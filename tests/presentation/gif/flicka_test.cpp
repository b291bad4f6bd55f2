/*
 * Decodes GIF files, most of them put together byte by byte, and checks pixels, delays, loops and
 * complaints. Header, Control and Image each return one piece of a file, and a test joins them and
 * closes with ";". Decode runs the decoder's coroutine to its end and keeps the frames and a
 * summary, which Letters and ExpectRefused then examine. Files made by an encoder are compared
 * with what giflib reads from them.
 */
#include "presentation/gif/flicka.h"

#include <fmt/format.h>

#include <bit>

#include "platform/engine/scene/scene_object.h"
#include "presentation/gif/flicka_extension.h"
#include "presentation/gif/gif_data.h"
#include "rig/engine_test.h"
#include "rig/reference_gif.h"

using namespace Engine;
using namespace std::string_literals;

namespace {

std::string Word(int number) { return {static_cast<char>(number), static_cast<char>(number >> 8)}; }

/// With the colours black, red, green and blue.
std::string Header(int width, int height = 1, char background = 0) {
  // The colours have the indices 0 to 3 in the order named above, which the codes, backgrounds and
  // transparent indices in the tests refer to.
  return "GIF89a" + Word(width) + Word(height) + '\x81' + background + "\0\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF"s;
}

std::string Control(int disposal, int delay = 0, int transparent = -1) {
  // The disposal sits above the transparency bit: disposal 2 with a transparent colour gives 2 <<
  // 2 | 1 = 9. The second byte of the last Word is zero and serves as the block's end.
  return "!\xF9\4"s + static_cast<char>(disposal << 2 | (transparent >= 0)) + Word(delay) + Word(transparent & 255);
}

/// One row from the LZW codes given, with a code size of 3: 8 clears and 9 ends.
std::string Image(int left, int width, const std::vector<int>& codes) {
  std::string data;
  // The state is that after a clear, so a list of codes may leave out the leading 8. The first
  // code after a clear adds no table entry, hence 9 and not 10.
  int bit = 0, codeWidth = 4, tableSize = 9;
  for (const int code : codes) {
    for (int i = 0; i < codeWidth; ++i, ++bit) {
      // Codes are packed from the lowest bit up and may run across bytes.
      if (bit % 8 == 0) data += '\0';
      data.back() |= (code >> i & 1) << bit % 8;
    }
    tableSize = code == 8 ? 9 : tableSize + 1;
    // The width follows the table as the decoder sees it. Seven codes after a clear bring the size
    // to 16, so the eighth is written with 5 bits; 12 is the widest a GIF allows.
    codeWidth = std::clamp<int>(std::bit_width<unsigned>(tableSize), 4, 12);
  }
  std::string block = "," + Word(left) + Word(0) + Word(width) + Word(1) + "\0\3"s;
  // A data block states its length in one byte, so it holds at most 255 bytes; an empty block ends
  // the image.
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::string part = data.substr(at, 255);
    block += static_cast<char>(part.size()) + part;
  }
  return block + '\0';
}

class FlickaTest : public EngineTest {
 protected:
  /// Tells how many frames of the game it took.
  int Decode(std::string_view file) {
    bool done = false;
    const auto keep = [&](const std::vector<Flicka::GifTexture>& list, int loops, int width, int height) {
      frames = list;
      summary = fmt::format("{} {} {}", loops, width, height);
      done = true;
    };
    runner.StartRoutine(
        Flicka::GetTextureListCoroutine(ToBytes(file), keep, FilterMode::Point, WrapMode::Clamp, false));
    int steps = 0;
    // The bound keeps a decoder that never calls back from hanging the test.
    for (; !done && steps < 1000; ++steps) Step();
    return steps;
  }

  /// A letter for each pixel of a one-row animation; "." is transparent.
  std::string Letters() {
    std::string text;
    for (const auto& frame : frames) {
      if (!text.empty()) text += ' ';
      for (int x = 0; x < frame.texture->Width(); ++x) {
        const Color32 color = frame.texture->Pixels().At(x, 0);
        text += !color.a ? '.' : color.r ? 'r' : color.g ? 'g' : color.b ? 'b' : 'k';
      }
    }
    return text;
  }

  void ExpectRefused(std::string_view file, std::string_view reason) {
    Decode(file);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(summary, "-1 0 0");
    // The messages are joined with "|", so a reason such as "a|b" also demands that b comes right
    // after a.
    EXPECT_THAT(fmt::format("{}", fmt::join(log.Messages(), "|")), testing::HasSubstr(reason));
    log.Take("");
  }

  Component& runner = SceneObject::Create("Runner").GetTransform();
  std::vector<Flicka::GifTexture> frames;
  std::string summary;
};

TEST_F(FlickaTest, AgreesWithGiflib) {
  // Noise fills the code table; stripes make long runs; later frames have holes, and change only in a part.
  const FramePainter paint = [](int frame, int x, int y) -> Color32 {
    if (frame > 0 && ((x / 9 + y / 7) % 3 == 0 || x < 10 || y < 5)) return {1, 2, 3, 0};
    // The shift leaves 7 bits, at most 127, so the doubled shade still fits into a byte.
    const unsigned shade = y < 70 ? (x * 7919u + y * 104729u + frame) * 2654435761u >> 25 : y / 9;
    return {static_cast<std::uint8_t>(shade * 2), static_cast<std::uint8_t>(frame * 60), 200};
  };
  for (const char* options :
       {"", "--interlace", "-O2", "-O3 --interlace --colors 256", "-O2 --colors 3", "--careful"}) {
    SCOPED_TRACE(options);
    // With a delay every image has its graphic control extension.
    const Bytes file = MakeGif(4, 131, 99, paint, "--delay 5 "s + options);
    const auto expected = DecodeWithGiflib(file);
    // Each of the four images takes three frames of the game.
    EXPECT_EQ(Decode(AsText(file)), 12);
    EXPECT_EQ(summary, "0 131 99");
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
      EXPECT_TRUE(frames[i].texture->Pixels().pixels == expected[i].pixels) << i;
  }
}

TEST_F(FlickaTest, KeepsAFullCodeTable) {
  std::vector<int> codes{8};
  // The table is full at 4096 entries, after 4087 of these codes; from then on entries may be
  // neither added nor lost.
  for (int i = 0; i < 4200; ++i) codes.push_back(i % 3 + 1);
  // Entry 10 is still "rg" and the last one, 4095, is "br". After the clear, 3 gives "b" and 10,
  // now new, gives "bb". With the 4200 single pixels that makes 4207.
  codes.insert(codes.end(), {10, 4095, 8, 3, 10});
  const std::string file = Header(4207) + Image(0, 4207, codes) + ";";
  Decode(file);
  EXPECT_THAT(Letters(), testing::EndsWith("rgbrgbrgbrbbb"));
  EXPECT_TRUE(frames.at(0).texture->Pixels().pixels == DecodeWithGiflib(AsBytes(file)).at(0).pixels);
}

TEST_F(FlickaTest, StartsEachImageAsTheOneBeforeSays) {
  // Over a blue background: all red, then green on the left, then a hole and a black pixel on the right.
  const std::pair<int, const char*> cases[] = {{0, "rrrr grrr bb.k"},
                                               {1, "rrrr grrr grrk"},
                                               {2, "rrrr grrr bbbk"},
                                               {3, "rrrr grrr rrrk"},
                                               {5, "rrrr grrr bb.k"}};
  for (const auto& [disposal, expected] : cases) {
    Decode(Header(4, 1, 3) + Control(1) + Image(0, 4, {1, 10, 1}) + Control(disposal) + Image(0, 1, {2}) +
           Control(0, 0, 2) + Image(2, 2, {2, 0}) + ";");
    EXPECT_EQ(Letters(), expected) << disposal;
  }
  // No image comes before the first, so there is none to go back to and the second starts on the
  // blue background. In the first frame blue is the transparent colour, hence the dots.
  Decode(Header(3, 1, 3) + Control(3, 0, 3) + Image(0, 1, {1}) + Control(0, 0, 2) + Image(1, 2, {2, 0}) + ";");
  EXPECT_EQ(Letters(), "r.. b.k");
}

TEST_F(FlickaTest, ReadsDelaysAndLoopsByCountingExtensions) {
  const std::string dot = Image(0, 1, {1}), loops = "!\xFF\x0BWHATEVER1.0\3\1\3\0\0"s;
  // The second remark carries twelve ";" in its header; a reader that did not skip it by its
  // length would take them for the file's end.
  const std::string remarks = "!\xFE\2hi\0!\1\x0C"s + std::string(12, ';') + "\1x\0"s;
  // The nth control extension belongs to the nth image, wherever it stands: the one after the
  // first image gives that image 0.25 seconds. A delay of zero becomes 0.1, and the third image,
  // which has no extension, gets 1/60.
  EXPECT_EQ(Decode(Header(1) + loops + dot + Control(0, 25) + remarks + dot + Control(0, 0) + dot + ";"), 9);
  EXPECT_EQ(summary, "3 1 1");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_FLOAT_EQ(frames[0].delaySeconds, 0.25f);
  EXPECT_FLOAT_EQ(frames[1].delaySeconds, 0.1f);
  EXPECT_FLOAT_EQ(frames[2].delaySeconds, 1.f / 60);
}

TEST_F(FlickaTest, LeavesOutFaultyPixels) {
  // Right after a clear the table ends at 9, so code 12 is unknown and skipped. The end code at
  // bit 12 leaves two pixels unset. In the second image 6 and 7 lie beyond the four colours, and
  // the last two codes find no room in the row.
  Decode(Header(4) + Control(0) + Image(0, 4, {12, 1, 2, 9}) + Image(0, 4, {6, 7, 3, 3, 1, 1}) + ";");
  EXPECT_EQ(Letters(), "rgkk kkbb");
  EXPECT_EQ(log.Take("It is strange that come here. bitDataIndex:0 lzwCodeSize:4 key:12 dic.Count:10"), 1);
  EXPECT_EQ(log.Take("early stop code. bitDataIndex:12"), 1);
  EXPECT_EQ(log.Take("dataIndex:2 decodedData.Length:2 y:0 x:2"), 1);
  EXPECT_EQ(log.Take("colorTable.Count:4 colorIndex:6"), 1);
}

TEST_F(FlickaTest, RefusesFaultyFiles) {
  const std::string dot = Image(0, 1, {1});
  std::string wideCodes = dot, crowd;
  // In an image block, byte 10 holds the code size.
  wideCodes[10] = 12;
  // One image more than the limit.
  for (std::size_t i = 0; i <= Flicka::kMaxImages; ++i) crowd += dot;

  const std::pair<std::string, const char*> cases[] = {
      {"", "bytes is nothing.|GIF file data set error."},
      {"PNG", "This is not GIF image.|GIF header set error.|GIF file data set error."},
      {"GIF88a", "GIF version error.\nSupported only GIF87a or GIF89a."},
      {Header(0) + ";", "GIF header set error."},
      {Header(1) + ";", "GIF texture decode error."},
      {Header(1) + dot + "!\7\0;"s, "Infinite loop error.|GIF block set error."},
      {Header(1) + Image(1, 1, {1}) + ";", "outside the canvas"},
      {Header(1) + wideCodes + ";", "code size 12"},
      {Header(8192, 8192) + dot + ";", "too large"},
      {Header(4096, 4096) + dot + dot + ";", "too large"},
      {Header(1) + crowd + ";", "too large"}};
  for (const auto& [file, reason] : cases) ExpectRefused(file, reason);

  const Bytes whole = MakeGif(
      2, 8, 8,
      [](int frame, int x, int) {
        return x > frame ? Color32() : Color32{9, 9, 9};
      },
      "--loopcount --comment hello");
  // Each proper prefix is refused, even the one that lacks only the last byte.
  for (std::size_t size = 0; size < whole.size(); ++size)
    ExpectRefused(AsText(whole).substr(0, size), "GIF file data set error.");
}

TEST_F(FlickaTest, ReadsNumbersOfUpToThirtyTwoBits) {
  const Bytes bits{0x21, 0x43, 0x65, 0x87, 0xA9};
  // Read as one number with the low byte first, the bytes are 0xA987654321. Dropping 4 bits and
  // keeping 32 gives 0x98765432, a value that touches all five bytes.
  EXPECT_EQ(FlickaExtension::GetNumeral(bits, 4, 32), 0x98765432u);
  EXPECT_EQ(FlickaExtension::ToNumeral(ByteView(bits).first(3)), 0x654321u);
  // Five bytes are 40 bits: the result is zero, with one complaint.
  EXPECT_EQ(FlickaExtension::ToNumeral(ByteView(bits)), 0u);
  EXPECT_EQ(log.Take("must be at most 32 bits long."), 1);
}

}  // namespace
