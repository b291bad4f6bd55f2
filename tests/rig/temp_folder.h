#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is deleted with all its content at the end.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return m_path; }
  std::string operator/(std::string_view name) const;
  /// Writes a file, making the folders on its way, and gives its full path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string m_path;
};
