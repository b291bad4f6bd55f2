#pragma once

#include "platform/engine/render/material.h"

/// Writes a blur strength, which an animation can drive, to the material of the image on the same object.
class UIMaterialBlur : public Engine::Component {
  OBJECT(Engine::Component, "UIMaterialBlur");

  static void Describe(Engine::Fields<UIMaterialBlur>& fields);

  /// Kept from 0 to 1.
  float blurFactor = 0;

 private:
  void Start() override;
  void Update() override;

  Ref<Engine::Material> m_material;
};
