#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/numbers.h"
#include "platform/bridge/array.h"

namespace VorelUI {

/// A growable array whose storage and count are open to its user. Both may be set to anything: a position outside the
/// storage is a failure. Where there is no element to give, the result is a default one.
template <class T, KindName Name = "VorelUI.SmallList">
class SmallList : public Object {
  OBJECT(Object, Name.text);

  /// The bound of these two is the storage's length, not `Count`.
  T Get(int index) const {
    const std::size_t place = CheckIndex(index, Length());
    return data->items[place];
  }
  void Set(int index, T item) {
    const std::size_t place = CheckIndex(index, Length());
    data->items[place] = item;
  }

  std::span<const T> Items() const { return {data ? data->items.data() : nullptr, CheckIndex(Count, Length() + 1)}; }
  T First() const { return Count == 0 ? T() : Items().front(); }
  T Last() const { return Count == 0 ? T() : Items().back(); }
  bool Contains(T item) const { return IndexOf(item) < Count; }

  /// Keeps the storage and what is in it.
  void Clear() { Count = 0; }

  void Add(T item) { Insert(item, Count); }
  void AddStart(T item) { Insert(item, 0); }
  void Insert(T item, int index) {
    const GrowthWatch growth(*this);
    const std::size_t count = Items().size(), place = CheckIndex(index, count + 1);
    if (count == Length()) Grow();
    std::shift_right(data->items.begin() + place, data->items.begin() + count + 1, 1);
    data->items[place] = item;
    ++Count;
  }

  T RemoveStart() { return RemoveAt(0); }
  T RemoveEnd() { return Items().empty() ? T() : RemoveAt(Count - 1); }
  T Remove(T item) { return Contains(item) ? RemoveAt(IndexOf(item)) : T(); }
  T RemoveAt(int index) {
    if (Count == 0) return T();
    const std::size_t place = CheckIndex(index, Items().size());
    const auto items = data->items.begin();
    std::rotate(items + place, items + place + 1, items + Count);
    return std::exchange(data->items[--Count], T());
  }

  /// Its storage, unless a script holds that too.
  std::size_t HeldBytes() const override { return data ? sizeof(*data) + UnseenBytes(data.Get()) : 0; }

  /// Null until the first insertion. Growing replaces it.
  Ref<Bridge::Array<T>> data;
  int Count = 0;

 private:
  static constexpr std::size_t kFirstLength = 64;

  std::size_t Length() const { return data ? data->items.size() : 0; }
  int IndexOf(T item) const {
    const auto items = Items();
    return static_cast<int>(std::ranges::find(items, item) - items.begin());
  }
  void Grow() {
    std::vector<T> longer(std::max(2 * Length(), kFirstLength));
    std::ranges::copy(Items(), longer.begin());
    data = New<Bridge::Array<T>>(std::move(longer));
  }
};

}  // namespace VorelUI
