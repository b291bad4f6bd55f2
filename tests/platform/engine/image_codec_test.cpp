/*
 * Decodes pictures written by ffmpeg and ones encoded here, and checks row order, colours and the
 * refusal of broken data.
 */
#include "platform/engine/render/image_codec.h"

#include "platform/base/files.h"
#include "rig/engine_test.h"
#include "rig/picture.h"
#include "rig/programs.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class ImageCodecTest : public EngineTest {
 protected:
  /// 32 by 32 pixels from another encoder: red above blue.
  Bytes Flag(const std::string& extension) {
    const std::string path = folder / ("flag." + extension);
    // The filled box covers the upper 16 rows only, which makes a flipped picture detectable.
    RunCommand("ffmpeg -f lavfi -i color=blue:32x32,drawbox=h=16:color=red:t=fill -frames:v 1 " + path);
    return Files::Read(path);
  }
};

TEST_F(ImageCodecTest, TheBottomRowComesFirstAndDamageIsRefused) {
  for (const char* extension : {"png", "jpg"}) {
    Bytes file = Flag(extension);
    // Row 2 is near the bottom and row 29 near the top. The tolerance of 9 allows for JPEG's loss.
    EXPECT_THAT(DecodeImage(file).At(9, 2), IsColor(0, 0, 255, 9));
    EXPECT_THAT(DecodeImage(file).At(9, 29), IsColor(255, 0, 0, 9));
    // In a PNG this removes the 12 bytes of the closing chunk and 12 more before it.
    file.resize(file.size() - 24);
    EXPECT_THAT(FailureOf([&] { DecodeImage(file); }), HasSubstr("damaged"));
  }
  EXPECT_THAT(FailureOf([] { DecodeImage({}); }), HasSubstr("neither"));
}

TEST_F(ImageCodecTest, AnAbsurdSizeIsRefused) {
  Bytes file = Flag("jpg");
  const std::size_t frameHeader = AsText(file).find("\xFF\xC0");
  // After the two marker bytes come a length of two bytes and one of precision, so the height
  // starts at 5 and the width at 7. Changing the high bytes turns 32 into 0xF020 = 61472.
  file.at(frameHeader + 5) = file.at(frameHeader + 7) = 0xF0;
  EXPECT_THAT(FailureOf([&] { DecodeImage(file); }), HasSubstr("cannot be 61472 by 61472"));
}

TEST_F(ImageCodecTest, PngKeepsEveryPixel) {
  Bitmap bitmap = Bitmap::Filled(3, 2, {1, 2, 3});
  // The second colour shows that a low alpha neither gets lost nor alters the colour beside it.
  for (const Color32 odd : {Color32{200, 100, 50}, Color32{200, 100, 50, 7}}) {
    bitmap.Set(2, 0, odd);
    EXPECT_EQ(DecodeImage(EncodePng(bitmap)).pixels, bitmap.pixels);
  }
}

}  // namespace
