#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/texture.h"

namespace Engine {

/// Values for a shader's properties, by name. One that the shader lacks is kept and has no effect.
/// Every shader has the texture "_MainTex" and the colour "_Color".
class PropertyBlock {
 public:
  struct Value {
    std::string name;
    Vector4 numbers{0};
    Ref<Texture> texture;
  };

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  void SetVector(std::string_view name, Vector4 value) { Entry(name).numbers = value; }
  void SetTexture(std::string_view name, Ref<Texture> value) { Entry(name).texture = std::move(value); }

  /// Null when it has not been set.
  const Value* Find(std::string_view name) const;
  bool IsEmpty() const { return m_values.empty(); }
  /// What the values take beyond the block itself.
  std::size_t ValueBytes() const;

 protected:
  /// A value of a new name has been added, together with any room made for it.
  virtual void Added(std::size_t /*bytes*/) {}

 private:
  Value& Entry(std::string_view name);

  std::vector<Value> m_values;
};

}  // namespace Engine
