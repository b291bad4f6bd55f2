#include "content/jobs/file_tree.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/paths.h"

namespace Zarn {

namespace fs = std::filesystem;

Ref<Error> CheckSource(const std::string& path) {
  if (path.find('\0') != path.npos) return New<Error>(0, -1, 0, Paths::Shown(path) + " holds a zero byte");
  const std::string itself = Paths::Itself(path);
  return Files::IsFile(itself) || Files::IsFolder(itself) ? nullptr : New<Error>(0, -1, 0, path + " is not exist!");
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
  const std::string top = Paths::Itself(path);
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
  const std::string relative = Paths::Below(name, "the folder " + folder);
  // A target folder that is a link would put the files in a folder elsewhere.
  if (fs::is_symlink(folder)) Fail("{} leads through the link {}", name, folder);
  for (auto slash = relative.find('/'); slash != relative.npos; slash = relative.find('/', slash + 1)) {
    const std::string step = Files::Join(folder, relative.substr(0, slash));
    if (fs::is_symlink(step)) Fail("{} leads through the link {}", name, step);
  }
  return Files::Join(folder, relative);
}

}  // namespace Zarn
