#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/failure.h"
#include "platform/base/held_bytes.h"
#include "platform/base/ref.h"
#include "platform/base/type_names.h"

/// Elements whose end only gives back memory; see `Object::EndsQuietly`.
template <class T>
inline constexpr bool kPlainElement = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

/// A list that the host and the scripts both hold: what one changes, the other sees.
/// (A plain `std::vector` reaches a script as a copy.) Its class is named after its elements, as "Lib.List<string>".
template <class Element>
class SharedList : public Object {
  OBJECT(Object, kListName<Element>);

  SharedList() = default;
  explicit SharedList(std::vector<Element> elements) : items(std::move(elements)) {}

  std::size_t HeldBytes() const override { return HeldBytesOf(items); }
  bool EndsQuietly() const override { return kPlainElement<Element>; }

  /// Whoever adds to the items tells how much they hold now that they did not.
  std::vector<Element> items;
};

/// A map that the host and the scripts both hold. It keeps the order of insertion.
template <class Key, class Mapped>
class SharedMap : public Object {
  OBJECT(Object, (kMapName<Key, Mapped>));

  using Entry = std::pair<Key, Mapped>;

  /// About what an entry adds to the map: its place in order, and its key again in the index.
  static std::size_t EntryBytes(const Key& key, const Mapped& value) {
    return sizeof(Entry) + kIndexBytes + 2 * HeldBytesOf(key) + HeldBytesOf(value);
  }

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
      Mapped& present = m_entries[place->second].second;
      const std::size_t before = HeldBytesOf(present);
      present = std::move(value);
      if (const std::size_t after = HeldBytesOf(present); after > before) Grew(after - before);
    } else {
      Grew(EntryBytes(key, value));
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

  std::size_t HeldBytes() const override {
    std::size_t bytes = m_entries.capacity() * sizeof(Entry) + m_places.bucket_count() * sizeof(void*);
    for (const auto& [key, value] : m_entries) bytes += EntryBytes(key, value) - sizeof(Entry);
    return bytes;
  }
  bool EndsQuietly() const override { return kPlainElement<Key> && kPlainElement<Mapped>; }

 private:
  /// A node of the index.
  static constexpr std::size_t kIndexBytes = sizeof(std::pair<const Key, std::size_t>) + 2 * sizeof(void*);

  std::vector<Entry> m_entries;
  std::unordered_map<Key, std::size_t> m_places;
};

using StringList = SharedList<std::string>;
using StringMap = SharedMap<std::string, std::string>;
