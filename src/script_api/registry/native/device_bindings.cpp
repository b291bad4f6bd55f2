#include "native/core.h"
#include "native/device_util.h"
#include "native/native_bridge.h"
#include "native/permission_manager.h"
#include "native/slash_manager.h"
#include "platform/engine/device/device.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_CoreWrap::Register(State& state) {
  state.Class<Core>()
      .Constructor<>()
      .StaticVariable<&Core::Version>("Version")
      .StaticVariable<&Core::iOSIdentifier>("iOSIdentifier")
      .StaticVariable<&Core::Statics::ButtonSoundEffect>("ButtonSoundEffect")
      .StaticVariable<&Core::Statics::GlobalSoundOpen>("GlobalSoundOpen")
      .StaticVariable<&Core::IsEmulateStatus>("IsEmulateStatus");
}

void Zarn_DeviceUtilWrap::Register(State& state) {
  state.Class<DeviceUtil>()
      .Function<&DeviceUtil::JoinQQGroup>("JoinQQGroup")
      .Function<&DeviceUtil::IsARKitSupported>("IsARKitSupported")
      .Constructor<>()
      .StaticVariable<&DeviceUtil::NetAvailable>("NetAvailable")
      .StaticVariable<&Engine::Device::SystemLanguage>("GetSystemLanguage")
      .StaticVariable<&Engine::Device::UniqueId>("UUID")
      .StaticVariable<&Engine::Device::Model>("DeviceModel")
      .StaticVariable<&DeviceUtil::Version>("SystemVersion")
      .StaticVariable<&DeviceUtil::IsWifi>("IsWifi")
      .StaticVariable<&DeviceUtil::DeviceType>("DeviceType")
      .StaticVariable<&DeviceUtil::IsIOS>("IsIOS")
      .StaticVariable<&DeviceUtil::IsAndroid>("IsAndroid")
      .StaticVariable<&DeviceUtil::BundleIdentifier>("BundleIdentifier")
      .StaticVariable<&DeviceUtil::Version>("Version")
      .StaticVariable<&DeviceUtil::Build>("Build")
      .StaticVariable<&DeviceUtil::CPU>("CPU");
}

void Zarn_NativeBridgeWrap::Register(State& state) {
  state.Class<NativeBridge>()
      .Function<&NativeBridge::Init>("Init")
      .Function<&NativeBridge::CallStaticVoidMethod>("CallStaticVoidMethod")
      .Function<&NativeBridge::CallStaticVoidMethodByBrivo>("CallStaticVoidMethodByBrivo")
      .Function<&NativeBridge::CallStaticIntMethod>("CallStaticIntMethod")
      .Function<&NativeBridge::CallStaticFloatMethod>("CallStaticFloatMethod")
      .Function<&NativeBridge::CallStaticLongMethod>("CallStaticLongMethod")
      .Function<&NativeBridge::CallStaticDoubleMethod>("CallStaticDoubleMethod")
      .Function<&NativeBridge::CallStaticStringMethod>("CallStaticStringMethod")
      .Function<&NativeBridge::CallStaticBoolMethod>("CallStaticBoolMethod")
      .Function<&NativeBridge::CallStaticBoolMethodByBrivo>("CallStaticBoolMethodByBrivo")
      .Constructor<>();
}

void Zarn_PermissionManagerWrap::Register(State& state) {
  state.Class<PermissionManager>()
      .Function<&PermissionManager::RequestPermission>("RequestPermission")
      .Constructor<>()
      .StaticVariable<&PermissionManager::Statics::DidPermissionGranted>("DidPermissionGranted")
      .StaticVariable<&PermissionManager::Statics::DidPermissionDenied>("DidPermissionDenied")
      .Kind<PermissionManager::DidPermissionGrantedDelegate>()
      .Kind<PermissionManager::DidPermissionDeniedDelegate>();
}

void Zarn_SlashManagerWrap::Register(State& state) {
  state.Class<SlashManager>()
      .Function<&SlashManager::NotifyFirstFrameFinish>("NotifyFirstFrameFinish")
      .Function<&SlashManager::HasSplash>("HasSplash")
      .Constructor<>()
      .StaticVariable<&SlashManager::Statics::DidAllSplashFinished>("DidAllSplashFinished")
      .Kind<SlashManager::DidAllSplashFinishedDelegate>();
}

void Zarn_ClipboardExtensionWrap::Register(State& state) {
  state.Library("Zarn.ClipboardExtension")
      .Function<&Engine::Device::SetClipboard>("CopyToClipboard")
      .Function<&Engine::Device::Clipboard>("GetClipboardString");
}
