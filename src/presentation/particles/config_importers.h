#pragma once

#include <string_view>

#include "platform/engine/particles/particle_2d_config.h"

// Emitter settings from the two XML forms that particle editors write. Names may be in any case; what a file leaves out
// keeps its default, and its picture is not imported. Malformed text is a failure that names the setting at fault.

namespace PexConfig {

/// The element "particleEmitterConfig". Its y points down, so the effect is mirrored into the engine's space.
Ref<Engine::Particle2DConfig> ParsePexConfig(std::string_view text);

}  // namespace PexConfig

namespace PlistConfig {

/// A property list.
Ref<Engine::Particle2DConfig> ParsePlistConfig(std::string_view text);

}  // namespace PlistConfig
