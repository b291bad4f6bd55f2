#pragma once

#include "platform/engine/render/property_block.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// A shader and values for its properties, which `SetFloat`, `SetColor`, `SetVector` and `SetTexture` give.
class Material : public Asset, public PropertyBlock {
  OBJECT(Asset, "Engine.Material");

  /// A failure without a shader.
  explicit Material(Ref<Shader> shader);
  /// From {"shader": a stock name or an asset path, "properties": {name: number, array, "#colour" or texture path}}.
  Material(std::string name, const Json& json, const AssetResolver& assets);

  /// The application's shared material of a `StockShader`; copy it before changing it.
  static Material& Stock(std::string_view shaderName = StockShader::kDefault);

  const Ref<Shader>& GetShader() const { return m_shader; }
  void SetShader(Ref<Shader> shader);

  bool HasProperty(std::string_view name) const;
  /// What was set, else the shader's default, else zero.
  Vector4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  Ref<Texture> GetTexture(std::string_view name) const;

  Ref<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  /// "_Color", which tints every vertex.
  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }

  Ref<Material> Copy() const;
  Ref<Asset> Clone() const override { return Copy(); }
  std::size_t HeldBytes() const override { return ValueBytes(); }

 private:
  void Added(std::size_t bytes) override { Grew(bytes); }
  void OnDestroy() override;

  Ref<Shader> m_shader;
};

}  // namespace Engine
