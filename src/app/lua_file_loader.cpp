/*
 * Turns a script name into a path for FileUtils by trying the script folders in turn, and reads
 * what it finds.
 */
#include "app/lua_file_loader.h"

#include "content/file_utils.h"
#include "native/device_util.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace Zarn {

LuaFileLoader::LuaFileLoader()
    : m_searchPaths{"LuaSupport", DeviceUtil::CPU() == DeviceUtil::CpuType::aarch64 ? "Lua64" : "Lua"} {}

OptionalText LuaFileLoader::FindFile(std::string_view name) const {
  if (name.empty()) return "";
  // Both "App/Main" and "App/Main.lua" become "App/Main.lua".
  const std::string file = fmt::format("{}{}", name, name.ends_with(".lua") ? "" : ".lua");
  if (name.starts_with('/')) return file;
  for (const std::string& folder : m_searchPaths) {
    std::string candidate = Files::Join(folder, file);
    if (FileUtils::Instance().IsFileExists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<Bytes> LuaFileLoader::ReadFile(const std::string& name) {
  // A name found in no folder is passed on as an absent value, not as an empty path.
  return FileUtils::Instance().GetDataFromFile(FindFile(name));
}

void LuaFileLoader::DumpSearchPath() const {
  for (const std::string& folder : m_searchPaths) Log::Info("{}", folder);
}

}  // namespace Zarn
