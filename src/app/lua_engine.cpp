/*
 * Runs one interpreter from compiling the main script to closing the state. Init compiles the
 * script, binds the script interface, runs the chunk and calls Main; a failure on the way goes
 * through Abandon, which closes the state without calling the scripts' quit function. After that,
 * scene loads and pauses reach the scripts through functions looked up once, just after the chunk
 * has run. Quit and destruction share TearDown, and a null m_state marks a host without an
 * interpreter.
 */
#include "app/lua_engine.h"

#include <fmt/format.h>

#include "app/lua_file_loader.h"
#include "content/file_utils.h"
#include "core/singleton.h"
#include "core/string_map.h"
#include "native/native_bridge.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/stopwatch.h"
#include "platform/bridge/bridge.h"
#include "platform/bridge/looper.h"
#include "platform/bridge/script_modules/script_modules.h"
#include "platform/engine/scene/scenes.h"
#include "script_api/callbacks/delegate_factory.h"
#include "script_api/registry/lua_binder.h"

namespace Zarn {
namespace {

constexpr const char* kMainScript = "App/Main.lua";

// Lists each content root joined with each script folder, so two roots and two folders name four
// places.
[[noreturn]] void FailWithoutMainScript() {
  const LuaFileLoader loader;
  std::vector<std::string> looked;
  for (const std::string& root : FileUtils::Instance().SearchPathArray()->items) {
    for (const std::string& folder : loader.SearchPaths()) looked.push_back(Files::Join(root, folder));
  }
  Fail("cannot find the script {0} in {1}: a game folder has it as assets/Lua/{0}, and zarn-pack packs it from there",
       kMainScript, fmt::join(looked, ", "));
}

/// Compiled before anything else, so that a main script that cannot be read costs nothing more.
Bridge::Function CompileMainScript(Bridge::State& state) {
  Bridge::Function chunk;
  state.Protect([&](lua_State* L) {
    if (!state.LoadFile(L, kMainScript)) FailWithoutMainScript();
    chunk = Bridge::Function(L, -1);
  });
  return chunk;
}

}  // namespace

LuaEngine& LuaEngine::Instance() { return Singleton<LuaEngine>::Instance("LuaEngine"); }

void LuaEngine::PurgeInstance() {
  if (LuaEngine* host = Singleton<LuaEngine>::Find()) Engine::Destroy(&host->GetSceneObject());
  // Cleared here because the destruction comes later, and until then Instance would still find the
  // old host.
  Singleton<LuaEngine>::Record(nullptr);
}

void LuaEngine::Init() {
  FileUtils& files = FileUtils::Instance();
  // Held here too, because a script can tear its own host down.
  const auto state = New<Bridge::State>(std::make_unique<LuaFileLoader>());
  Stopwatch stopwatch;
  try {
    const Bridge::Function mainScript = CompileMainScript(*state);
    // Set only once the script has compiled. Before that, Abandon finds no state to close.
    m_state = state;
    Bridge::OpenScriptModules(*state);
    LuaBinder::Bind(*state);
    DelegateFactory::Init(*state);
    NativeBridge::AddHostClasses(state->GetClasses().Names());
    m_looper = &GetSceneObject().AddComponent(New<Bridge::Looper>(Bridge::Looper::LoadLibrary(*state)));
    // Restarted so that the logged cost covers the main chunk and Main, but not the binding above.
    stopwatch = {};
    RunMainScript(mainScript).Call();
  } catch (const Failure& failure) {
    // Whatever an update gave may be to blame, and the latest of it the likeliest: it stands for its update.
    const std::string culprit = files.LastFromDisk();
    Abandon();
    if (culprit.empty()) throw;
    throw FaultyFile(culprit, failure.what());
  }
  Log::Info("Lua Engine start main cost: {}", static_cast<float>(stopwatch.Seconds()));
  // Subscribed only after Main has returned, so a failed start leaves no listener behind.
  m_sceneListener = {this, &LuaEngine::OnSceneLoaded};
  Engine::Scenes::Get().loaded += m_sceneListener;
}

Bridge::Function LuaEngine::RunMainScript(const Bridge::Function& mainScript) {
  // The chunk may tear this host down, which empties m_state; this reference keeps the interpreter
  // usable for the lookups below.
  const Ref<Bridge::State> state = m_state;
  mainScript.Call();
  // The lookups must follow the call, since running the chunk is what defines these functions.
  m_levelLoaded = state->GetFunction("OnLevelWasLoaded");
  m_applicationPause = state->GetFunction("OnApplicationPause");
  Bridge::Function main = state->FindFunction("Main");
  if (!main) Fail("{} defines no global function Main", kMainScript);
  return main;
}

void LuaEngine::Abandon() {
  m_levelLoaded = {};
  m_applicationPause = {};
  // The looper was made from this state, so it goes before the state closes.
  Engine::DestroyImmediate(m_looper.Get());
  if (const Ref<Bridge::State> state = std::exchange(m_state, nullptr)) state->Close();
}

void LuaEngine::CallFunction(const std::string& name, const std::vector<std::string>& args) {
  // Without an interpreter an empty function stands in, and the call does nothing.
  if (const auto function = m_state ? m_state->GetFunction(name) : Bridge::Function()) function.Call(args);
}

void LuaEngine::OnSceneLoaded(int buildIndex) {
  if (m_levelLoaded) m_levelLoaded.Call(buildIndex);
}

void LuaEngine::OnApplicationPause(bool paused) {
  if (m_applicationPause) m_applicationPause.Call(paused);
}

void LuaEngine::TearDown() {
  // Taking the state out first makes a second call, such as destruction after a quit, return at
  // once.
  const Ref<Bridge::State> state = std::exchange(m_state, nullptr);
  if (!state) return;
  Engine::Scenes::Get().loaded -= m_sceneListener;
  // Guarded so that a failing quit function does not keep the looper and the state from being
  // closed.
  Log::Guard([&] {
    if (const auto quit = state->FindFunction("OnApplicationQuit")) quit.Call();
  });
  Engine::DestroyImmediate(m_looper.Get());
  state->Close();
  // After PurgeInstance a new host may already be recorded, and the late teardown of the old one
  // must not erase it.
  if (Singleton<LuaEngine>::Find() == this) Singleton<LuaEngine>::Record(nullptr);
}

void LuaNativeBridgeCallback::Init() {
  NativeBridge::AddHostOperation("Zarn.LuaNativeBridgeCallback", "OnNativeCallback", OnNativeCallback);
}

void LuaNativeBridgeCallback::OnNativeCallback(Ref<StringMap> map) {
  constexpr const char* kFunctionKey = "__lua__function";
  const std::string* name = map->Find(kFunctionKey);
  Bridge::State* state = Bridge::State::Find();
  if (!name || !state) return;
  // The name may point into the map, so the function is looked up before its entry is removed.
  const Bridge::Function function = state->GetFunction(*name);
  map->Remove(kFunctionKey);
  if (function) function.Call(DictionayExtension::ToTable(*map));
}

}  // namespace Zarn
