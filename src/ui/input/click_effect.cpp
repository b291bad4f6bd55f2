/*
 * Checks each frame for a new press, converts its position to the space of a canvas made in Start,
 * and puts a new effect there at z 0.
 */
#include "ui/input/click_effect.h"

#include "content/assets_utils.h"
#include "platform/engine/device/input.h"
#include "platform/engine/scene/fields.h"
#include "ui/input/main_camera_point.h"
#include "ui/views/ui_helper.h"

using namespace Engine;

STORED_TYPE(UIClickEffect);

void UIClickEffect::Start() { canvas = &Zarn::UIHelper::CreateCanvas("ClickCanvas", &GetTransform()); }

void UIClickEffect::Update() {
  constexpr const char* kEffect = "Effect3d/Prefab/Fx_dianji";
  // The main camera is required only in a frame with a press.
  if (!Input::Get().PointerWentDown() || Require(Camera::Main()).orthographic) return;
  const Vector2 point = Zarn::MainCameraPoint(canvas->GetTransform(), Input::Get().PointerPosition());
  const SceneObject* effect = Zarn::AssetsUtils::Load(kEffect);
  if (!effect) Fail("there is no template \"{}\"", kEffect);
  Zarn::AssetsUtils::NewSceneObject(*effect).GetTransform().SetPosition({point, 0});
}
