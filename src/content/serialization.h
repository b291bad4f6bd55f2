#pragma once

#include <vector>

#include "platform/base/collections.h"
#include "platform/engine/scene/component.h"

/// Wraps a list (one type argument) or a map (two) in a record that stored fields can hold.
template <class... Types>
struct Serialization;

template <class Element>
struct Serialization<Element> {
  static void Describe(Engine::Fields<Serialization>& fields) { fields.Add("target", &Serialization::target); }

  const std::vector<Element>& ToList() const { return target; }

  std::vector<Element> target;
};

template <class Key, class Mapped>
struct Serialization<Key, Mapped> {
  using Map = SharedMap<Key, Mapped>;

  static void Describe(Engine::Fields<Serialization>& fields) {
    fields.Add("keys", &Serialization::keys).Add("values", &Serialization::values);
  }

  Serialization() = default;
  explicit Serialization(const Map& target) {
    for (const auto& [key, value] : target.Entries()) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// As many pairs as the shorter list has. A repeated key is a failure.
  Ref<Map> ToDictionary() const {
    const auto map = New<Map>();
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) map->Add(keys[i], values[i]);
    return map;
  }

  std::vector<Key> keys;
  std::vector<Mapped> values;
};
