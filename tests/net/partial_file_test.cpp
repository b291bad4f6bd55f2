/*
 * Kills a forked child during an append and checks that reopening the file brings it back to a
 * whole number of chunks.
 */
#include "net/http/partial_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "rig/temp_folder.h"

namespace {

TEST(PartialFileTest, AKillInTheMiddleOfAWriteLosesOnlyThatChunk) {
  constexpr std::int64_t kChunkSize = 8 << 20;
  const TempFolder folder;
  const std::string target = folder / "file";
  const Bytes chunk(kChunkSize, 'x');
  Zarn::PartialFile file(target);
  file.Restart(3 * kChunkSize);
  file.Append(chunk);

  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    file.Append(chunk);
    _exit(0);
  }
  while (std::filesystem::file_size(target + ".download") == kChunkSize + Zarn::PartialFile::FileTailLength) continue;
  // The size has changed, so the child's append has begun. The kill may still come too late to
  // interrupt it, hence two accepted results: 8388608 and 16777216.
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);

  const std::int64_t written = Zarn::PartialFile(target).Written();
  EXPECT_TRUE(written == kChunkSize || written == 2 * kChunkSize) << written;
  EXPECT_EQ(std::filesystem::file_size(target + ".download"), written + Zarn::PartialFile::FileTailLength);
}

}  // namespace
