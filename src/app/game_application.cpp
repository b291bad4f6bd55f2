#include "app/game_application.h"

#include "app/lua_engine.h"
#include "content/assets_utils.h"
#include "content/file_utils.h"
#include "content/i18n_setting.h"
#include "content/update/update_manager.h"
#include "core/runloop.h"
#include "core/singleton.h"
#include "native/native_bridge.h"
#include "platform/base/log.h"
#include "platform/bridge/state.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/world.h"
#include "presentation/screen/border_manager.h"
#include "presentation/text/lang.h"

namespace Zarn {

STORED_TYPE(GameApplication);

namespace {

/// An update whose bundle manifest cannot be read, or that has given any file by the time the scripts fail, before or
/// inside "Main", gives way to the content below it, so that the game still starts, or restarts after an update, and
/// its scripts can fetch the update again. The package's own faults end the start-up.
void StartScripts(LuaEngine& scripts) {
  for (;;) {
    try {
      // From here on, what an update gives may be to blame for a failure.
      FileUtils::Instance().ForgetLastFromDisk();
      AssetsUtils::InitManifest();
      scripts.Init();
      return;
    } catch (const FaultyFile& fault) {
      if (!UpdateManager::Instance().SetAside(fault.fullPath, fault.what())) throw;
      AssetsUtils::UnloadAll();
      Lang::Unload();
    }
  }
}

}  // namespace

GameApplication* GameApplication::GetInstance() { return Singleton<GameApplication>::Find(); }

OptionalText GameApplication::GetCanvasName() const { return Engine::Service<Statics>().s_defaultCanvasName; }

void GameApplication::Awake() {
  // The start scene has been loaded once more: the application that is running stays the only one.
  if (GetInstance()) return Engine::Destroy(this);

  Engine::Application::Get().targetFrameRate = 45;
  Singleton<GameApplication>::Record(this);
  Runloop::Open();
  NativeBridge::Init();
  LuaNativeBridgeCallback::Init();
  I18nSetting::Load();
  AssetsUtils::Instance();
  LuaEngine& scripts = LuaEngine::Instance();
  UpdateManager& updates = UpdateManager::Instance();
  updates.Init();
  updates.OnPostUpdateFinishCallback = {this, &GameApplication::Restart};
  StartScripts(scripts);
  Runloop::Instance();
  OnApplicationAwake();
  m_startedUp = true;
}

void GameApplication::Start() {
  if (GetInstance() != this) return;
  Log::Guard(BorderManager::Init);
  OnApplicationStart();
  GetSceneObject().KeepAcrossScenes();
}

void GameApplication::Restart() {
  // Two updates that finish in one frame make one restart.
  if (m_switch && !m_switch->IsDone()) return;
  LuaEngine::PurgeInstance();
  FileUtils::Instance().PurgeCachedEntries();
  Lang::Unload();
  m_switch = StartRoutine(SwitchLuaEngine());
}

Engine::Routine GameApplication::SwitchLuaEngine() {
  co_await Engine::EndOfFrame{};
  // The former host is still there when a script has started this routine, or has caused the restart late in the frame.
  if (Bridge::State::Find()) {
    LuaEngine::PurgeInstance();
    Engine::World::Get().DestroyDue();
  }
  AssetsUtils::UnloadAll();
  StartScripts(LuaEngine::Instance());
}

}  // namespace Zarn
