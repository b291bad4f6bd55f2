#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/collections.h"
#include "platform/bridge/state.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// The script host. It owns the interpreter for as long as one set of scripts runs, starts them, and tells them of
/// scene loads, pauses and the quit. A hot update replaces it by a new one.
///
/// The floors below reach its interpreter as `Bridge::State::Find()`.
class LuaEngine : public Engine::Component {
  OBJECT(Component, "Zarn.LuaEngine");

  /// A new host has no interpreter until `Init`.
  static LuaEngine& Instance();
  /// Forgets the host at once; it is torn down before the end of the frame.
  static void PurgeInstance();

  /// Opens an interpreter, gives it the script interface, runs "App/Main.lua" and calls its "Main". Any failure until
  /// "Main" has returned leaves this host as it was, without an interpreter; when an update has given a file by then
  /// (`FileUtils::LastFromDisk`), it is a `FaultyFile` of the latest such file, so that start-up can do without that
  /// update. Otherwise it is the game's own.
  void Init();
  /// Calls a global function, if there is one, with `args` as one array.
  void CallFunction(const std::string& name, const std::vector<std::string>& args);

 private:
  /// Runs the main chunk and gives its "Main".
  Bridge::Function RunMainScript(const Bridge::Function& mainScript);
  /// Undoes what `Init` did before "Main" was called.
  void Abandon();
  void OnSceneLoaded(int buildIndex);
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { TearDown(); }
  void OnDestroy() override { TearDown(); }
  void TearDown();

  Ref<Bridge::State> m_state;
  Handle<Engine::Component> m_looper;
  Bridge::Function m_levelLoaded;
  Bridge::Function m_applicationPause;
  Callback<void(int)> m_sceneListener;
};

/// The way from Java to a global script function.
struct LuaNativeBridgeCallback {
  /// Lets Java call `OnNativeCallback`.
  static void Init();
  /// Calls the function that the map names under "__lua__function" with a table of its other entries.
  static void OnNativeCallback(Ref<StringMap> map);
};

}  // namespace Zarn
