#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// About how many bytes a value keeps outside itself, for `Object::HeldBytes`. Objects that it refers to weigh for
// themselves, and so count nothing here.

template <class T>
std::size_t HeldBytesOf(const T&) {
  return 0;
}

/// A short text lies inside the string itself, which its holder counts already.
inline std::size_t HeldBytesOf(const std::string& text) {
  static const std::size_t inside = std::string().capacity();
  return text.capacity() > inside ? text.capacity() + 1 : 0;
}

template <class T>
std::size_t HeldBytesOf(const std::optional<T>& value) {
  return value ? HeldBytesOf(*value) : 0;
}

template <class A, class B>
std::size_t HeldBytesOf(const std::pair<A, B>& pair) {
  return HeldBytesOf(pair.first) + HeldBytesOf(pair.second);
}

template <class T>
std::size_t HeldBytesOf(const std::vector<T>& values) {
  if constexpr (std::same_as<T, bool>) {
    return values.capacity() / 8;
  } else {
    std::size_t bytes = values.capacity() * sizeof(T);
    if constexpr (!std::is_scalar_v<T>) {
      for (const T& value : values) bytes += HeldBytesOf(value);
    }
    return bytes;
  }
}

/// Appends a value, and gives what the list holds now that it did not, room made for it included: what an object tells
/// the collector of with `Grew`, without weighing all of the list again.
template <class T>
std::size_t AppendWeighed(std::vector<T>& values, T value) {
  const std::size_t room = values.capacity();
  values.push_back(std::move(value));
  return (values.capacity() - room) * sizeof(T) + HeldBytesOf(values.back());
}
