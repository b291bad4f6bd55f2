#include "core/string_map.h"

#include "platform/bridge/bridge.h"

namespace Zarn {

Bridge::Table BrivoDirectoryStringString::ToTable() const { return DictionayExtension::ToTable(*_data); }

Bridge::Table DictionayExtension::ToTable(const StringMap& map) { return Bridge::ToTable(map); }

Ref<StringMap> DictionayExtension::ToDictionary(const std::vector<StringMap::Entry>& pairs) {
  auto map = New<StringMap>();
  for (const auto& [key, value] : pairs) map->Add(key, value);
  return map;
}

}  // namespace Zarn
