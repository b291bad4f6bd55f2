/*
 * Exposes application settings, the clock, logging and scene loading to scripts, and registers the
 * general delegate kinds. BindApplication is the entry point and runs the four local helpers after
 * filling its own library. Most entries are static, so scripts reach them through library names
 * such as Engine.Time without holding an object.
 */
#include "platform/base/log.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/scene/actions.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/time.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

// The lambdas below call this on each access, so they read the current application and not one
// captured at registration.
Application& App() { return Application::Get(); }

// The log type is a template argument, which gives each level its own function to register; a
// script passes only the message.
template <LogType Kind>
void Write(std::string_view message) {
  Log::Write(Kind, message);
}

void BindClock(State& state) {
  // Most values are registered by address and so are read when a script asks. fixedDeltaTime is
  // handed over as a value at registration, which works only because it is a constant. timeScale
  // is written through SetTimeScale.
  state.Library("Engine.Time")
      .StaticReadOnly<&Time::frameCount>("frameCount")
      .StaticReadOnly<&Time::time>("time")
      .StaticReadOnly<&Time::deltaTime>("deltaTime")
      .StaticReadOnly<&Time::unscaledTime>("unscaledTime")
      .StaticReadOnly<&Time::unscaledDeltaTime>("unscaledDeltaTime")
      .StaticVariable<&Time::RealtimeSinceStartup>("realtimeSinceStartup")
      .StaticVariable<&Time::timeScale, &Time::SetTimeScale>("timeScale")
      .Constant("fixedDeltaTime", Time::kFixedDeltaTime);
}

void BindLog(State& state) {
  state.Library("Engine.Log")
      .Function<&Write<LogType::Log>>("Info")
      .Function<&Write<LogType::Warning>>("Warning")
      .Function<&Write<LogType::Error>>("Error")
      .Function<&Write<LogType::Exception>>("Exception")
      .Enum<LogType>();
}

void BindScenes(State& state) {
  // LoadAsync only starts the load. The active scene's name and index have no setter, so scripts
  // change scenes through LoadAsync.
  state.Library("Engine.Scenes")
      .Function<[](const std::string& name) { return Scenes::Get().LoadAsync(name); }>("LoadAsync")
      .StaticVariable<&Scenes::ActiveName>("activeName")
      .StaticVariable<&Scenes::ActiveBuildIndex>("activeBuildIndex");
  // No callback is registered for a load, so a script polls these values. It should look at
  // hasFailed as well as isDone.
  state.Class<SceneLoad>()
      .Variable<&SceneLoad::IsDone>("isDone")
      .Variable<&SceneLoad::HasFailed>("hasFailed")
      .Variable<&SceneLoad::Progress>("progress");
}

void BindGeneralKinds(State& state) {
  // These delegate types belong to no single class, so they are registered together here.
  state.Kind<Action>()
      .Kind<FloatAction>()
      .Kind<Events::Action>()
      .Kind<Events::BoolAction>()
      .Kind<Events::FloatAction>()
      .Kind<Events::StringAction>()
      .Kind<Events::Vector2Action>()
      .Kind<Events::SceneObjectAction>()
      .Kind<Events::SceneObjectIntAction>();
}

}  // namespace

void PlatformBindings::BindApplication(State& state) {
  // Quit without an argument uses status 0, while Quit(3) passes 3. Template-argument lambdas
  // cannot capture, which is why each one calls App() itself. The getters return by value, so a
  // script receives a copy of the identifier or path.
  state.Library("Engine.Application")
      .Function<[](Opt<int> status) { App().Quit(status.value_or(0)); }>("Quit")
      .Function<[](std::string_view name) { return App().Settings().LayerIndex(name); }>("NameToLayer")
      .StaticVariable<[] { return App().targetFrameRate; }, [](int rate) { App().targetFrameRate = rate; }>(
          "targetFrameRate")
      .StaticVariable<[] { return App().runInBackground; }, [](bool run) { App().runInBackground = run; }>(
          "runInBackground")
      .StaticVariable<[] { return App().Settings().identifier; }>("identifier")
      .StaticVariable<[] { return App().Settings().version; }>("version")
      .StaticVariable<[] { return App().Options().headless; }>("isHeadless")
      .StaticVariable<[] { return App().Options().dataFolder; }>("persistentDataPath")
      .StaticVariable<&Package::StreamingAssetsPath>("streamingAssetsPath");
  BindClock(state);
  BindLog(state);
  BindScenes(state);
  BindGeneralKinds(state);
}
