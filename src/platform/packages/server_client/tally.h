#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Wire {

/// Counts by key, in order of the keys. Most wire containers only ever count one key, which takes no memory of its
/// own.
template <class Key>
class Tally {
 public:
  void Add(Key key, int count) {
    if (!m_more) {
      if (m_one.second == 0 || m_one.first == key) {
        m_one = {key, m_one.second + count};
        return;
      }
      m_more = std::make_unique<std::vector<Entry>>(1, std::exchange(m_one, {}));
    }
    const auto at = Find(key);
    if (at != m_more->end() && at->first == key) {
      at->second += count;
    } else {
      m_more->insert(at, {key, count});
    }
  }

  /// The key has been counted at least `count` times.
  void Take(Key key, int count) {
    if (!m_more) {
      if ((m_one.second -= count) == 0) m_one = {};
      return;
    }
    const auto at = Find(key);
    if ((at->second -= count) == 0) m_more->erase(at);
  }

  /// The largest key counted, or `Key()` for none.
  Key Largest() const {
    if (!m_more) return m_one.first;
    return m_more->empty() ? Key() : m_more->back().first;
  }

  /// Calls `visit(key, count)` for each key counted.
  template <class Visit>
  void ForEach(const Visit& visit) const {
    if (!m_more) {
      if (m_one.second != 0) visit(m_one.first, m_one.second);
      return;
    }
    for (const auto& [key, count] : *m_more) visit(key, count);
  }

  std::size_t HeldBytes() const { return m_more ? sizeof(*m_more) + m_more->capacity() * sizeof(Entry) : 0; }

 private:
  using Entry = std::pair<Key, int>;

  typename std::vector<Entry>::iterator Find(const Key& key) {
    return std::ranges::lower_bound(*m_more, key, {}, &Entry::first);
  }

  /// The one key until there are two; from then on, empty, and all are in `m_more`, which stays, since a container
  /// that fills with values of two heights is likely to do so again.
  Entry m_one{};
  std::unique_ptr<std::vector<Entry>> m_more;
};

}  // namespace Wire
