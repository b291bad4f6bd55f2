#pragma once

#include "presentation/tiled_map/map.h"

namespace Engine {
class MeshCollider;
}

namespace Tamrel {

struct ColliderOptions {
  bool is2D = true;
  /// An object of the type "Trigger" is one whatever this says.
  bool isTrigger = false;
  /// A 3D collider reaches from `zDepth` to `width` further away; an inner one made of an outline, to that much nearer.
  float zDepth = 0;
  float width = 1;
  bool inner = false;
  bool createRigidbody = false;
  bool rigidbodyIsKinematic = true;
};

/// Gives `target` a collider that takes the object for a `kind`, with the object's corner at the target's origin, and
/// with the object's rotation and custom properties.
void AddCollider(const Map& map, Engine::SceneObject& target, const MapObject& object, ObjectType kind,
                 const ColliderOptions& options);
/// The same on a new scene object, where the map has the object.
Engine::SceneObject& GenerateCollider(const Map& map, const MapObject& object, ObjectType kind,
                                      const ColliderOptions& options);

/// Makes the collider and places the templates of each object of a layer, and gives the colliders.
std::vector<Engine::SceneObject*> GenerateCollidersFromLayer(const Map& map, const OptionalText& layerName,
                                                             const ColliderOptions& options);

/// Merges the collision shapes of the tiles that each layer's data names, set up or not, and makes a collider of each
/// outline. Gives the object that holds them all.
Engine::SceneObject& GenerateTileCollisions(const Map& map, const ColliderOptions& options);

/// A collider of walls along an outline. A closed one also gets a front and a back.
Engine::MeshCollider& AddWalls(Engine::SceneObject& target, std::span<const Vector2> outline, bool closed,
                               const ColliderOptions& options);

}  // namespace Tamrel
