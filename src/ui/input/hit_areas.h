#pragma once

#include "platform/engine/input/handlers.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/widgets/image.h"

/// An image that draws nothing, and takes pointers only within the polygon collider on its object.
class NonRectangularButtonImage : public Engine::Image {
  OBJECT(Image, "NonRectangularButtonImage");

  /// A failure that names the object when it has none.
  const Engine::PolygonCollider2D& Polygon() const {
    return GetSceneObject().RequireComponent<Engine::PolygonCollider2D>();
  }

  /// The collider's offset plays no part.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* camera) const override;

 private:
  void PopulateMesh(Engine::VertexStream&) override {}
};

namespace Zarn {

/// Lets pointers through the nearly transparent pixels of the image beside it.
class UIPolygonClick : public Engine::Component, public Engine::ClickHandler {
  OBJECT(Component, "Zarn.UIPolygonClick");

  void OnPointerClick(Engine::PointerEvent& event) override;

 private:
  void Start() override;
};

}  // namespace Zarn
