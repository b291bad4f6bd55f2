#include "script_api/registry/lua_binder.h"

#include <lua.hpp>

#include "platform/base/log.h"
#include "platform/base/stopwatch.h"
#include "script_api/registry/wraps.h"

namespace {

using namespace PlatformBindings;

#define REGISTER(Wrap) Wrap::Register,

// clang-format off
void (*const kBindings[])(State&) = {
    GLOBAL_WRAPS(REGISTER)
    BindTween,
    BindScene, BindApplication, BindAssets, BindDevice, BindRendering, BindCanvas, BindLayout, BindText, BindWidgets,
    BindEventSystem, BindAudio, BindAnimation, BindParticles, BindPhysics, BindVideo, BindWebView,
    BindTransformExtensions, BindLayoutRectExtensions, BindButtonExtensions, BindGraphicExtensions,
    ZARN_WRAPS(REGISTER)
    BindRichText,
    VOREL_WRAPS(REGISTER)
    TAMREL_WRAPS(REGISTER)
    BindSkeleton, BindSkeletonExtensions,
    BindWire,
    BindImageEffects, BindUIEffects,
    PreloadRareClasses,
};
// clang-format on

/// Keeps the compiler off while it lives. Binding runs each of the helpers a few hundred times and never again, so the
/// traces that it would record are a cost of start-up that nothing repays.
class CompilerPause {
 public:
  explicit CompilerPause(lua_State* L) : m_lua(L) { luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF); }
  ~CompilerPause() { luaJIT_setmode(m_lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON); }
  CompilerPause(const CompilerPause&) = delete;
  CompilerPause& operator=(const CompilerPause&) = delete;

 private:
  lua_State* m_lua;
};

}  // namespace

void LuaBinder::Bind(State& state) {
  const Stopwatch stopwatch;
  const CompilerPause pause(state.MainThread());
  state.Protect([&](lua_State*) {
    for (const auto bind : kBindings) bind(state);
  });
  Log::Info("Register lua type cost time: {}", static_cast<float>(stopwatch.Seconds()));
}
