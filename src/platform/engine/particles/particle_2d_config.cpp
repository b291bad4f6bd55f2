/*
 * Ties the emitter settings to the names they are stored under and picks the one texture that an
 * emitter's quads are drawn with. `Describe` pairs names with members, while their initial values
 * stay in the class. `MainTexture` chooses anew on each call and remembers nothing, so a draw
 * follows a sprite or texture that was swapped or unloaded in the meantime.
 */
#include "platform/engine/particles/particle_2d_config.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(Particle2DConfig);

// Every data member of the class has an entry here, so a setting that is added there needs one
// too. The string is a name of its own: renaming a member leaves it as it is. `isLooop` has three
// o's in both, and its string must keep them to match what is stored under it.
void Particle2DConfig::Describe(Fields<Particle2DConfig>& fields) {
  fields.Add("sprite", &Particle2DConfig::sprite)
      .Add("texture", &Particle2DConfig::texture)
      .Add("emitterType", &Particle2DConfig::emitterType)
      .Add("maxParticles", &Particle2DConfig::maxParticles)
      .Add("emitterXVariance", &Particle2DConfig::emitterXVariance)
      .Add("emitterYVariance", &Particle2DConfig::emitterYVariance)
      .Add("defaultDuration", &Particle2DConfig::defaultDuration)
      .Add("isLooop", &Particle2DConfig::isLooop)
      .Add("lifespan", &Particle2DConfig::lifespan)
      .Add("lifespanVariance", &Particle2DConfig::lifespanVariance)
      .Add("startSize", &Particle2DConfig::startSize)
      .Add("startSizeVariance", &Particle2DConfig::startSizeVariance)
      .Add("endSize", &Particle2DConfig::endSize)
      .Add("endSizeVariance", &Particle2DConfig::endSizeVariance)
      .Add("emitAngle", &Particle2DConfig::emitAngle)
      .Add("emitAngleVariance", &Particle2DConfig::emitAngleVariance)
      .Add("startRotation", &Particle2DConfig::startRotation)
      .Add("startRotationVariance", &Particle2DConfig::startRotationVariance)
      .Add("enableEndRotation", &Particle2DConfig::enableEndRotation)
      .Add("endRotation", &Particle2DConfig::endRotation)
      .Add("endRotationVariance", &Particle2DConfig::endRotationVariance)
      .Add("speed", &Particle2DConfig::speed)
      .Add("speedVariance", &Particle2DConfig::speedVariance)
      .Add("gravityX", &Particle2DConfig::gravityX)
      .Add("gravityY", &Particle2DConfig::gravityY)
      .Add("radialAcceleration", &Particle2DConfig::radialAcceleration)
      .Add("radialAccelerationVariance", &Particle2DConfig::radialAccelerationVariance)
      .Add("tangentialAcceleration", &Particle2DConfig::tangentialAcceleration)
      .Add("tangentialAccelerationVariance", &Particle2DConfig::tangentialAccelerationVariance)
      .Add("maxRadius", &Particle2DConfig::maxRadius)
      .Add("maxRadiusVariance", &Particle2DConfig::maxRadiusVariance)
      .Add("minRadius", &Particle2DConfig::minRadius)
      .Add("minRadiusVariance", &Particle2DConfig::minRadiusVariance)
      .Add("rotatePerSecond", &Particle2DConfig::rotatePerSecond)
      .Add("rotatePerSecondVariance", &Particle2DConfig::rotatePerSecondVariance)
      .Add("startColor", &Particle2DConfig::startColor)
      .Add("startColorVariance", &Particle2DConfig::startColorVariance)
      .Add("endColor", &Particle2DConfig::endColor)
      .Add("endColorVariance", &Particle2DConfig::endColorVariance)
      .Add("enableLifeColor", &Particle2DConfig::enableLifeColor)
      .Add("lifeColors", &Particle2DConfig::lifeColors);
}

// The sprite alone settles which of the two is looked at. A live sprite whose own texture is gone
// gives null, even while `texture` is alive.
Texture* Particle2DConfig::MainTexture() const {
  const Ref<Texture>& shown = IsAlive(sprite) ? sprite->GetTexture() : texture;
  // A texture that is gone comes back as plain null, so callers can test the pointer without
  // `IsAlive`.
  return IsAlive(shown) ? shown.Get() : nullptr;
}

}  // namespace Engine
