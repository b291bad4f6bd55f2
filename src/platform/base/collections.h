#pragma once

#include <algorithm>
#include <string>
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

/// A map that the host and the scripts both hold. It keeps the order of insertion and is meant for few entries.
template <class Key, class Mapped>
class SharedMap : public Object {
  OBJECT(Object, "Lib.Map");

  using Entry = std::pair<Key, Mapped>;

  const std::vector<Entry>& Entries() const { return m_entries; }

  /// Null when the key is absent.
  const Mapped* Find(const Key& key) const {
    const auto found = std::ranges::find(m_entries, key, &Entry::first);
    return found == m_entries.end() ? nullptr : &found->second;
  }

  /// A failure when the key is present.
  void Add(Key key, Mapped value) {
    if (Find(key)) Fail("the map already has the key \"{}\"", key);
    m_entries.emplace_back(std::move(key), std::move(value));
  }

  void Set(Key key, Mapped value) {
    const auto found = std::ranges::find(m_entries, key, &Entry::first);
    if (found != m_entries.end()) {
      found->second = std::move(value);
    } else {
      m_entries.emplace_back(std::move(key), std::move(value));
    }
  }

  bool Remove(const Key& key) {
    return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void Clear() { m_entries.clear(); }

 private:
  std::vector<Entry> m_entries;
};

using StringList = SharedList<std::string>;
using StringMap = SharedMap<std::string, std::string>;
