#include "rig/label_test.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"

using namespace Engine;

LabelTest::LabelTest() : canvas(&SceneObject::Create("Canvas")) {
  Screen::SetSize(480, 320);
  canvas->AddComponent<Canvas>();
}

SceneObject& LabelTest::Load(std::string_view json) {
  return Instantiate(New<Template>("Object", Json::Parse(json), AssetResolver())->Root(), {canvas.Get()});
}

Bitmap LabelTest::Shoot() {
  Step();
  return Screen::Capture();
}

int LabelTest::Count(const Bitmap& picture, Color32 color) {
  int count = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    const std::uint8_t* pixel = &picture.pixels[i];
    count += std::abs(pixel[0] - color.r) + std::abs(pixel[1] - color.g) + std::abs(pixel[2] - color.b) <= 24;
  }
  return count;
}
