#include "platform/base/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "platform/base/failure.h"
#include "platform/base/paths.h"

OpenFile::OpenFile(std::string path, int flags)
    : m_path(std::move(path)), m_descriptor(open(Paths::Whole(m_path).data(), flags | O_CLOEXEC, 0666)) {
  if (m_descriptor < 0) FailTo("open");
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

OpenFile::~OpenFile() {
  if (m_descriptor >= 0) close(m_descriptor);
}

std::size_t OpenFile::Size() const {
  struct stat status {};
  if (fstat(m_descriptor, &status) != 0) FailTo("measure");
  return static_cast<std::size_t>(status.st_size);
}

std::size_t OpenFile::Read(std::span<std::uint8_t> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(m_descriptor, buffer.data() + filled, buffer.size() - filled));
    if (count < 0) FailTo("read");
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  return filled;
}

void OpenFile::Write(ByteView content) {
  while (!content.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, content.data(), content.size()));
    if (count < 0) FailTo("write");
    content = content.subspan(static_cast<std::size_t>(count));
  }
}

void OpenFile::Flush() {
  if (fsync(m_descriptor) != 0) FailTo("write");
}

void OpenFile::FailTo(std::string_view verb) const {
  Fail("cannot {} {}: {}", verb, m_path, std::generic_category().message(errno));
}
