#pragma once

#include <memory>

#include "platform/base/enum_names.h"
#include "platform/engine/canvas/graphic.h"
#include "platform/engine/render/drawable.h"

namespace Engine {

class CanvasBatch;

enum class RenderMode {
  ScreenOverlay,  ///< Fills the screen, over all that the cameras draw. Its world units are pixels.
  ScreenCamera,   ///< Fills its camera's view at the plane distance; an overlay while it has no camera.
  World,          ///< Stands in the scene like any other object.
};
ENUM_NAMES(RenderMode, "Engine.RenderMode", ScreenOverlay, ScreenCamera, World);

/// Draws the graphics on its object and below it, in the order of the tree.
///
/// A canvas inside another takes the mode, camera and scale of the outermost, the root. It is drawn in its place within
/// the outer one unless it overrides sorting; such a canvas and a root are the sorting canvases. Disabling a canvas
/// hides all below it.
class Canvas : public Component, private Drawable {
  OBJECT(Component, "Engine.Canvas");

  Canvas();
  ~Canvas() override;
  static void Describe(Fields<Canvas>& fields);

  /// The nearest canvas on the object or above it; null when there is none.
  static Canvas* Around(const SceneObject* object);
  /// Fits the canvases, works out the layouts and builds the meshes now, as is done before each picture.
  static void ForceUpdate();
  /// How many meshes the application's graphics have built.
  static unsigned MeshBuildCount();

  Canvas& RootCanvas();
  bool IsRootCanvas() { return &RootCanvas() == this; }
  /// This canvas, or the nearest above it, that is a root or overrides sorting.
  Canvas& SortingCanvas();

  /// These four are the root's.
  RenderMode GetRenderMode() { return RootCanvas().m_renderMode; }
  Camera* WorldCamera();
  /// Pixels per unit.
  float ScaleFactor();
  float ReferencePixelsPerUnit();
  void SetRenderMode(RenderMode mode);
  void SetWorldCamera(Camera* camera);

  /// The camera through which screen points reach this canvas: null for an overlay, and for a world canvas that has
  /// none of its own the main camera.
  Camera* EventCamera();

  bool OverridesSorting() const { return m_overridesSorting; }
  void SetOverridesSorting(bool overrides);
  /// These three are the sorting canvas's.
  int SortingOrder() { return SortingCanvas().m_sortingOrder; }
  int SortingLayer() { return SortingCanvas().m_sortingLayer; }
  std::string SortingLayerName();
  using Drawable::ShownPlace;
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  /// A name that the game's settings lack stands for "Default".
  void SetSortingLayerName(const std::string& name);

  /// The visible graphics whose nearest canvas this is, from the back to the front.
  std::vector<Graphic*> Graphics();

  void OnFieldsChanged() override { Fit(); }

  float planeDistance = 100;

 private:
  friend class Canvases;

  void OnAttach() override { LayoutRect::Of(*this); }
  void OnEnable() override;
  void OnDisable() override;

  std::optional<DrawOrder> OrderIn(const View& view) override;
  void Draw(Painter& painter, const View& view) override;

  Canvas* Outer() const { return Around(GetSceneObject().Parent()); }
  /// Whether this canvas and all around it are enabled.
  bool IsShown() const;
  bool IsOverlay();

  /// Gives a root that fills the screen its size and place.
  void Fit();
  /// In pixels.
  Vector2 ViewSize();

  RenderMode m_renderMode = RenderMode::ScreenOverlay;
  Handle<Camera> m_camera;
  bool m_overridesSorting = false;
  int m_sortingLayer;
  int m_sortingOrder = 0;
  /// The scale factor that the meshes below were built for.
  float m_fittedScale = 1;
  /// Empty unless this is a sorting canvas.
  std::unique_ptr<CanvasBatch> m_batch;
};

}  // namespace Engine
