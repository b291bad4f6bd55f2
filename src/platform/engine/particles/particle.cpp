/*
 * Draws a particle's random starting values and carries them forward in time. `Init` turns each
 * pair of start and end values into a rate per second, which `Advance` applies until the life is
 * used up. The emitter type decides whether a particle circles the emitter or flies under
 * acceleration.
 */
#include "platform/engine/particles/particle.h"

namespace Engine {
namespace {

/// Changes per second would overflow for a life that is much shorter.
constexpr float kShortestLife = 1e-6f;
constexpr float kSmallestSize = 0.1f;

Vector2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vector4 ColorAround(const Color& middle, const Color& variance, Random& random) {
  return {random.Around(middle.r, variance.r), random.Around(middle.g, variance.g), random.Around(middle.b, variance.b),
          random.Around(middle.a, variance.a)};
}

}  // namespace

void Particle::Init(const Particle2DConfig& config, Vector2 birthPoint, Random& random) {
  const float life = random.Around(config.lifespan, config.lifespanVariance);
  currentTime = 0;
  // Too short, negative and non-number lives all become 0. Such a particle is dead at birth, and
  // returning early avoids dividing by that life; its other values stay unset.
  totalTime = life >= kShortestLife ? life : 0;
  if (!IsLive()) return;

  start = birthPoint;
  // Scattered around `start`, which itself stays at the birth point as the centre for the radial
  // and tangential acceleration.
  position = {random.Around(start.x, config.emitterXVariance), random.Around(start.y, config.emitterYVariance)};
  velocity = Heading(random.Around(config.emitAngle, config.emitAngleVariance));
  velocity *= random.Around(config.speed, config.speedVariance);
  radialAcceleration = random.Around(config.radialAcceleration, config.radialAccelerationVariance);
  tangentialAcceleration = random.Around(config.tangentialAcceleration, config.tangentialAccelerationVariance);

  emitRadius = random.Around(config.maxRadius, config.maxRadiusVariance);
  // The radius runs from the maximum to the minimum: from 100 to 20 over a life of 2 seconds is
  // -40 per second.
  emitRadiusDelta = (random.Around(config.minRadius, config.minRadiusVariance) - emitRadius) / life;
  emitRotation = random.Around(config.emitAngle, config.emitAngleVariance);
  emitRotationDelta = random.Around(config.rotatePerSecond, config.rotatePerSecondVariance);

  size = std::max(kSmallestSize, random.Around(config.startSize, config.startSizeVariance));
  sizeDelta = (std::max(kSmallestSize, random.Around(config.endSize, config.endSizeVariance)) - size) / life;
  color = ColorAround(config.startColor, config.startColorVariance, random);
  colorDelta = (ColorAround(config.endColor, config.endColorVariance, random) - color) / life;
  rotation = random.Around(config.startRotation, config.startRotationVariance);
  rotationDelta =
      config.enableEndRotation ? (random.Around(config.endRotation, config.endRotationVariance) - rotation) / life : 0;
}

void Particle::Advance(const Particle2DConfig& config, Vector2 emitterPoint, float seconds) {
  // Limits the last step to what is left of the life. At 0.9 of 1 second, a step of 0.25 counts as
  // 0.1, so values do not overshoot their ends.
  const float step = std::min(seconds, totalTime - currentTime);
  // Taking the minimum lands exactly on `totalTime`, where adding the rounded step might fall
  // short and leave the particle live.
  currentTime = std::min(currentTime + seconds, totalTime);

  if (config.emitterType == EmitterType::RADIAL) {
    emitRotation += emitRotationDelta * step;
    emitRadius += emitRadiusDelta * step;
    // Computed afresh from the emitter each time, so these particles follow it and their birth
    // position has no effect.
    position = emitterPoint - Heading(emitRotation) * emitRadius;
  } else {
    // The lower bound avoids dividing by zero. A particle exactly at `start` has no outward
    // direction and feels gravity alone.
    const Vector2 outward = (position - start) / std::max(glm::distance(position, start), 0.01f);
    velocity += (Vector2(config.gravityX, config.gravityY) + outward * radialAcceleration +
                 Vector2(-outward.y, outward.x) * tangentialAcceleration) *
                step;
    position += velocity * step;
  }
  size += sizeDelta * step;
  rotation += rotationDelta * step;
  color += colorDelta * step;
}

}  // namespace Engine
