/*
 * Joins a shader to property values that come from code or JSON, and keeps one shared material for
 * each stock shader asked for. A numeric read takes the value set in the `PropertyBlock`, then the
 * fallback declared in the shader's source, so properties left unset follow a change of shader.
 * Textures have no such fallback and read as null.
 */
#include "platform/engine/render/material.h"

#include <map>

#include "platform/base/failure.h"
#include "platform/engine/render/shader_source.h"
#include "platform/engine/render/stock_shaders.h"
#include "platform/engine/scene/service.h"

namespace Engine {
namespace {

struct StockMaterials {
  // `std::less<>` allows a search by `string_view` without building a string.
  std::map<std::string, Ref<Material>, std::less<>> byShader;
};

template <class T>
Ref<T> Resolve(const AssetResolver& assets, const std::string& path) {
  return As<T>(assets(T::kType, path).Get());
}

}  // namespace

Material::Material(Ref<Shader> shader) {
  SetShader(std::move(shader));
  // Reads the member because the argument has been moved from.
  SetName(m_shader->Name());
}

Material::Material(std::string name, const Json& json, const AssetResolver& assets) {
  SetName(std::move(name));
  json.AllowOnly({"shader", "properties"});
  const std::string shader = json["shader"].TextOr(StockShader::kDefault);
  // Stock names take precedence over asset paths; an empty text marks a name that is not stock.
  m_shader = StockShaderText(shader).empty() ? Resolve<Shader>(assets, shader) : Shader::Find(shader);

  for (const auto& [property, value] : json["properties"].Members()) {
    // Names can be checked only against a shader that was found; without one they are accepted as
    // they are.
    if (m_shader && !HasProperty(property)) Fail("the shader \"{}\" has no property {}", shader, property);
    if (value.IsNumber()) {
      SetFloat(property, value.Float());
    } else if (value.IsArray()) {
      SetVector(property, value.ToVector4());
    } else if (value.Text().starts_with('#')) {
      // Strings come in two kinds: "#ff8000" would set a colour, while "rock.png" would be looked
      // up as a texture.
      SetColor(property, value.ToColor());
    } else {
      SetTexture(property, Resolve<Texture>(assets, value.Text()));
    }
  }
}

Material& Material::Stock(std::string_view shaderName) {
  auto& materials = Service<StockMaterials>().byShader;
  const auto found = materials.find(shaderName);
  // The material or its shader may have been destroyed since it was stored; a new one then takes
  // the same place in the map.
  if (found != materials.end() && IsAlive(found->second) && IsAlive(found->second->m_shader)) return *found->second;
  return *(materials[std::string(shaderName)] = New<Material>(Shader::Find(shaderName)));
}

void Material::SetShader(Ref<Shader> shader) {
  if (!IsAlive(shader)) Fail("a material needs a shader");
  m_shader = std::move(shader);
}

bool Material::HasProperty(std::string_view name) const { return m_shader && m_shader->Source().FindProperty(name); }

Vector4 Material::GetVector(std::string_view name) const {
  if (const Value* value = Find(name)) return value->numbers;
  return HasProperty(name) ? m_shader->Source().FindProperty(name)->fallback : Vector4(0);
}

Color Material::GetColor(std::string_view name) const {
  const Vector4 numbers = GetVector(name);
  return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
  const Value* value = Find(name);
  return value && IsAlive(value->texture) ? value->texture : nullptr;
}

Ref<Material> Material::Copy() const {
  auto copy = New<Material>(m_shader);
  copy->SetName(Name());
  // Assigns the values alone, so the copy stays an asset of its own.
  static_cast<PropertyBlock&>(*copy) = *this;
  return copy;
}

// Lets go of the textures and values; the shader reference stays.
void Material::OnDestroy() { static_cast<PropertyBlock&>(*this) = {}; }

}  // namespace Engine
