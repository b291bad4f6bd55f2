#pragma once

#include "platform/engine/scene/component.h"

// Components that give renderers their place among the canvases. Each acts once, and passes over inactive objects.

namespace Zarn {

/// In its first update, lifts its object's renderer by the order of the nearest canvas, and removes itself.
class AutoOrderInLayer : public Engine::Component {
  OBJECT(Component, "Zarn.AutoOrderInLayer");

 private:
  void Update() override;
};

}  // namespace Zarn

/// Gives the particle renderers on its object and below it an order when it starts.
class ParticleRenderSortingOrder : public Engine::Component {
  OBJECT(Component, "ParticleRenderSortingOrder");

  static void Describe(Engine::Fields<ParticleRenderSortingOrder>& fields);

  /// 0 leaves them as they are.
  int zOrder = 0;

 private:
  void Start() override;
};

/// Gives an order, when it starts, to all renderers on its object and below it, or to the object's canvas.
class UIDepth : public Engine::Component {
  OBJECT(Component, "UIDepth");

  static void Describe(Engine::Fields<UIDepth>& fields);

  int order = 0;
  /// Whether it is the canvas, which is added if need be and then overrides sorting.
  bool isUI = false;

 private:
  void Start() override;
};
