#pragma once

#include <cstdint>
#include <vector>

#include "presentation/tiled_map/xml_element.h"

namespace Tamrel {

/// The most cells that the layers of one map may have together.
inline constexpr std::size_t kMaxCells = 1 << 25;

/// Decodes a "data" element into `width` × `height` cells, row by row. More data than that is a failure.
std::vector<std::uint32_t> ReadCells(XmlElement data, std::size_t width, std::size_t height);

}  // namespace Tamrel
