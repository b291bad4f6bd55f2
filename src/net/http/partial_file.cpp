#include "net/http/partial_file.h"

#include <endian.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/base/failure.h"
#include "platform/base/files.h"

namespace Zarn {
namespace {

using Tail = std::array<std::uint8_t, PartialFile::FileTailLength>;
constexpr std::string_view kPendingCode = "wait";
constexpr std::size_t kTotalAt = 4;
constexpr std::size_t kWrittenAt = 12;

std::int64_t Load(const Tail& tail, std::size_t offset) {
  std::uint64_t stored = 0;
  std::memcpy(&stored, &tail[offset], sizeof stored);
  return static_cast<std::int64_t>(le64toh(stored));
}

void Store(Tail& tail, std::size_t offset, std::int64_t value) {
  const std::uint64_t stored = htole64(static_cast<std::uint64_t>(value));
  std::memcpy(&tail[offset], &stored, sizeof stored);
}

Tail MakeTail(std::string_view marker, std::int64_t total, std::int64_t written) {
  Tail tail;
  std::ranges::copy(marker, tail.begin());
  Store(tail, kTotalAt, total);
  Store(tail, kWrittenAt, written);
  return tail;
}

}  // namespace

PartialFile::PartialFile(std::string target) : m_target(std::move(target)), m_path(m_target + ".download") {
  if (!ReadTail()) Restart();
}

bool PartialFile::ReadTail() {
  if (!Files::IsFile(m_path)) return false;
  const std::int64_t length = static_cast<std::int64_t>(Open().Size()) - FileTailLength;
  Tail tail;
  if (length < 0 || pread(Open().Descriptor(), tail.data(), tail.size(), length) != FileTailLength) return false;
  m_total = Load(tail, kTotalAt);
  m_written = Load(tail, kWrittenAt);
  if (m_written < 0 || m_written > length || m_written >= m_total) return false;
  if (!AsText(tail).starts_with(kPendingCode)) return AsText(tail).starts_with(VerifyCode) && m_written == length;

  WriteAt(m_written, {}, MakeTail(VerifyCode, m_total, m_written));
  CutTo(m_written + FileTailLength);
  return true;
}

OpenFile& PartialFile::Open() { return m_file ? *m_file : m_file.emplace(m_path, O_RDWR | O_CREAT); }

void PartialFile::Restart(std::int64_t total) {
  m_file.reset();
  m_total = total;
  m_written = 0;
  Files::DeleteFile(m_path);
}

void PartialFile::Append(ByteView data) {
  const std::int64_t size = std::ssize(data);
  if (size > m_total - m_written) {
    Restart();
    Fail("The body is longer than its total");
  }
  // A write can be cut short, by a kill or a full disk, after it has covered the old tail. So the new end of the file
  // first gets a tail that still counts only the old bytes.
  WriteAt(m_written + size, {}, MakeTail(kPendingCode, m_total, m_written));
  WriteAt(m_written, data, MakeTail(VerifyCode, m_total, m_written + size));
  m_written += size;
}

void PartialFile::WriteAt(std::int64_t offset, ByteView data, ByteView tail) {
  const auto part = [](ByteView bytes) { return iovec{const_cast<std::uint8_t*>(bytes.data()), bytes.size()}; };
  const iovec parts[] = {part(data), part(tail)};
  const ssize_t count = TEMP_FAILURE_RETRY(pwritev(Open().Descriptor(), parts, 2, offset));
  if (count == std::ssize(data) + std::ssize(tail)) return;
  if (count >= 0) errno = ENOSPC;
  m_file->FailTo("write");
}

void PartialFile::CutTo(std::int64_t length) {
  if (ftruncate(Open().Descriptor(), length) != 0) m_file->FailTo("cut");
}

void PartialFile::Finish() {
  CutTo(m_total);
  if (std::rename(m_path.c_str(), m_target.c_str()) != 0) m_file->FailTo("move");
  m_file.reset();
}

}  // namespace Zarn
