/*
 * Collects the sizes as text in one map and passes it to the platform in a single call. The
 * interface root and its scaler must exist by then, or `Scaler` fails.
 */
#include "presentation/screen/border_manager.h"

#include "native/native_bridge.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/device/screen.h"
#include "presentation/screen/ui_root_2d.h"

void Zarn::BorderManager::Init() {
  const Vector2 reference = UIRoot2d::Scaler().referenceResolution;
  const auto report = New<StringMap>();
  report->Add("width", std::to_string(Engine::Screen::Width()));
  report->Add("height", std::to_string(Engine::Screen::Height()));
  // Up to seven significant digits, so a whole number such as 750 has no decimal point.
  report->Add("referenceResolutionWidth", fmt::format("{:.7G}", reference.x));
  report->Add("referenceResolutionHeight", fmt::format("{:.7G}", reference.y));
  NativeBridge::CallStaticVoidMethod("com/zarn/lib/BorderManager", "onScreenSize", report);
}
