#pragma once

#include <type_traits>
#include <vector>

#include "platform/base/collections.h"
#include "platform/base/type_names.h"

namespace Bridge {

/// Elements of a fixed number that scripts index from 0. A `std::vector` reaches them as a copy in one of these. Its
/// class is named after its elements, as "string[]".
template <class Element>
class Array : public Object {
  OBJECT(Object, kArrayName<Element>);

  explicit Array(std::vector<Element> elements) : items(std::move(elements)) {}

  std::size_t HeldBytes() const override { return HeldBytesOf(items); }
  bool EndsQuietly() const override { return kPlainElement<Element>; }

  std::vector<Element> items;
};

}  // namespace Bridge
