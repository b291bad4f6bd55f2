/*
 * Makes a uniquely named folder and removes it with the object, which must therefore outlive the
 * use of its paths.
 */
#include "rig/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/failure.h"
#include "platform/base/files.h"

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "zarn-XXXXXX") {
  // `mkdtemp` replaces the X's in the string itself, so m_path then holds the real name.
  if (!mkdtemp(m_path.data())) Fail("cannot create a folder like {}", m_path);
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed deletion is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const { return Files::Join(m_path, name); }

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  std::string path = *this / name;
  Files::CreateFolder(std::string(Files::Folder(path)));
  Files::Write(path, AsBytes(content));
  return path;
}
