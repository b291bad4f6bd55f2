/*
 * Exposes the 2D UI root to scripts: its layers and cameras as variables, its screen, wait and
 * capture calls as methods. GetInstance is bound as a Function, so it is called without an object,
 * while the methods need a root to act on.
 */
#include "presentation/screen/ui_root_2d.h"
#include "script_api/registry/wraps.h"

namespace {

// Each setting falls back on its own, so a script can give the first few and leave the rest. A
// call with a threshold of 1 alone passes (1, 0.8's place taken), then 0.5, 2.5, 0.8, true and
// true. Scripts pass arguments by position, so the parameter order is part of the script
// interface.
void SetModelBloom(UIRoot2d& root, Opt<float> threshold, Opt<float> softKnee, Opt<float> radius, Opt<float> intensity,
                   Opt<bool> highQuality, Opt<bool> antiFlicker) {
  root.SetModelBloom(threshold.value_or(0.8f), softKnee.value_or(0.5f), radius.value_or(2.5f), intensity.value_or(0.8f),
                     highQuality.value_or(true), antiFlicker.value_or(true));
}

}  // namespace

void UIRoot2dWrap::Register(State& state) {
  state.Class<UIRoot2d>()
      .Function<&UIRoot2d::GetInstance>("GetInstance")
      .Method<&UIRoot2d::SetBlack>("SetBlack")
      .Method<&SetModelBloom>("SetModelBloom")
      .Method<&UIRoot2d::EnableCameraBlackEdge>("EnableCameraBlackEdge")
      .Method<&UIRoot2d::SetFieldOfView>("SetFieldOfView")
      .Method<&UIRoot2d::DisplayBlackImage>("DisplayBlackImage")
      .Method<&UIRoot2d::LoadPreloadConfig>("LoadPreloadConfig")
      .Method<&UIRoot2d::RefreshBorderImage>("RefreshBorderImage")
      .Method<&UIRoot2d::WaitForSecondCallBack>("WaitForSecondCallBack")
      .Method<&UIRoot2d::WaitForEndFrameCallBack>("WaitForEndFrameCallBack")
      .Method<&UIRoot2d::WaitForFixedUpdateCallBack>("WaitForFixedUpdateCallBack")
      .Method<&UIRoot2d::SetDebugMode>("SetDebugMode")
      .Method<&UIRoot2d::CaptureScreen>("CaptureScreen")
      .Variable<&UIRoot2d::rootLayer>("rootLayer")
      .Variable<&UIRoot2d::lowPriorityLayer>("lowPriorityLayer")
      .Variable<&UIRoot2d::midPriorityLayer>("midPriorityLayer")
      .Variable<&UIRoot2d::highPriorityLayer>("highPriorityLayer")
      .Variable<&UIRoot2d::highestPriorityLayer>("highestPriorityLayer")
      .Variable<&UIRoot2d::clickCavasLayer>("clickCavasLayer")
      .Variable<&UIRoot2d::uiCamera>("uiCamera")
      .Variable<&UIRoot2d::hidden>("hidden")
      .Variable<&UIRoot2d::modelCamera>("modelCamera")
      .Variable<&UIRoot2d::black>("black")
      .Variable<&UIRoot2d::debugConsole>("debugConsole")
      .Variable<&UIRoot2d::ARKit>("ARKit");
}
