#pragma once

#include "platform/engine/render/drawable.h"
#include "platform/engine/render/material.h"

namespace Engine {

/// A component that every camera which shows its object's layer draws. A derived class supplies `Draw`, and calls this
/// class's `OnEnable` and `OnDisable` from its own.
class Renderer : public Component, public Drawable {
  OBJECT(Component, "Engine.Renderer");

  static void Describe(Fields<Renderer>& fields);

  const std::string& SortingLayerName() const { return m_sortingLayerName; }
  /// A name that the game's settings lack sorts as "Default".
  void SetSortingLayerName(std::string name);

  /// A copy of the shared material that is this renderer's own, made at the first call.
  Ref<Material> OwnMaterial();

  std::optional<DrawOrder> OrderIn(const View& view) override;

  int sortingOrder = 0;
  /// The default material when absent.
  Ref<Material> sharedMaterial;
  /// Values that hold for this renderer only, over those of its material.
  PropertyBlock properties;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }

 private:
  std::string m_sortingLayerName = "Default";
  int m_sortingLayer = DrawOrder::LayerOf(m_sortingLayerName);
  Handle<Material> m_ownMaterial;
};

}  // namespace Engine
