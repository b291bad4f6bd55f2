#pragma once

#include "platform/base/collections.h"
#include "platform/bridge/reference.h"

namespace Zarn {

/// A map from text to text that scripts can make, for the calls into the native side.
class BrivoDirectoryStringString : public Object {
  OBJECT(Object, "Zarn.BrivoDirectoryStringString");

  /// A failure when the key is present.
  void Add(std::string key, std::string value) {
    const std::size_t bytes = StringMap::EntryBytes(key, value);
    _data->Add(std::move(key), std::move(value));
    Grew(bytes);
  }
  std::size_t HeldBytes() const override { return sizeof(StringMap) + _data->HeldBytes(); }
  bool EndsQuietly() const override { return true; }
  Bridge::Table ToTable() const;

  Ref<StringMap> _data = New<StringMap>();
};

struct DictionayExtension {
  /// A new script table with the map's entries.
  static Bridge::Table ToTable(const StringMap& map);
  /// A failure when a key is repeated.
  static Ref<StringMap> ToDictionary(const std::vector<StringMap::Entry>& pairs);
};

}  // namespace Zarn
