#include "content/jobs/file_tree.h"

#include <algorithm>
#include <filesystem>

namespace Zarn {

namespace fs = std::filesystem;

Ref<Error> CheckSource(const std::string& path) {
  return Files::IsFile(path) || Files::IsFolder(path) ? nullptr : New<Error>(0, -1, 0, path + " is not exist!");
}

std::string NamedItself(std::string_view path) {
  if (path.empty()) return {};
  std::string named = fs::absolute(path).lexically_normal();
  if (named.size() > 1 && named.ends_with('/')) named.pop_back();
  return named;
}

namespace {

void DeleteBelow(const fs::path& top, const std::stop_token& stop) {
  if (fs::is_directory(fs::symlink_status(top))) {
    for (const auto& entry : fs::directory_iterator(top)) {
      DeleteBelow(entry.path(), stop);
      if (stop.stop_requested()) return;
    }
  }
  fs::remove(top);
}

}  // namespace

void DeleteTree(std::string_view path, const std::stop_token& stop) {
  const std::string top = NamedItself(path);
  try {
    DeleteBelow(top, stop);
  } catch (const fs::filesystem_error& error) {
    Fail("cannot delete {}: {} ({})", top, error.code().message(), error.path1().native());
  }
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  const std::string root = folder.ends_with('/') ? folder : folder + "/";
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) names.push_back(entry.path().native().substr(root.size()));
  }
  std::ranges::sort(names);
  return names;
}

std::string PathInside(const std::string& folder, std::string_view name) {
  const std::string relative = fs::path(name).lexically_normal();
  if (relative.starts_with('/') || relative == ".." || relative.starts_with("../")) {
    Fail("{} leads out of the folder {}", name, folder);
  }
  for (auto slash = relative.find('/'); slash != relative.npos; slash = relative.find('/', slash + 1)) {
    const std::string step = Files::Join(folder, relative.substr(0, slash));
    if (fs::is_symlink(step)) Fail("{} leads through the link {}", name, step);
  }
  return Files::Join(folder, relative);
}

}  // namespace Zarn
