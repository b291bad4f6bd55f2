/*
 * Talks to the Java splash class: reports the game's first frame once, asks whether there is a
 * splash, and answers when the last one has ended.
 */
#include "native/slash_manager.h"

#include "native/native_bridge.h"
#include "native/native_core.h"
#include "native/one_shot.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

constexpr char kJavaClass[] = "com/zarn/lib/SplashManager";

}  // namespace

void SlashManager::NotifyFirstFrameFinish() {
  bool& notified = Engine::Service<Statics>().IsNotified;
  if (notified) return;
  NativeBridge::CallStaticVoidMethod(kJavaClass, "onFirstFrameFinish", nullptr);
  // Set only after the call, so if that throws, the next call tries again.
  notified = true;
}

bool SlashManager::HasSplash() { return NativeBridge::CallStaticBoolMethod(kJavaClass, "hasSplash", nullptr); }

void SlashManager::OnAllSplashFinish() {
  RaiseOnce(Engine::Service<Statics>().DidAllSplashFinished, [] {
    Log::Info("OnAllSplashFinish");
    NativeCore::CallActivityMethod("InitalizeSdkInGameApp");
  });
}

}  // namespace Zarn
