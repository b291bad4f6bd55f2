#pragma once

#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace Engine {

class Camera;

/// Lets pointers reach the graphics of the canvas on its object, and of the canvases within that have no raycaster.
class GraphicRaycaster : public Component {
  OBJECT(Component, "Engine.UI.GraphicRaycaster");
};

/// The pointers are good for the rest of the frame. The camera is null on an overlay.
struct RaycastHit {
  SceneObject* object = nullptr;
  Camera* camera = nullptr;
};

/// Every interface object under the point, in the reverse of the order in which they are drawn.
std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);

/// Whether the camera draws the object's layer at that point of the screen.
bool ShowsAt(const Camera& camera, const SceneObject& object, Vector2 screenPoint);

}  // namespace Engine
