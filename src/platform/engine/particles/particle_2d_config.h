#pragma once

#include "platform/engine/animation/keyframes.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/component.h"

namespace Engine {

enum class EmitterType {
  GRAVITY,  ///< Particles are thrown, and then pulled.
  RADIAL,   ///< Particles circle the emitter while their distance from it changes.
};
ENUM_NAMES(EmitterType, "Engine.EmitterType", GRAVITY, RADIAL);

/// What an emitter emits. Angles are in radians, times in seconds, and lengths in the units of the emitter's object.
/// Each particle draws its own value of a setting, up to that setting's variance to either side.
class Particle2DConfig : public Object {
  OBJECT(Object, "Engine.Particle2DConfig");

  static void Describe(Fields<Particle2DConfig>& fields);

  /// The sprite's texture, else `texture`; null when neither is alive.
  Texture* MainTexture() const;

  Ref<Sprite> sprite;
  Ref<Texture> texture;
  EmitterType emitterType = EmitterType::GRAVITY;
  int maxParticles = 500;
  float emitterXVariance = 0, emitterYVariance = 0;

  /// For how long it emits unless it loops.
  float defaultDuration = 1;
  bool isLooop = true;
  float lifespan = 2, lifespanVariance = 1.9f;

  /// A particle's width.
  float startSize = 70, startSizeVariance = 49.53f;
  float endSize = 10, endSizeVariance = 5;
  float emitAngle = -4.7123f, emitAngleVariance = -0.0349f;
  float startRotation = 0, startRotationVariance = 0;
  bool enableEndRotation = true;
  float endRotation = 0, endRotationVariance = 0;

  /// Of a gravity emitter.
  float speed = 100, speedVariance = 30;
  float gravityX = 0, gravityY = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  /// Of a radial emitter, whose particles go from the first radius to the second.
  float maxRadius = 100, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;

  Color startColor{1, 0.3593508f, 0, 0.61960787f}, startColorVariance{0, 0, 0, 0};
  Color endColor{1, 0.3593508f, 0, 1}, endColorVariance{0, 0, 0, 0};
  /// Whether `lifeColors`, which runs over 0 to 1, multiplies a particle's colour in the course of its life.
  bool enableLifeColor = false;
  ColorGradient lifeColors;
};

}  // namespace Engine
