#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace Engine {

/// A shader's text, taken apart. Each piece of GLSL keeps its line numbers, for the compiler's messages.
struct ShaderSource {
  enum class PropertyType { Float, Vec4, Texture };
  enum class Blend { Alpha, Premultiplied, Additive, Multiply, Replace };

  struct Property {
    PropertyType type;
    std::string name;
    Vector4 fallback{0};
  };

  struct Pass {
    Blend blend;
    std::string fragment;
    /// Empty when the pass leaves the vertices where they are.
    std::string vertex;
  };

  /// A failure names the line at fault.
  static ShaderSource Parse(std::string_view text);

  /// Null when there is none of that name.
  const Property* FindProperty(std::string_view propertyName) const;

  std::string name;
  std::vector<Property> properties = {{PropertyType::Texture, "_MainTex"}, {PropertyType::Vec4, "_Color", Vector4(1)}};
  /// What stands before the first pass, and serves the fragment stage of all.
  std::string shared;
  std::vector<Pass> passes;
};

}  // namespace Engine
