#pragma once

#include "platform/base/random.h"
#include "platform/engine/particles/particle_2d_config.h"

namespace Engine {

/// One particle of a `Particle2D`. Each delta is a change per second.
struct Particle {
  /// Draws the particle's values anew. It may be dead at birth.
  void Init(const Particle2DConfig& config, Vector2 birthPoint, Random& random);
  /// Stops at the end of its life.
  void Advance(const Particle2DConfig& config, Vector2 emitterPoint, float seconds);

  bool IsLive() const { return currentTime < totalTime; }

  float currentTime, totalTime;
  Vector2 position, start, velocity;
  float radialAcceleration, tangentialAcceleration;
  float emitRadius, emitRadiusDelta;
  float emitRotation, emitRotationDelta;
  float size, sizeDelta;
  float rotation, rotationDelta;
  Vector4 color, colorDelta;
};

}  // namespace Engine
