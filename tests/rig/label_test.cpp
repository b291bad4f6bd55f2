/*
 * Puts a canvas on a small screen and hangs labels, or objects described in JSON, on it.
 */
#include "rig/label_test.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"

using namespace Engine;

LabelTest::LabelTest() : canvas(&SceneObject::Create("Canvas")) {
  // Leaves room for AddLabel's default box of 400 by 200.
  Screen::SetSize(480, 320);
  canvas->AddComponent<Canvas>();
}

SceneObject& LabelTest::Load(std::string_view json) {
  return Instantiate(New<Template>("Object", Json::Parse(json), AssetResolver())->Root(), {canvas.Get()});
}
