#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"

namespace Engine {
class CanvasScaler;
}
namespace Zarn {
class CameraSize;
}

/// The root of the game's interface, on the object of its canvas in the start scene. It knows the layers and the
/// cameras, outlives scene loads, and lends the scripts a component to run waits on.
class UIRoot2d : public Engine::Component {
  OBJECT(Component, "UIRoot2d");

  static void Describe(Engine::Fields<UIRoot2d>& fields);

  /// The root that woke last, or else the first in the scene; null when there is none.
  static UIRoot2d* GetInstance();
  /// A failure without a root, or when that has no scaler.
  static const Engine::CanvasScaler& Scaler();

  void SetBlack(bool shown) { black->SetActive(shown); }
  /// Shows the debug console for the mark "1" and hides it for any other.
  void SetDebugMode(const std::string& mark) { debugConsole->SetActive(mark == "1"); }
  void SetModelBloom(float threshold, float softKnee, float radius, float intensity, bool highQuality,
                     bool antiFlicker);

  /// These four work the `CameraSize` on this object, and do nothing without one.
  void EnableCameraBlackEdge(bool left, bool top);
  void SetFieldOfView(float value);
  void DisplayBlackImage(bool left, bool top);
  void RefreshBorderImage();

  /// The lines of "Config/Preload", the empty ones too; nothing when there is no such asset.
  std::optional<std::vector<std::string>> LoadPreloadConfig();

  /// In scaled time.
  void WaitForSecondCallBack(float seconds, Action callback);
  /// With a count below 1 the callback comes at once.
  void WaitForEndFrameCallBack(int count, Action callback);
  void WaitForFixedUpdateCallBack(int count, Action callback);

  /// Saves this frame as a PNG in the data folder; a failure for a name that leads out of it. The callback comes two
  /// frames later, unless the writing failed.
  void CaptureScreen(const std::string& fileName, Action callback);

  Handle<Engine::SceneObject> rootLayer;
  Handle<Engine::SceneObject> lowPriorityLayer;
  Handle<Engine::SceneObject> midPriorityLayer;
  Handle<Engine::SceneObject> highPriorityLayer;
  Handle<Engine::SceneObject> highestPriorityLayer;
  Handle<Engine::SceneObject> clickCavasLayer;
  Handle<Engine::Camera> uiCamera;
  Handle<Engine::Camera> modelCamera;
  Handle<Engine::SceneObject> black;
  Handle<Engine::SceneObject> debugConsole;
  /// These two are kept for the scripts.
  Handle<Engine::SceneObject> hidden;
  Handle<Engine::SceneObject> ARKit;

 private:
  void Awake() override;
  void Start() override { GetSceneObject().KeepAcrossScenes(); }

  Zarn::CameraSize* Fitter() const;
};
