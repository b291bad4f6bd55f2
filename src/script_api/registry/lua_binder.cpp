#include "script_api/registry/lua_binder.h"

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

}  // namespace

void LuaBinder::Bind(State& state) {
  const Stopwatch stopwatch;
  state.Protect([&](lua_State*) {
    for (const auto bind : kBindings) bind(state);
  });
  Log::Info("Register lua type cost time: {}", static_cast<float>(stopwatch.Seconds()));
}
