#include "platform/base/paths.h"

#include <filesystem>

#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace Paths {

namespace fs = std::filesystem;

std::string Shown(std::string_view path) { return ReplaceAll(path, std::string_view("\0", 1), "\\0"); }

std::string_view Whole(std::string_view path) {
  if (path.find('\0') != path.npos) Fail("{} holds a zero byte, where the system would end it", Shown(path));
  return path;
}

std::string Itself(std::string_view path) {
  if (Whole(path).empty()) return {};
  std::string named = fs::absolute(path).lexically_normal();
  if (named.size() > 1 && named.ends_with('/')) named.pop_back();
  return named;
}

bool StaysBelow(std::string_view subPath) {
  if (subPath.find('\0') != subPath.npos) return false;
  const std::string slashed = ReplaceAll(subPath, "\\", "/");
  if (slashed.starts_with('/')) return false;
  int depth = 0;
  for (std::string_view rest = slashed; !rest.empty();) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    rest.remove_prefix(std::min(rest.size(), step.size() + 1));
    if (step == "..") {
      if (--depth < 0) return false;
    } else if (!step.empty() && step != ".") {
      ++depth;
    }
  }
  return true;
}

std::string Below(std::string_view subPath, std::string_view folder) {
  if (!StaysBelow(Whole(subPath))) Fail("{} leads out of {}", subPath, folder);
  std::string relative = fs::path(ReplaceAll(subPath, "\\", "/")).lexically_normal();
  if (relative == "." || relative == "./") relative.clear();
  return relative;
}

bool IsInside(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path[folder.size()] == '/' && path.starts_with(folder);
}

std::string_view Name(std::string_view name) {
  if (Whole(name).empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos) {
    Fail("\"{}\" is no plain file name", name);
  }
  return name;
}

}  // namespace Paths
