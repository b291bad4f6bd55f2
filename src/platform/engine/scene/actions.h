#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/base/geometry.h"
#include "platform/engine/scene/scene_object.h"

/// The engine's general callback kinds. One over another class is declared beside its user and named in the same way.
namespace Engine::Events {

using Action = Callback<void(), "Engine.Events.Action">;
using BoolAction = Callback<void(bool), "Engine.Events.Action_bool">;
using FloatAction = Callback<void(float), "Engine.Events.Action_float">;
using StringAction = Callback<void(std::string), "Engine.Events.Action_string">;
using Vector2Action = Callback<void(Vector2), "Engine.Events.Action_Vector2">;
using SceneObjectAction = Callback<void(Ref<SceneObject>), "Engine.Events.Action_SceneObject">;
using SceneObjectIntAction = Callback<void(Ref<SceneObject>, int), "Engine.Events.Action_SceneObject_int">;

}  // namespace Engine::Events
