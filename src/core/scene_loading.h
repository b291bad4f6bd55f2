#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/engine/scene/scene_object.h"

/// Changes scenes for the scripts. It reports progress from 0 to 0.5; the other half is for their own loading.
class SceneLoadManager : public Engine::Component {
  OBJECT(Component, "SceneLoadManager");

  static SceneLoadManager& Instance();

  /// An earlier load goes on, but reports no more. Either callback may be absent.
  void LoadAsyncScene(const std::string& name, FloatAction progressCallback, Action endCallback);

 private:
  void Awake() override;
};

/// Shows and hides the camera and the canvas of the main city's scene together.
class MainCitySceneMgr : public Engine::Component {
  OBJECT(Component, "MainCitySceneMgr");

  static void Describe(Engine::Fields<MainCitySceneMgr>& fields);
  /// Null when no loaded scene has one.
  static MainCitySceneMgr* GetInstance();

  void SetVisible(bool visible);

  Handle<Engine::SceneObject> mainCityCamera;
  Handle<Engine::SceneObject> mainCityCanvas;

 private:
  void Awake() override;
};
