/*
 * Gives the rest of the game one access point to the interface root and runs timed callbacks for
 * it. `Awake` records the instance, and `GetInstance` searches the world only while none is
 * recorded. The border and field of view calls are passed on to the fitter on the same object,
 * which may be absent. Waits and screen captures are routines of this component, so they return to
 * the caller before the work is done.
 */
#include "presentation/screen/ui_root_2d.h"

#include <filesystem>

#include "content/assets_utils.h"
#include "core/singleton.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/engine/canvas/canvas_scaler.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"
#include "platform/packages/image_effects/bloom.h"
#include "presentation/screen/camera_size.h"

using namespace Engine;

namespace {

using Record = Zarn::Singleton<UIRoot2d>;

// Shared by the three waits below. The arguments are taken by value because the routine outlives
// the call that starts it, and its frame has to own them.
template <class Wait>
Routine CallAfter(int count, Wait wait, Action callback) {
  for (int i = 0; i < count; ++i) co_await wait;
  callback();
}

/// A frame for each costly step.
Routine SaveScreen(std::string path, Action callback) {
  // The old picture goes first, so until the new one is written there is no file under this name
  // that could be taken for it.
  if (Files::IsFile(path)) std::filesystem::remove(path);
  // The picture can be taken only once the frame has been drawn.
  co_await EndOfFrame{};
  const Bitmap picture = Screen::Capture();
  co_await EndOfFrame{};
  // If this throws, the routine ends here and the callback is not called.
  Files::Replace(path, EncodePng(picture));
  co_await EndOfFrame{};
  callback();
}

}  // namespace

STORED_TYPE(UIRoot2d);

void UIRoot2d::Describe(Fields<UIRoot2d>& fields) {
  fields.Add("rootLayer", &UIRoot2d::rootLayer)
      .Add("lowPriorityLayer", &UIRoot2d::lowPriorityLayer)
      .Add("midPriorityLayer", &UIRoot2d::midPriorityLayer)
      .Add("highPriorityLayer", &UIRoot2d::highPriorityLayer)
      .Add("highestPriorityLayer", &UIRoot2d::highestPriorityLayer)
      .Add("clickCavasLayer", &UIRoot2d::clickCavasLayer)
      .Add("uiCamera", &UIRoot2d::uiCamera)
      .Add("modelCamera", &UIRoot2d::modelCamera)
      .Add("black", &UIRoot2d::black)
      .Add("debugConsole", &UIRoot2d::debugConsole)
      .Add("hidden", &UIRoot2d::hidden)
      .Add("ARKit", &UIRoot2d::ARKit);
}

UIRoot2d* UIRoot2d::GetInstance() {
  // Serves callers that come before the root's `Awake`. The search may find nothing, so the record
  // is asked once more below.
  if (!Record::Find()) Record::Record(World::Get().FindComponent<UIRoot2d>());
  return Record::Find();
}

const CanvasScaler& UIRoot2d::Scaler() {
  return Require(GetInstance()).GetSceneObject().RequireComponent<CanvasScaler>();
}

void UIRoot2d::Awake() { Record::Record(this); }

void UIRoot2d::SetModelBloom(float threshold, float softKnee, float radius, float intensity, bool highQuality,
                             bool antiFlicker) {
  // The effect must already be on the model camera's object; it is not added here.
  auto& bloom = modelCamera->GetSceneObject().RequireComponent<ImageEffects::Bloom>();
  bloom.threshold = threshold;
  bloom.softKnee = softKnee;
  bloom.radius = radius;
  bloom.intensity = intensity;
  bloom.highQuality = highQuality;
  bloom.antiFlicker = antiFlicker;
}

// Looked up at each call, so a fitter that is added or removed later is noticed. Callers must
// check for null.
Zarn::CameraSize* UIRoot2d::Fitter() const { return GetSceneObject().GetComponent<Zarn::CameraSize>(); }

void UIRoot2d::EnableCameraBlackEdge(bool left, bool top) {
  auto* fitter = Fitter();
  if (!fitter) return;
  Log::Info("EnableLeft:{}", left ? "True" : "False");
  Log::Info("EnableTop:{}", top ? "True" : "False");
  // Both switches are set before the fit, which reads them to decide between building and hiding
  // borders.
  fitter->enableLeftRightBlackEdge = left;
  fitter->enableTopBottomBlackEdge = top;
  fitter->ResizeOrthographicSize();
}

void UIRoot2d::SetFieldOfView(float value) {
  if (auto* fitter = Fitter()) fitter->SetFieldOfView(value);
}

// Only shows or hides borders that exist. The switches stay as they are, so a later fit can change
// the result.
void UIRoot2d::DisplayBlackImage(bool left, bool top) {
  auto* fitter = Fitter();
  if (!fitter) return;
  fitter->DisplayLeftImage(left);
  fitter->DisplayTopImage(top);
}

void UIRoot2d::RefreshBorderImage() {
  if (auto* fitter = Fitter()) fitter->RefreshBorderImage();
}

std::optional<std::vector<std::string>> UIRoot2d::LoadPreloadConfig() {
  const Ref<TextAsset> list = Zarn::AssetsUtils::LoadTextAsset("Config/Preload");
  if (!list) return std::nullopt;
  std::vector<std::string> lines;
  // Strips carriage returns, so that both kinds of line ending read alike: "a\r\n\r\nb" gives "a",
  // "" and "b".
  for (std::string_view line : Split(list->Text(), '\n')) lines.push_back(ReplaceAll(line, "\r", ""));
  return lines;
}

void UIRoot2d::WaitForSecondCallBack(float seconds, Action callback) {
  // One wait of the full length, where the two methods below repeat a short wait `count` times.
  StartRoutine(CallAfter(1, Seconds(seconds), std::move(callback)));
}

void UIRoot2d::WaitForEndFrameCallBack(int count, Action callback) {
  StartRoutine(CallAfter(count, EndOfFrame{}, std::move(callback)));
}

void UIRoot2d::WaitForFixedUpdateCallBack(int count, Action callback) {
  StartRoutine(CallAfter(count, FixedStep{}, std::move(callback)));
}

void UIRoot2d::CaptureScreen(const std::string& fileName, Action callback) {
  const std::string& writable = Application::Get().Options().dataFolder;
  // The name is checked while the arguments are built, before the routine starts, so a bad one
  // fails in the caller and not later in the routine.
  StartRoutine(SaveScreen(Files::Join(writable, Paths::Below(fileName, writable)), std::move(callback)));
}
