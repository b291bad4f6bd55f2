#pragma once

#include "platform/engine/scene/component.h"

namespace Engine {

/// Marks its object's solid colliders as one body. Nothing is simulated, so no body moves by itself.
class Rigidbody : public Component {
  OBJECT(Component, "Engine.Rigidbody");

  static void Describe(Fields<Rigidbody>& fields);

  /// Whether the body is meant to be moved by scripts alone.
  bool isKinematic = false;
};

/// The same for flat colliders.
class Rigidbody2D : public Component {
  OBJECT(Component, "Engine.Rigidbody2D");

  static void Describe(Fields<Rigidbody2D>& fields);

  bool isKinematic = false;
};

}  // namespace Engine
