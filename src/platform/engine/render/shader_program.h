#pragma once

#include "platform/engine/render/gpu_object.h"
#include "platform/engine/render/shader_source.h"

namespace Engine {

struct DrawCall;
class Material;

/// One pass of a shader, compiled. What only masks need is compiled in on demand, so that the rest does not pay for it.
class ShaderProgram {
 public:
  /// A failure with the compiler's message. `source` outlives the program.
  ShaderProgram(const ShaderSource& source, int pass, bool dropsClearPixels);

  /// Sets up the blending, the program and its uniforms for the call.
  void Use(const DrawCall& call, const Material& material, const Matrix& toClip) const;

 private:
  const ShaderSource& m_source;
  ShaderSource::Blend m_blend;
  GpuObject m_program{GpuObject::Kind::Program};
  /// The locations of the uniforms; those of the properties in the source's order.
  std::vector<int> m_properties;
  int m_toClip = -1;
  int m_texelSize = -1;
  int m_time = -1;
};

}  // namespace Engine
