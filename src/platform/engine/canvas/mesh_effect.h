#pragma once

#include "platform/engine/canvas/graphic.h"

namespace Engine {

/// Alters the mesh of the graphic on its object each time that is built. Enabled effects run in the order added.
class MeshEffect : public Component {
  OBJECT(Component, "Engine.UI.MeshEffect");

  virtual void ModifyMesh(VertexStream& mesh) = 0;

  /// Null when the object has none.
  Graphic* GetGraphic() const { return GetSceneObject().GetComponent<Graphic>(); }
  /// Has the mesh built again, after a setting has changed.
  void SetVerticesDirty() {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
  }

  void OnFieldsChanged() override { SetVerticesDirty(); }

 protected:
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace Engine
