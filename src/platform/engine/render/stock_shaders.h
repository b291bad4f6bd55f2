#pragma once

#include <string_view>

namespace Engine {

/// The text of the `StockShader` of that name; empty when there is none.
std::string_view StockShaderText(std::string_view name);

}  // namespace Engine
