/*
 * Builds archives in memory and reads them back from a file, a mapped file and memory, both stored
 * and compressed. Damaged archives must fail with a message that names the archive.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/base/failure.h"
#include "platform/base/zip_reader.h"
#include "platform/base/zip_writer.h"
#include "rig/temp_folder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Bytes Counting(std::size_t size) {
  Bytes content(size);
  // The pattern repeats every 251 bytes, which does not divide a power of two, so a read shifted
  // by a whole block is noticed.
  for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<std::uint8_t>(i % 251);
  return content;
}

Bytes Archive(const Bytes& content, int level) {
  ZipWriter writer;
  writer.Add("data", content, level);
  writer.Add("empty", {}, level);
  return writer.Finish();
}

TEST(Zip, ReadsAndSeeksFromEverySourceOnSeveralThreads) {
  const TempFolder folder;
  const Bytes content = Counting(100'000);
  for (const int level : {ZipWriter::kStored, 6}) {
    const std::string path = folder.Write("a.zip", AsText(Archive(content, level)));
    for (const ZipReader& zip : {ZipReader::FromFile(path), ZipReader::FromMappedFile(path),
                                 ZipReader::FromMemory(Archive(content, level), "memory")}) {
      std::vector<std::jthread> readers;
      // The threads share one reader and run alongside the seeks below. They are joined when the
      // vector goes out of scope, while `zip` still exists.
      for (int i = 0; i < 3; ++i) readers.emplace_back([&] { EXPECT_EQ(zip.Read("data"), content); });
      EXPECT_EQ(zip.Read("empty"), Bytes());

      ZipStream stream = zip.Open(*zip.Find("data"));
      std::uint8_t two[2];
      // Going from 70000 back to 5 makes a compressed stream start over, since it cannot be
      // unpacked backwards.
      for (const std::size_t position : {70'000, 5, 99'998}) {
        stream.Seek(position);
        ASSERT_EQ(stream.Read(two), 2u);
        EXPECT_EQ(two[0], content[position]);
      }
      stream.Seek(1'000'000);
      EXPECT_EQ(stream.Read(two), 0u);
    }
  }
}

TEST(Zip, ReadsAnEntryLargerThanItsFirstStep) {
  const Bytes content(9 << 20, 7);
  EXPECT_TRUE(ZipReader::FromMemory(Archive(content, ZipWriter::kStored), "big").Read("data") == content);
}

TEST(Zip, RefusesDamage) {
  const Bytes sound = Archive(Counting(5000), 6);
  // In a central directory record the unpacked size stands 24 bytes in, low byte first. 5000 is
  // 0x1388, so a 0 in its second byte claims 136 bytes, a 9 in the third 594824, and 0x7f in the
  // fourth almost 2 GiB.
  const std::size_t sizeField = AsText(sound).find("PK\1\2") + 24;
  const auto changed = [&](std::size_t position, std::uint8_t value) {
    Bytes damaged = sound;
    damaged[position] = value;
    return damaged;
  };
  const Bytes cases[] = {
      {},
      ToBytes("no archive"),
      Bytes(sound.begin(), sound.end() - 30),
      changed(80, ~sound[80]),
      changed(sizeField + 1, 0),
      changed(sizeField + 2, 9),
      changed(sizeField + 3, 0x7f),
  };
  for (const Bytes& damaged : cases) {
    EXPECT_THAT([&] { ZipReader::FromMemory(damaged, "bad.zip").Read("data"); },
                ThrowsMessage<Failure>(HasSubstr("bad.zip")));
  }
}

}  // namespace
