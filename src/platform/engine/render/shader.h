#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene/engine_object.h"

namespace Engine {

struct ShaderSource;
class ShaderProgram;

/// The names of the shaders that the engine itself carries.
namespace StockShader {
/// The texture times the vertex colour, blended by its alpha: sprites, images and plain text.
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kGrey = "Grey";
inline constexpr std::string_view kAdditive = "Additive";
inline constexpr std::string_view kMultiply = "Multiply";
/// For textures whose colour is multiplied by their alpha already, as what a camera drew over transparency.
inline constexpr std::string_view kPremultiplied = "Premultiplied";
/// Replaces what is there.
inline constexpr std::string_view kCopy = "Copy";
}  // namespace StockShader

/// GLSL with named properties and passes; docs/rendering.md has the whole format.
///
///     @name Effects/Fade
///     @property float _Amount 0.5
///     @pass alpha
///     vec4 Shade() { return texture(_MainTex, v_uv) * v_color * vec4(1, 1, 1, _Amount); }
class Shader : public Asset {
  OBJECT(Asset, "Engine.Shader");

  /// A failure names the line at fault. The GLSL is compiled at its first use, or by `Compile`.
  explicit Shader(std::string_view text);
  ~Shader() override;

  /// The stock shader or the youngest living one of that "@name"; null when there is none.
  static Ref<Shader> Find(std::string_view name);

  int PassCount() const;
  /// A failure with the compiler's message when a pass is faulty. Opens the display if need be.
  void Compile();
  /// Whether every pass compiles. A fault is logged once, and what uses the pass is not drawn.
  bool IsSupported();

  // For materials and the painter.

  const ShaderSource& Source() const { return *m_source; }
  /// Null when the pass is faulty.
  ShaderProgram* Program(int pass, bool dropsClearPixels);

 private:
  struct Variant;

  Variant& Compiled(int pass, bool dropsClearPixels);
  void OnDestroy() override;

  std::unique_ptr<const ShaderSource> m_source;
  std::vector<Variant> m_variants;
  bool m_reported = false;
};

}  // namespace Engine
