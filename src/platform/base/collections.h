#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/failure.h"
#include "platform/base/ref.h"

/// A list that the host and the scripts both hold: what one changes, the other sees.
/// (A plain `std::vector` reaches a script as a copy.)
template <class Element>
class SharedList : public Object {
  OBJECT(Object, "Lib.List");

  SharedList() = default;
  explicit SharedList(std::vector<Element> elements) : items(std::move(elements)) {}

  std::vector<Element> items;
};

/// A map that the host and the scripts both hold. It keeps the order of insertion.
template <class Key, class Mapped>
class SharedMap : public Object {
  OBJECT(Object, "Lib.Map");

  using Entry = std::pair<Key, Mapped>;

  const std::vector<Entry>& Entries() const { return m_entries; }

  /// Null when the key is absent.
  const Mapped* Find(const Key& key) const {
    const auto found = m_places.find(key);
    return found == m_places.end() ? nullptr : &m_entries[found->second].second;
  }

  /// A failure when the key is present.
  void Add(Key key, Mapped value) {
    if (Find(key)) Fail("the map already has the key \"{}\"", key);
    Set(std::move(key), std::move(value));
  }

  void Set(Key key, Mapped value) {
    if (const auto [place, isNew] = m_places.try_emplace(key, m_entries.size()); !isNew) {
      m_entries[place->second].second = std::move(value);
    } else {
      m_entries.emplace_back(std::move(key), std::move(value));
    }
  }

  bool Remove(const Key& key) {
    const auto removed = m_places.extract(key);
    if (!removed) return false;
    m_entries.erase(m_entries.begin() + removed.mapped());
    for (auto& [other, place] : m_places) place -= place > removed.mapped();
    return true;
  }

  void Clear() {
    m_entries.clear();
    m_places.clear();
  }

 private:
  std::vector<Entry> m_entries;
  std::unordered_map<Key, std::size_t> m_places;
};

using StringList = SharedList<std::string>;
using StringMap = SharedMap<std::string, std::string>;
