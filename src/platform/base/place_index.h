#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Finds where each key of a container stands, in the same time however many it holds. The places live in one flat
/// table of probes, which a look-up in a large container reaches with one miss of the cache, where a table of linked
/// nodes takes several.
///
/// `KeyOf` gives the key that stands at a place. The index holds each key once: the caller makes sure of that.
template <class Place, class KeyOf>
class PlaceIndex {
 public:
  explicit PlaceIndex(KeyOf keyOf = {}) : m_keyOf(std::move(keyOf)) {}

  /// Null when no place has that key.
  template <class Key>
  const Place* Find(const Key& key) const {
    const std::size_t at = SlotOf(key);
    return at == kNone ? nullptr : &m_slots[at].place;
  }

  /// The key at `place` is not in the index yet.
  void Add(Place place) {
    if (4 * (m_count + 1) > 3 * m_slots.size()) Grow();
    Put(TagOf(m_keyOf(place)), std::move(place));
    ++m_count;
  }

  /// The key at `place` stands there from now on, whether it stood elsewhere before or nowhere.
  void Set(Place place) {
    if (const std::size_t at = SlotOf(m_keyOf(place)); at != kNone) {
      m_slots[at].place = std::move(place);
    } else {
      Add(std::move(place));
    }
  }

  /// The place that the key had, or nothing.
  template <class Key>
  std::optional<Place> Remove(const Key& key) {
    std::size_t hole = SlotOf(key);
    if (hole == kNone) return std::nullopt;
    Place removed = std::move(m_slots[hole].place);
    // The probes after it move back, so that none is cut off from where it starts.
    for (std::size_t at = (hole + 1) & Mask(); m_slots[at].tag != 0; at = (at + 1) & Mask()) {
      const std::size_t home = Home(m_slots[at].tag);
      // Whether `home` lies cyclically in (hole, at]: then the probe is still reached and stays.
      if (hole < at ? hole < home && home <= at : hole < home || home <= at) continue;
      m_slots[hole] = std::move(m_slots[at]);
      hole = at;
    }
    m_slots[hole] = Slot();
    --m_count;
    return removed;
  }

  void Clear() {
    m_slots.clear();
    m_count = 0;
  }

  std::size_t HeldBytes() const { return m_slots.capacity() * sizeof(Slot); }

 private:
  struct Slot {
    Place place{};
    /// Part of the key's hash, never 0; 0 marks an empty slot.
    std::uint32_t tag = 0;
  };

 public:
  /// About what a key adds to the index, which is between three eighths and three quarters full.
  static constexpr std::size_t kKeyBytes = 2 * sizeof(Slot);

 private:
  static constexpr std::size_t kNone = -1;

  template <class Key>
  static std::uint32_t TagOf(const Key& key) {
    std::size_t hash;
    if constexpr (std::convertible_to<const Key&, std::string_view>) {
      hash = std::hash<std::string_view>()(key);
    } else {
      hash = std::hash<Key>()(key);
    }
    // Spread over the high bits, since some hashes are the number itself.
    return static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15u) >> 32) | 1;
  }

  std::size_t Mask() const { return m_slots.size() - 1; }
  /// Where the probes for a key begin.
  std::size_t Home(std::uint32_t tag) const { return (tag >> 1) & Mask(); }

  template <class Key>
  std::size_t SlotOf(const Key& key) const {
    if (m_slots.empty()) return kNone;
    const std::uint32_t tag = TagOf(key);
    for (std::size_t at = Home(tag);; at = (at + 1) & Mask()) {
      const Slot& slot = m_slots[at];
      if (slot.tag == 0) return kNone;
      if (slot.tag == tag && m_keyOf(slot.place) == key) return at;
    }
  }

  void Put(std::uint32_t tag, Place place) {
    std::size_t at = Home(tag);
    while (m_slots[at].tag != 0) at = (at + 1) & Mask();
    m_slots[at] = {std::move(place), tag};
  }

  void Grow() {
    std::vector<Slot> old(m_slots.empty() ? 16 : 2 * m_slots.size());
    old.swap(m_slots);
    for (Slot& slot : old) {
      if (slot.tag != 0) Put(slot.tag, std::move(slot.place));
    }
  }

  KeyOf m_keyOf;
  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
};
