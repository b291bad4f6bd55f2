/*
 * Sets up a screen of fixed size with a camera and flat boxes placed in pixels.
 */
#include "rig/camera_test.h"

#include "platform/engine/device/screen.h"

using namespace Engine;

CameraTest::CameraTest() { Screen::SetSize(kWidth, kHeight); }

Camera& CameraTest::AddCamera() {
  auto& added = SceneObject::Create("Camera").AddComponent<Camera>();
  added.orthographic = true;
  // This is half the height of the view: 100 / 2 = 50.
  added.orthographicSize = kHeight / 2;
  added.GetTransform().SetLocalPosition({kWidth / 2, kHeight / 2, -10});
  return added;
}

SpriteRenderer& CameraTest::AddBox(Rect area, Color32 color, Ref<Texture> texture) {
  if (!texture) texture = &Texture::White();
  auto& box = SceneObject::Create("Box").AddComponent<SpriteRenderer>();
  box.sprite = Sprite::Whole(texture, Vector2(0), 1);
  box.color = color.ToColor();
  box.GetTransform().SetLocalPosition({area.Min(), 0});
  // An area 100 wide over a texture 4 wide is scaled by 25.
  box.GetTransform().SetLocalScale({area.Size() / texture->Size(), 1});
  return box;
}
