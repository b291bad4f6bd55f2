#include "core/scene_loading.h"

#include "core/singleton.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/world.h"

using Zarn::Singleton;

namespace {

Engine::Routine LoadScene(std::string name, FloatAction progressCallback, Action endCallback) {
  const Ref<Engine::SceneLoad> load = Engine::Scenes::Get().LoadAsync(name);
  while (!load->IsDone()) {
    progressCallback(load->Progress() * 0.5f);
    co_await Engine::EndOfFrame{};
  }
  if (load->HasFailed()) co_return;
  progressCallback(0.5f);
  co_await Engine::EndOfFrame{};
  endCallback();
}

}  // namespace

STORED_TYPE(SceneLoadManager);

SceneLoadManager& SceneLoadManager::Instance() { return Singleton<SceneLoadManager>::Instance("SceneLoadManager"); }

void SceneLoadManager::Awake() { Singleton<SceneLoadManager>::Record(this); }

void SceneLoadManager::LoadAsyncScene(const std::string& name, FloatAction progressCallback, Action endCallback) {
  StopAllRoutines();
  StartRoutine(LoadScene(name, std::move(progressCallback), std::move(endCallback)));
}

STORED_TYPE(MainCitySceneMgr);

void MainCitySceneMgr::Describe(Engine::Fields<MainCitySceneMgr>& fields) {
  fields.Add("mainCityCamera", &MainCitySceneMgr::mainCityCamera)
      .Add("mainCityCanvas", &MainCitySceneMgr::mainCityCanvas);
}

MainCitySceneMgr* MainCitySceneMgr::GetInstance() {
  using Recorded = Singleton<MainCitySceneMgr>;
  if (!Recorded::Find()) Recorded::Record(Engine::World::Get().FindComponent<MainCitySceneMgr>());
  return Recorded::Find();
}

void MainCitySceneMgr::Awake() { Singleton<MainCitySceneMgr>::Record(this); }

void MainCitySceneMgr::SetVisible(bool visible) {
  mainCityCamera->SetActive(visible);
  mainCityCanvas->SetActive(visible);
}
