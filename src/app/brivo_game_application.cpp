/*
 * Fills the framework's start-up hooks with this game's settings and passes platform messages on
 * to the scripts. OnApplicationAwake runs near the end of Awake, and OnApplicationStart from
 * within the base class's Start.
 */
#include "app/brivo_game_application.h"

#include "app/lua_engine.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/service.h"
#include "ui/lists/grid_scroller.h"

using Engine::Screen;

STORED_TYPE(BrivoGameApplication);

// The same name is used for the script binding and for the script function called below.
void BrivoGameApplication::Describe(Engine::Fields<BrivoGameApplication>& fields) {
  fields.Message("OnPlatformMessage", &BrivoGameApplication::OnPlatformMessage);
}

void BrivoGameApplication::OnPlatformMessage(const std::string& text) {
  Zarn::LuaEngine::Instance().CallFunction("OnPlatformMessage", {text});
}

// The scripts have already started by now, so what they do while starting does not see these
// settings.
void BrivoGameApplication::OnApplicationAwake() {
  Engine::Service<Zarn::GridScroller::Settings>().GridScrollerPrefabPath = "Prefabs/Ext";
  Engine::Application::Get().runInBackground = true;
  Screen::GetSettings().sleepTimeout = Screen::kNeverSleep;
}

void BrivoGameApplication::OnApplicationStart() { Engine::Service<ThreadPool>().SetMaxThreads(5); }

// The base class must be called: it runs OnApplicationStart and keeps the scene object across
// scenes.
void BrivoGameApplication::Start() {
  GameApplication::Start();
  Screen::Settings& screen = Screen::GetSettings();
  screen.orientation = Engine::ScreenOrientation::LandscapeLeft;
  // With all four directions off, the screen stays in the orientation set above.
  screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = false;
  screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = false;
}
