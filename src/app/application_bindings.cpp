// The registry declares these two bindings with the rest. They are defined here because their classes stand above it.

#include "app/brivo_game_application.h"
#include "platform/engine/scene/actions.h"
#include "script_api/registry/wraps.h"

using Zarn::GameApplication;

void Zarn_GameApplicationWrap::Register(State& state) {
  state.Class<GameApplication>()
      .Function<&GameApplication::GetInstance>("GetInstance")
      .Method<[](GameApplication&) { return GameApplication::SwitchLuaEngine(); }>("SwitchLuaEngine")
      .Method<&GameApplication::GetCanvasName>("GetCanvasName")
      .Method<[](GameApplication&, Engine::Events::Action) {}>("ReloadManifest")
      .StaticVariable<&GameApplication::Statics::s_defaultCanvasName>("s_defaultCanvasName");
}

void BrivoGameApplicationWrap::Register(State& state) {
  state.Class<BrivoGameApplication>().Method<&BrivoGameApplication::OnPlatformMessage>("OnPlatformMessage");
}
