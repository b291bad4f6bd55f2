/*
 * Builds scene objects for the interface and hands them back by reference, keeping no state of its
 * own. A null parent is passed on as no parent. Images, buttons and masks are first placed by
 * their anchors and pivot and then get their component, while canvases and sprites need only a
 * parent.
 */
#include "ui/views/ui_helper.h"

#include "platform/engine/canvas/masks.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/render/sprite_renderer.h"
#include "presentation/screen/ui_root_2d.h"

namespace Zarn {

using namespace Engine;

namespace {

SceneObject& CreateUnder(const std::string& name, const Transform* parent) {
  return SceneObject::Create(name, parent ? &parent->GetSceneObject() : nullptr);
}

SceneObject& CreatePlaced(const std::string& name, const UIHelper::Placement& placement) {
  SceneObject& object = CreateUnder(name, placement.parent);
  LayoutRect& rect = LayoutRect::Of(object);
  rect.SetLocalPosition(placement.position);
  rect.SetSizeDelta(placement.sizeDelta);
  rect.SetAnchors(placement.anchorMin, placement.anchorMax);
  rect.SetPivot(placement.pivot);
  // The anchored position counts from the anchors and the pivot, so it is set after both.
  rect.SetAnchoredPosition(placement.position);
  return object;
}

void SizeIfRootLayer(SceneObject& object) {
  const UIRoot2d* root = UIRoot2d::GetInstance();
  if (!root || root->rootLayer != &object) return;
  Canvas* canvas = Canvas::Around(&object);
  // Screen pixels become canvas units: 1920 pixels at a scale factor of 2 give 960. With no canvas
  // around the object the factor is 1.
  LayoutRect::Of(object).SetSize(Screen::Size() / (canvas ? canvas->ScaleFactor() : 1));
}

}  // namespace

Image& UIHelper::CreateImage(const std::string& name, Color color, const Placement& placement) {
  Image& image = CreatePlaced(name, placement).AddComponent<Image>();
  image.SetColor(color);
  return image;
}

Button& UIHelper::CreateButton(const std::string& name, Color color, const Placement& placement) {
  // Only all four channels at zero skip the image; {1, 1, 1, 0} has no opacity either, yet still
  // gets one.
  if (color != Color{0, 0, 0, 0}) return CreateImage(name, color, placement).GetSceneObject().AddComponent<Button>();
  Button& button = CreatePlaced(name, placement).AddComponent<Button>();
  button.transition = Selectable::Transition::None;
  return button;
}

SceneObject& UIHelper::CreateMask(const std::string& name, const Placement& placement) {
  return CreatePlaced(name, placement).AddComponent<RectMask>().GetSceneObject();
}

Canvas& UIHelper::CreateCanvas(const std::string& name, Transform* parent) {
  SceneObject& object = CreateUnder(name, parent);
  // The parent gets its size before the canvas stretches over it.
  if (object.Parent()) SizeIfRootLayer(*object.Parent());
  LayoutRect::Of(object).Stretch();
  Canvas& canvas = object.AddComponent<Canvas>();
  object.AddComponent<GraphicRaycaster>();
  return canvas;
}

SceneObject& UIHelper::CreateSpriteRenderer(const std::string& name, Transform* parent, Ref<Sprite> sprite) {
  SceneObject& object = CreateUnder(name, parent);
  object.AddComponent<SpriteRenderer>().sprite = std::move(sprite);
  object.GetTransform().SetLocalScale(Vector3(100));
  return object;
}

}  // namespace Zarn
