/*
 * Works out which canvas above decides a setting, and fits a root canvas to the screen or to its
 * camera's view. Mode, camera and scale are read from the root, while order, layer and batch come
 * from the sorting canvas, so a nested canvas may keep values of its own that have no effect.
 * Enabling registers the canvas with the `Canvases` service, whose update calls Fit() again and
 * has the meshes built. OrderIn() says whether and where a view shows it, and Draw() leaves the
 * work to the batch.
 */
#include "platform/engine/canvas/canvas.h"

#include "platform/engine/canvas/canvas_batch.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/canvas/canvases.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

const CanvasScaler* ScalerOf(const Canvas& canvas) {
  const auto* scaler = canvas.GetSceneObject().GetComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler : nullptr;
}

const std::string& NameOfSortingLayer(int layer) { return Application::Get().Settings().sortingLayers.at(layer); }

}  // namespace

STORED_TYPE(Canvas);

Canvas::Canvas() : m_sortingLayer(DrawOrder::LayerOf("Default")), m_batch(std::make_unique<CanvasBatch>(*this)) {}
// Defined here because the header only declares `CanvasBatch`, and the unique_ptr needs the whole
// type to delete it.
Canvas::~Canvas() = default;

void Canvas::Describe(Fields<Canvas>& fields) {
  // Stores this canvas's own layer; SortingLayerName() would answer with the sorting canvas's, and
  // a nested canvas would be saved with a layer that is not its own.
  const auto ownLayer = [](const Canvas& canvas) { return NameOfSortingLayer(canvas.m_sortingLayer); };
  fields.Add("renderMode", &Canvas::m_renderMode)
      .Add("worldCamera", &Canvas::m_camera)
      .Add("planeDistance", &Canvas::planeDistance)
      .Add("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverridesSorting)
      .Add("sortingLayerName", ownLayer, &Canvas::SetSortingLayerName)
      .Add("sortingOrder", &Canvas::m_sortingOrder);
}

Canvas* Canvas::Around(const SceneObject* object) { return object ? object->GetComponentInParent<Canvas>() : nullptr; }

void Canvas::ForceUpdate() { Service<Canvases>().Update(); }
unsigned Canvas::MeshBuildCount() { return Service<Canvases>().MeshBuildCount(); }

Canvas& Canvas::RootCanvas() {
  Canvas* outer = Outer();
  return outer ? outer->RootCanvas() : *this;
}

Canvas& Canvas::SortingCanvas() {
  Canvas* outer = m_overridesSorting ? nullptr : Outer();
  return outer ? outer->SortingCanvas() : *this;
}

bool Canvas::IsShown() const {
  const Canvas* outer = Outer();
  return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

bool Canvas::IsOverlay() {
  const RenderMode mode = GetRenderMode();
  return mode == RenderMode::ScreenOverlay || (mode == RenderMode::ScreenCamera && !WorldCamera());
}

Camera* Canvas::WorldCamera() { return RootCanvas().m_camera.Get(); }

Camera* Canvas::EventCamera() {
  if (IsOverlay()) return nullptr;
  Camera* camera = WorldCamera();
  return camera ? camera : Camera::Main();
}

// A world canvas may have no camera to measure, so callers must rule that mode out first, as
// ScaleFactor() and Fit() do.
Vector2 Canvas::ViewSize() { return IsOverlay() ? Screen::Size() : WorldCamera()->PixelRect().Size(); }

float Canvas::ScaleFactor() {
  const CanvasScaler* scaler = ScalerOf(RootCanvas());
  return scaler && GetRenderMode() != RenderMode::World ? scaler->ScaleFor(ViewSize()) : 1;
}

float Canvas::ReferencePixelsPerUnit() {
  const CanvasScaler* scaler = ScalerOf(RootCanvas());
  return scaler ? scaler->referencePixelsPerUnit : CanvasScaler::kDefaultPixelsPerUnit;
}

void Canvas::SetRenderMode(RenderMode mode) {
  m_renderMode = mode;
  Fit();
}

void Canvas::SetWorldCamera(Camera* camera) {
  m_camera = camera;
  Fit();
}

void Canvas::SetOverridesSorting(bool overrides) {
  // The change moves graphics from one batch to another, and batches gather their lists again only
  // when the world's structure version differs.
  if (std::exchange(m_overridesSorting, overrides) != overrides) World::Get().NoteChange();
}

std::string Canvas::SortingLayerName() { return NameOfSortingLayer(SortingLayer()); }
void Canvas::SetSortingLayerName(const std::string& name) { m_sortingLayer = DrawOrder::LayerOf(name); }

std::vector<Graphic*> Canvas::Graphics() {
  return IsShown() ? SortingCanvas().m_batch->GraphicsOf(*this) : std::vector<Graphic*>();
}

void Canvas::OnEnable() {
  Service<Canvases>().Add(*this);
  Show();
  Fit();
}

void Canvas::OnDisable() { Hide(); }

void Canvas::Fit() {
  if (!IsActiveAndEnabled() || Outer() || m_renderMode == RenderMode::World) return;
  const Vector2 view = ViewSize();
  const float scale = ScaleFactor();
  LayoutRect& rect = LayoutRect::Of(*this);
  rect.SetPivot(Vector2(0.5f));
  // On a view of 2668 by 1500 pixels at scale 2 the rectangle measures 1334 by 750 units.
  rect.SetSize(view / scale);
  if (std::exchange(m_fittedScale, scale) != scale) {
    for (Graphic* graphic : GetSceneObject().GetComponentsInChildren<Graphic>()) graphic->SetAllDirty();
  }

  if (IsOverlay()) {
    rect.SetRotation(Quaternion(1, 0, 0, 0));
    rect.SetLossyScale(Vector3(scale));
    // The pivot is in the middle, so this puts the lower left corner at the origin and world units
    // match pixels.
    rect.SetPosition({view / 2.f, 0});
  } else if (const Camera* camera = m_camera.Get(); camera && !camera->GetSceneObject().IsInside(GetSceneObject())) {
    // A camera inside the canvas would be chased for ever.
    const Transform& eye = camera->GetTransform();
    rect.SetRotation(eye.Rotation());
    // World units per canvas unit: where the camera sees 10 units of height in 1000 pixels, scale
    // 2 gives 0.02, and the 500 units of the rectangle span those 10 again.
    rect.SetLossyScale(Vector3(DivideOr(camera->ViewHeightAt(planeDistance) * scale, view.y, 1)));
    rect.SetPosition(eye.Position() + eye.Rotation() * Vector3(0, 0, planeDistance));
  }
}

std::optional<DrawOrder> Canvas::OrderIn(const View& view) {
  // A nested canvas that does not override sorting is drawn by the batch of its sorting canvas, so
  // it has no order of its own.
  if (&SortingCanvas() != this || !IsShown()) return std::nullopt;
  if (IsOverlay()) return view.camera ? std::nullopt : std::optional(DrawOrder{m_sortingLayer, m_sortingOrder});

  const Canvas& root = RootCanvas();
  const bool looks = root.m_renderMode == RenderMode::World || root.m_camera == view.camera;
  if (!looks || !view.Shows(root.GetSceneObject().Layer())) return std::nullopt;
  return DrawOrder{m_sortingLayer, m_sortingOrder, view.DistanceTo(root.GetTransform().Position())};
}

void Canvas::Draw(Painter& painter, const View&) { m_batch->Draw(painter); }

}  // namespace Engine
