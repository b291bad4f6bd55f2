#include "platform/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/failure.h"
#include "platform/base/open_file.h"
#include "platform/base/paths.h"

namespace Files {
namespace {

template <class Buffer>
Buffer ReadAs(const std::string& path) {
  OpenFile file(path, O_RDONLY);
  Buffer content(file.Size(), 0);
  content.resize(file.Read({reinterpret_cast<std::uint8_t*>(content.data()), content.size()}));
  return content;
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
  if (folder.empty() || name.starts_with('/')) return std::string(name);
  return fmt::format("{}{}{}", folder, folder.ends_with('/') || name.empty() ? "" : "/", name);
}

std::string_view Folder(std::string_view path) {
  const auto slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view Name(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// A path with a zero byte names nothing: the system would take the shorter path before it.

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return path.find('\0') == path.npos && std::filesystem::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return path.find('\0') == path.npos && std::filesystem::is_directory(path, ignored);
}

void CreateFolder(const std::string& path) {
  Paths::Whole(path);
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("cannot create the folder {}: {}", path, error.message());
}

void DeleteFile(const std::string& path) {
  if (unlink(Paths::Whole(path).data()) == 0 || errno == ENOENT) return;
  Fail("cannot delete {}: {}", path, std::generic_category().message(errno));
}

Bytes Read(const std::string& path) { return ReadAs<Bytes>(path); }
std::string ReadText(const std::string& path) { return ReadAs<std::string>(path); }

void Write(const std::string& path, ByteView content) { OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(content); }
void Append(const std::string& path, ByteView content) { OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(content); }

void Replace(const std::string& path, ByteView content) {
  const std::string draft = path + ".part";
  std::error_code error;
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(content);
    file.Flush();
    std::filesystem::rename(draft, path, error);
    if (error) Fail("cannot replace {}: {}", path, error.message());
  } catch (const Failure&) {
    std::filesystem::remove(draft, error);
    throw;
  }
}

}  // namespace Files
