#pragma once

#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// Each makes an object at the origin of `parent` whose mesh renderer shows a solid around `center`. A cube's side
/// is 1.
SceneObject& CreateCube(std::string name, SceneObject& parent, Vector3 center);
SceneObject& CreateSphere(std::string name, SceneObject& parent, Vector3 center, float radius);

}  // namespace Engine
