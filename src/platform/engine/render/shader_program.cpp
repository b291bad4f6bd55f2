/*
 * Builds a GL program from one pass of a shader and feeds it the values of a draw. The pass
 * supplies `Shade` and perhaps `Move`; the text here wraps them with inputs, uniforms and a `main`
 * for each stage. The constructor compiles, links and notes the uniform locations. `Use` then sets
 * blending, program, uniforms and textures, and the painter issues the draw itself.
 */
#include "platform/engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include "platform/base/failure.h"
#include "platform/base/text.h"
#include "platform/engine/render/painter.h"
#include "platform/engine/scene/time.h"

namespace Engine {
namespace {

using Blend = ShaderSource::Blend;
using PropertyType = ShaderSource::PropertyType;

constexpr std::string_view kVertexHead = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv1;
uniform mat4 u_toClip;
out vec4 v_color;
out vec2 v_uv, v_uv1, v_position;
)";

// Stands in when a pass has no vertex piece; a piece of its own must define `Move` itself.
constexpr std::string_view kVertexStill = "vec3 Move(vec3 position) { return position; }\n";

constexpr std::string_view kVertexMain = R"(
void main() {
  vec3 position = Move(a_position);
  v_color = a_color * _Color;
  v_uv = a_uv;
  v_uv1 = a_uv1;
  v_position = position.xy;
  gl_Position = u_toClip * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentHead = R"(
in vec4 v_color;
in vec2 v_uv, v_uv1, v_position;
out vec4 o_color;
)";

// Discarded pixels leave the stencil alone, which lets a mask follow its picture. An alpha of
// 1/255, about 0.0039, is dropped, while 2/255, about 0.0078, stays.
constexpr std::string_view kFragmentMain = R"(
void main() {
  vec4 color = Shade();
#if DROPS_CLEAR_PIXELS
  if (color.a < 0.004) discard;
#endif
  o_color = color;
})";

std::string Declarations(const ShaderSource& source) {
  std::string text = "#version 300 es\nprecision highp float;\nuniform vec2 u_texelSize;\nuniform float u_time;\n";
  for (const auto& property : source.properties) {
    // Indexed by `PropertyType`, so the order has to follow that enumeration.
    constexpr std::string_view kTypes[] = {"float", "vec4", "sampler2D"};
    text += fmt::format("uniform {} {};\n", kTypes[static_cast<int>(property.type)], property.name);
  }
  return text;
}

/// What the compiler or the linker has to say, unless the step went well.
template <class GetStatus, class GetLog>
void Check(GLuint name, GLenum step, GetStatus getStatus, GetLog getLog) {
  GLint succeeded = GL_FALSE;
  getStatus(name, step, &succeeded);
  if (succeeded) return;
  char message[1000] = {};
  getLog(name, sizeof message, nullptr, message);
  Fail("{}", Trim(message));
}

void AttachStage(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lasts for as long as it is attached.
  glDeleteShader(shader);
  // The shader is attached and marked for deletion by now, so a failure here leaves nothing of its
  // own to release.
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

// The alpha of the target grows with what covers it, so a render texture comes out premultiplied.
void ApplyBlend(Blend blend) {
  if (blend == Blend::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  const GLenum source = blend == Blend::Premultiplied ? GL_ONE : blend == Blend::Multiply ? GL_DST_COLOR : GL_SRC_ALPHA;
  if (blend == Blend::Additive) {
    // The target's alpha stays as it is, since added light covers nothing.
    glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // With plain alpha blending, red at alpha 0.5 over transparent black gives red 0.5 and alpha
    // 0.5, which is premultiplied.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, int pass, bool dropsClearPixels)
    : m_source(source), m_blend(source.passes[pass].blend) {
  const GLuint program = m_program.Name();
  const ShaderSource::Pass& own = source.passes[pass];
  const std::string declarations = Declarations(source);
  const std::string switches = fmt::format("#define DROPS_CLEAR_PIXELS {:d}\n", dropsClearPixels);
  AttachStage(program, GL_VERTEX_SHADER,
              {declarations, kVertexHead, own.vertex.empty() ? kVertexStill : own.vertex, kVertexMain});
  // `declarations` leads because `#version` must open the text, and the switch has to come before
  // the `#if` in `kFragmentMain`.
  AttachStage(program, GL_FRAGMENT_SHADER,
              {declarations, switches, kFragmentHead, source.shared, own.fragment, kFragmentMain});
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

  // A property that the GLSL does not use gets -1, which the `glUniform` calls ignore. It still
  // takes its place in the list, as `Use` pairs locations and properties by index.
  for (const auto& property : source.properties)
    m_properties.push_back(glGetUniformLocation(program, property.name.c_str()));
  m_toClip = glGetUniformLocation(program, "u_toClip");
  m_texelSize = glGetUniformLocation(program, "u_texelSize");
  m_time = glGetUniformLocation(program, "u_time");
}

void ShaderProgram::Use(const DrawCall& call, const Material& material, const Matrix& toClip) const {
  ApplyBlend(m_blend);
  glUseProgram(m_program.Name());
  glUniformMatrix4fv(m_toClip, 1, GL_FALSE, &toClip[0][0]);
  if (m_time >= 0) glUniform1f(m_time, static_cast<float>(Time::Get().time));

  int unit = 0;
  for (std::size_t i = 0; i < m_properties.size(); ++i) {
    const ShaderSource::Property& property = m_source.properties[i];
    // The call's values win over the material's, and the property's default comes last. An entry
    // found in the call hides the material's even when its texture is gone; white is used then.
    const PropertyBlock::Value* value = call.properties ? call.properties->Find(property.name) : nullptr;
    if (!value) value = material.Find(property.name);
    const Vector4& numbers = value ? value->numbers : property.fallback;
    if (property.type == PropertyType::Float) {
      glUniform1f(m_properties[i], numbers.x);
    } else if (property.type == PropertyType::Vec4) {
      glUniform4fv(m_properties[i], 1, &numbers.x);
    } else {
      // The first texture property takes unit 0 and the call's texture, so "_MainTex" has to stand
      // before the other textures.
      const bool isMain = unit == 0;
      Texture* texture = isMain ? call.texture : nullptr;
      if (!texture) texture = value && IsAlive(value->texture) ? value->texture.Get() : &Texture::White();
      glActiveTexture(GL_TEXTURE0 + unit);
      texture->Bind();
      glUniform1i(m_properties[i], unit++);
      // A texture of 256 by 128 gives 1/256 and 1/128.
      if (isMain) glUniform2f(m_texelSize, 1 / texture->Size().x, 1 / texture->Size().y);
    }
  }
}

}  // namespace Engine
