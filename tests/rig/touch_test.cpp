/*
 * Sets up one camera and one canvas so that a canvas unit is a pixel, and adds images and script
 * components that Lua knows by global names. Boxes need the canvas, so they come after SetUp.
 */
#include "rig/touch_test.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/input/raycast.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/widgets/image.h"

using namespace Engine;

void TouchTest::SetUp() {
  ASSERT_TRUE(Start());
  Step();
  for (Camera* stock : World::Get().FindComponents<Camera>()) stock->SetEnabled(false);

  auto& camera = SceneObject::Create("Eye").AddComponent<Camera>();
  camera.GetSceneObject().tag = "MainCamera";
  camera.orthographic = true;
  // This is half of the visible height: a screen 720 high gives 360, so one unit covers one pixel.
  // Centred on half the screen, the view has its lower left corner at the origin.
  camera.orthographicSize = Screen::Size().y / 2;
  camera.GetTransform().SetPosition({Screen::Size() / 2.f, -100});

  auto& canvas = SceneObject::Create("Screen").AddComponent<Canvas>();
  canvas.SetRenderMode(RenderMode::ScreenCamera);
  canvas.SetWorldCamera(&camera);
  canvas.GetSceneObject().AddComponent<GraphicRaycaster>();
  Canvas::ForceUpdate();
}

LayoutRect& TouchTest::Box(const std::string& name, Rect area, const std::string& parent) {
  LayoutRect& rect = SceneObject::Create(name, SceneObject::Find(parent)).AddComponent<Image>().GetLayoutRect();
  // With both anchors in the parent's lower left corner, the offsets are plain coordinates from
  // there.
  rect.SetAnchors(Vector2(0), Vector2(0));
  rect.SetOffsets(area.Min(), area.Max());
  // "Play" in "Screen" runs `Play = Engine.SceneObject.Find('Screen/Play')`, so the name must also
  // be a valid Lua name.
  Lua(fmt::format("{0} = Engine.SceneObject.Find('{1}/{0}')", name, parent));
  return rect;
}

void TouchTest::Add(std::string_view variable, std::string_view object, std::string_view type) {
  Lua(fmt::format("{} = {}:AddComponent(typeof({}))", variable, object, type));
}
