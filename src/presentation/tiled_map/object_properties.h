#pragma once

#include "presentation/tiled_map/map.h"

// What the custom properties of a map's objects can ask for; docs/tiled_maps.md lists them. They reach only stored
// components and stored messages, and templates only among the built-in resources.
namespace Tamrel {

/// Sets the layer, the tag and the renderer of `target`, adds components to it and sends it messages. Null is ignored.
void ApplyCustomProperties(const Map& map, Engine::SceneObject* target, const MapObject& object);

/// Places a copy of each template that the object names at its centre, or on request where `collider` is.
void AddPrefabs(const Map& map, const MapObject& object, Engine::SceneObject* collider, bool is2D, bool addTileName);

/// Where what is made of an object belongs: under its layer's scene object, or else under the map's.
Engine::SceneObject& ParentFor(const Map& map, const MapObject& object);

}  // namespace Tamrel
