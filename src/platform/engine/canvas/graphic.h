#pragma once

#include "platform/engine/canvas/layout_rect.h"
#include "platform/engine/canvas/vertex_stream.h"

namespace Engine {

class Camera;
class Canvas;

/// A component that can refuse a pointer for the graphics on its object and below it: a mask, a shaped hit area.
class RaycastFilter {
 public:
  /// `camera` is the canvas's event camera, null for an overlay.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;

 protected:
  ~RaycastFilter() = default;
};

/// Whatever a canvas draws. A derived class builds a mesh in `PopulateMesh` and calls `SetVerticesDirty` when that
/// would come out differently; moving, tinting, fading and clipping need no new mesh. One that has new geometry in
/// every frame, like particles or a skeleton, marks itself from its `LateUpdate`.
///
/// An override of a component callback that is overridden here calls this class's too.
class Graphic : public Component {
  OBJECT(Component, "Engine.UI.Graphic");

  static void Describe(Fields<Graphic>& fields);

  LayoutRect& GetLayoutRect() const { return static_cast<LayoutRect&>(GetTransform()); }
  /// The nearest canvas on this object or above it; null when there is none.
  Canvas* GetCanvas() const;

  /// `PopulateMesh` puts this into the vertices.
  Color GetColor() const { return m_color; }
  void SetColor(Color color);
  /// Multiplies the finished mesh. It is not stored: buttons and toggles show their state with it.
  Color Tint() const { return m_tint; }
  void SetTint(Color tint) { m_tint = tint; }

  /// Empty for the default.
  const Ref<Material>& GetMaterial() const { return m_material; }
  void SetMaterial(Ref<Material> material);
  /// These two are asked in every frame. Null stands for the stock interface material, and for the material's own
  /// texture or else plain white.
  virtual Material* MaterialForDrawing() const;
  virtual Texture* MainTexture() const { return nullptr; }

  void SetVerticesDirty() { m_verticesDirty = true; }
  /// The size that the graphic asks of a layout has changed.
  void SetLayoutDirty();
  void SetAllDirty();
  /// The mesh with its effects applied, in the object's own space; built now if it is dirty.
  const VertexStream& GetMesh();

  /// Whether a pointer there hits this graphic: it is a raycast target, the point lies in its rectangle, and no filter,
  /// mask or canvas group from here up to the sorting canvas objects.
  bool Raycast(Vector2 screenPoint, const Camera* camera) const;
  /// Its place among all that its sorting canvas draws, from the back; true after `Canvas::Graphics`.
  int Depth() const { return m_depth; }

  void OnFieldsChanged() override { SetAllDirty(); }

  bool raycastTarget = true;

 protected:
  /// Fills the empty `mesh`; unless overridden, with the rectangle in the graphic's colour. It may mark any graphic
  /// dirty, this one included, to have it built again before the picture is drawn.
  virtual void PopulateMesh(VertexStream& mesh);

  void OnAttach() override { LayoutRect::Of(*this); }
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetLayoutDirty(); }
  void OnParentChanged() override { SetVerticesDirty(); }
  void OnRectChanged() override { SetVerticesDirty(); }

 private:
  friend class CanvasBatch;

  Color m_color;
  Color m_tint;
  Ref<Material> m_material;
  VertexStream m_mesh;
  std::uint32_t m_meshVersion = 0;
  int m_depth = 0;
  bool m_verticesDirty = true;
};

}  // namespace Engine
