/*
 * Keeps the stock shaders' texts in one table and finds them by name. Each has a single pass with
 * a fragment stage, written in the form that ShaderSource takes apart. They differ in blend mode
 * and in their use of the vertex colour, which the copying one leaves out.
 */
#include "platform/engine/render/stock_shaders.h"

#include "platform/engine/render/shader.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {StockShader::kDefault, R"(@name Default
@pass alpha
vec4 Shade() { return texture(_MainTex, v_uv) * v_color; })"},

    {StockShader::kGrey, R"(@name Grey
@pass alpha
vec4 Shade() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})"},

    {StockShader::kAdditive, R"(@name Additive
@pass additive
vec4 Shade() { return texture(_MainTex, v_uv) * v_color; })"},

    {StockShader::kMultiply, R"(@name Multiply
@pass multiply
vec4 Shade() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  return vec4(color.rgb * color.a, color.a);
})"},

    {StockShader::kPremultiplied, R"(@name Premultiplied
@pass premultiplied
vec4 Shade() { return texture(_MainTex, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a); })"},

    {StockShader::kCopy, R"(@name Copy
@pass replace
vec4 Shade() { return texture(_MainTex, v_uv); })"},
};

}  // namespace

// Compares the names one after another. The view that it gives points into constant text, so it
// stays valid for the whole run.
std::string_view StockShaderText(std::string_view name) {
  for (const auto& [stockName, text] : kTexts) {
    if (stockName == name) return text;
  }
  return {};
}

}  // namespace Engine
