#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/failure.h"
#include "platform/base/held_bytes.h"
#include "platform/base/place_index.h"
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

/// A map that the host and the scripts both hold. It keeps the order of insertion, and finds, adds and removes a key
/// in the same time however many it holds.
template <class Key, class Mapped>
class SharedMap : public Object {
  OBJECT(Object, (kMapName<Key, Mapped>));

  using Entry = std::pair<Key, Mapped>;
  using EntryList = std::list<Entry>;

  /// About what an entry adds to the map: its node in order, and its place in the index.
  static std::size_t EntryBytes(const Key& key, const Mapped& value) {
    return kNodeBytes + kIndexBytes + HeldBytesOf(key) + HeldBytesOf(value);
  }

  /// In the order of insertion.
  const EntryList& Entries() const { return m_entries; }
  std::size_t Count() const { return m_entries.size(); }

  /// Null when the key is absent.
  const Mapped* Find(const Key& key) const {
    const Place* place = m_places.Find(key);
    return place ? &(*place)->second : nullptr;
  }

  /// A failure when the key is present.
  void Add(Key key, Mapped value) {
    if (Find(key)) Fail("the map already has the key \"{}\"", key);
    Set(std::move(key), std::move(value));
  }

  /// A key that is present keeps its place.
  void Set(Key key, Mapped value) {
    if (const Place* place = m_places.Find(key)) {
      Mapped& present = (*place)->second;
      const std::size_t before = HeldBytesOf(present);
      present = std::move(value);
      if (const std::size_t after = HeldBytesOf(present); after > before) Grew(after - before);
      return;
    }
    const std::size_t bytes = EntryBytes(key, value);
    m_entries.emplace_back(std::move(key), std::move(value));
    m_places.Add(std::prev(m_entries.end()));
    Grew(bytes);
  }

  bool Remove(const Key& key) {
    const std::optional<Place> removed = m_places.Remove(key);
    if (removed) m_entries.erase(*removed);
    return removed.has_value();
  }

  void Clear() {
    m_entries.clear();
    m_places.Clear();
  }

  std::size_t HeldBytes() const override {
    std::size_t bytes = m_places.HeldBytes();
    for (const auto& [key, value] : m_entries) bytes += kNodeBytes + HeldBytesOf(key) + HeldBytesOf(value);
    return bytes;
  }
  bool EndsQuietly() const override { return kPlainElement<Key> && kPlainElement<Mapped>; }

 private:
  using Place = typename EntryList::iterator;
  struct KeyOf {
    const Key& operator()(Place place) const { return place->first; }
  };
  using Index = PlaceIndex<Place, KeyOf>;
  /// A node of the list, with the allocator's word.
  static constexpr std::size_t kNodeBytes = sizeof(Entry) + 3 * sizeof(void*);
  static constexpr std::size_t kIndexBytes = Index::kKeyBytes;

  EntryList m_entries;
  Index m_places;
};

using StringList = SharedList<std::string>;
using StringMap = SharedMap<std::string, std::string>;
