#pragma once

#include <type_traits>
#include <vector>

#include "platform/base/collections.h"

namespace Bridge {

/// Elements of a fixed number that scripts index from 0. A `std::vector` reaches them as a copy in one of these.
template <class Element>
class Array : public Object {
  OBJECT(Object, "Lib.Array");

  explicit Array(std::vector<Element> elements) : items(std::move(elements)) {}

  std::size_t HeldBytes() const override { return HeldBytesOf(items); }
  bool EndsQuietly() const override { return kPlainElement<Element>; }

  std::vector<Element> items;
};

}  // namespace Bridge
