#pragma once

#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/bridge/file_loader.h"

namespace Zarn {

/// Finds scripts along the content roots: in "LuaSupport" first, then in "Lua64" on 64-bit ARM or "Lua" elsewhere.
/// The order of these folders wins over the order of the roots.
class LuaFileLoader : public Bridge::FileLoader {
 public:
  LuaFileLoader();

  /// The name of the file to read, relative to the content roots. A rooted name is not checked.
  OptionalText FindFile(std::string_view name) const;
  std::optional<Bytes> ReadFile(const std::string& name) override;

  const std::vector<std::string>& SearchPaths() const { return m_searchPaths; }
  void DumpSearchPath() const;

 private:
  std::vector<std::string> m_searchPaths;
};

}  // namespace Zarn
