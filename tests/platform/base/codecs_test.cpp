/*
 * Takes data through the codecs and checks that damaged or oversized input ends in a `Failure`.
 */
#include <gtest/gtest.h>

#include "platform/base/base64.h"
#include "platform/base/compression.h"
#include "platform/base/failure.h"

TEST(Base64Test, FollowsTheStandard) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff\xfe", "+//+"}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
    EXPECT_EQ(AsText(Base64::Decode(text)), plain);
  }
  // White space is skipped, even between padding signs. The padding itself has to be exact: none
  // missing, none extra and nothing after it.
  EXPECT_EQ(AsText(Base64::Decode(" Zm9v\r\n Yg= =\n")), "foob");
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm9v=", "\xff\xff\xff\xff"}) {
    EXPECT_THROW(Base64::Decode(bad), Failure) << bad;
  }
}

TEST(CompressionTest, Lz4BlocksNeedNoSizeAndKeepToTheLimit) {
  Bytes mixed(70'000, 'a');
  // Uneven bytes followed by 69,400 equal ones give the block both literals and a long match.
  for (std::size_t i = 0; i < 600; ++i) mixed[i] = static_cast<std::uint8_t>(i * i >> 3);
  for (const Bytes& plain : {Bytes(), Bytes{1}, mixed}) {
    EXPECT_EQ(Compression::DecompressLz4(Compression::CompressLz4(plain), plain.size()), plain);
  }
  // The limit is inclusive: the exact size passes above, and one byte less throws.
  EXPECT_THROW(Compression::DecompressLz4(Compression::CompressLz4(mixed), mixed.size() - 1), Failure);
  // No token, literals that are not there, and a match that reaches back before the start.
  for (const Bytes& bad : {Bytes(), Bytes{0x50, 'a'}, Bytes{0x10, 'a', 9, 0, 0x50, 1, 2, 3, 4, 5}}) {
    EXPECT_THROW(Compression::DecompressLz4(bad), Failure);
  }
}

TEST(CompressionTest, ZlibStreamsAreCheckedAndBounded) {
  Bytes stream = Base64::Decode("eJzLSM3JyQcABiwCFQ==");
  EXPECT_EQ(AsText(Compression::DecompressZlib(stream)), "hello");
  EXPECT_THROW(Compression::DecompressZlib(stream, 4), Failure);
  EXPECT_THROW(Compression::DecompressGzip(stream), Failure);
  EXPECT_THROW(Compression::DecompressZlib(ByteView(stream).first(stream.size() - 1)), Failure);
  // A zlib stream ends in a checksum of the plain data, so a flipped bit there is an error even
  // though the text itself unpacks.
  stream.back() ^= 1;
  EXPECT_THROW(Compression::DecompressZlib(stream), Failure);
}
