#pragma once

#include <optional>

#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// Where a copy goes. It keeps the original's local placement unless a world position or rotation is given.
struct Destination {
  SceneObject* parent = nullptr;
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
};

/// Copies an object with its stored fields and its children, from a template or from the scene. References inside the
/// copy point into the copy. Its components wake, in place, before this returns.
SceneObject& Instantiate(const SceneObject& original, const Destination& destination = {});

/// Copies the component's whole object, and gives the component's own copy.
Component& InstantiateComponent(const Component& original, const Destination& destination);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Destination& destination = {}) {
  return static_cast<T&>(InstantiateComponent(original, destination));
}

}  // namespace Engine
