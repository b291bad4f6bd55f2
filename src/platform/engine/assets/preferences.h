#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/scene/service.h"

namespace Engine {

/// The service that keeps a player's small values in the writable folder from one run to the next. Changes are written
/// by `Save`, at a pause and at the quit; a crash meanwhile leaves either all the old values or all the new.
class Preferences {
 public:
  Preferences();
  static Preferences& Get() { return Service<Preferences>(); }

  /// Each gives `fallback` for a key that is absent or holds another kind of value.
  int GetInt(const std::string& key, int fallback = 0) const { return ValueOr(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return ValueOr(key, fallback); }
  std::string GetString(const std::string& key, std::string fallback = {}) const { return ValueOr(key, fallback); }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  bool HasKey(const std::string& key) const { return m_values.contains(key); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  void Save();
  void Stop() { Save(); }

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T ValueOr(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(const std::string& key, Value value);
  void Parse(std::string_view text);

  std::string m_path;
  std::map<std::string, Value> m_values;
  bool m_changed = false;
};

}  // namespace Engine
