#pragma once

#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/material.h"

namespace ImageEffects {

/// Lets the bright parts of a camera's picture glow.
class Bloom : public Engine::ImageEffect {
  OBJECT(Engine::ImageEffect, "ImageEffectFrameWork.Bloom");

  static void Describe(Engine::Fields<Bloom>& fields);

  void RenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

  /// The brightness, from 0 to 1 as the screen shows it, at which the glow sets in.
  float threshold = 0.8f;
  /// How gradually it does, from 0 to 1.
  float softKnee = 0.5f;
  /// From 1 to 7; each step doubles how far the glow spreads.
  float radius = 2.5f;
  float intensity = 0.8f;
  /// Starts from half the picture's size and not from a quarter.
  bool highQuality = true;
  /// Damps single bright pixels, whose glow would flicker as they move.
  bool antiFlicker = true;

 private:
  Ref<Engine::Material> m_material;
};

}  // namespace ImageEffects
