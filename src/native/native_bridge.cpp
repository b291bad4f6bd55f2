#include "native/native_bridge.h"

#include <set>

#include "core/runloop.h"
#include "native/native_core.h"
#include "native/permission_manager.h"
#include "native/slash_manager.h"
#include "platform/base/failure_text.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

/// The classes of the host that have no binding, which the scripts therefore cannot tell of.
constexpr std::string_view kUnboundClasses[] = {
    "DelegateFactory",
    "LuaBinder",
    "RecordDataMgr",
    "Tamrel.ImageLayer",
    "Tamrel.MapObject",
    "Tamrel.MapObjectLayer",
    "Tamrel.Object",
    "Tamrel.Property",
    "Tamrel.PropertyCollection",
    "Tamrel.TileAnimation",
    "Tamrel.TileFrame",
    "Tamrel.TileGrid",
    "Tamrel.TileObject",
    "Tamrel.TileSet",
    "Tamrel.Utils.AnimatedSprite",
    "Tamrel.Utils.SortingOrderAutoCalculator",
    "Tamrel.Utils.SpriteFrame",
    "Tamrel.Utils.Task",
    "Tamrel.Utils.TaskManager",
    "Tamrel.Utils.Triangulator",
    "VorelUI.SmallList",
    "VorelUI.VorelScroller.IVorelScrollerDelegate",
    "Zarn.AbstractTimer",
    "Zarn.ApkReader",
    "Zarn.AssetBundleLoader",
    "Zarn.BorderManager",
    "Zarn.ButtonLuaExtension",
    "Zarn.ComponentExtensions",
    "Zarn.CoreDLLName",
    "Zarn.DictionayExtension",
    "Zarn.EffectTextBind",
    "Zarn.FileCoperEvent",
    "Zarn.FileUtilsLuaExtention",
    "Zarn.FrameTimer",
    "Zarn.GameVoice",
    "Zarn.GridScrollerCell",
    "Zarn.GridScrollerLuaExtention",
    "Zarn.HttpRunLoopParam",
    "Zarn.HttpUtil",
    "Zarn.IGridScrollerDelegate",
    "Zarn.ImageLuaExtension",
    "Zarn.LoadedAssetBundle",
    "Zarn.LuaEngine",
    "Zarn.LuaFileLoader",
    "Zarn.NativeBridge.NativeEvent",
    "Zarn.NativeHelper",
    "Zarn.RPCClientRunloop",
    "Zarn.RPCDataLuaExtension",
    "Zarn.RawImageBind",
    "Zarn.ResFile",
    "Zarn.Runloop",
    "Zarn.SDKSyncEvent",
    "Zarn.SQLiteLuaExtension",
    "Zarn.ScrollPageExtension",
    "Zarn.SdfTextBind",
    "Zarn.SkeletonEventExtension",
    "Zarn.TextLuaExtension",
    "Zarn.Time",
    "Zarn.TimeEvent",
    "Zarn.Timer",
    "Zarn.TimerLoop",
    "Zarn.TransformExtensions",
    "Zarn.UILongTouchDelegate",
    "Zarn.UISkeletonExtension",
};

struct HostOperations {
  using Methods = std::map<std::string, NativeBridge::HostOperation>;

  std::map<std::string, Methods> classes = {
      {"Zarn.PermissionManager",
       {{"OnPermissionGranted", [](auto) { PermissionManager::OnPermissionGranted(); }},
        {"OnPermissionDenied", [](auto) { PermissionManager::OnPermissionDenied(); }}}},
      {"Zarn.SlashManager", {{"OnAllSplashFinish", [](auto) { SlashManager::OnAllSplashFinish(); }}}},
  };
  /// Those of the scripts' bindings, as the first interpreter had them before any script ran, and the others.
  std::set<std::string, std::less<>> known{std::begin(kUnboundClasses), std::end(kUnboundClasses)};
};

/// The operation that Java calls by these names, or null.
const NativeBridge::HostOperation* FindOperation(const std::string& className, const std::string& methodName) {
  const auto& classes = Engine::Service<HostOperations>().classes;
  const auto methods = classes.find(className);
  if (methods == classes.end()) return nullptr;
  const auto method = methods->second.find(methodName);
  return method == methods->second.end() ? nullptr : &method->second;
}

/// Java may name any of the host's classes, though it reaches only the operations entered.
bool IsHostClass(const std::string& name) {
  const auto& host = Engine::Service<HostOperations>();
  return host.classes.contains(name) || host.known.contains(name);
}

/// A call from Java on its way to the main thread.
class NativeEvent : public RunloopObserver {
 public:
  NativeEvent(const char* className, const char* methodName, CDictionary* parameters)
      : m_className(NativeCore::Copy(className).value_or("")),
        m_methodName(NativeCore::Copy(methodName).value_or("")),
        m_parameters(NativeHelper::ParseDictionary(parameters)) {}

  void Operate() override {
    const NativeBridge::HostOperation* found = FindOperation(m_className, m_methodName);
    if (!found && !IsHostClass(m_className)) return Log::Info("NativeBridge class not found {}", m_className);
    if (!found) return Log::Info("NativeBridge method not found {}", m_methodName);

    // A copy, because the operation may restart the scripts, which enters it anew.
    const NativeBridge::HostOperation operation = *found;
    if (const OptionalText failure = FailureText([&] { operation(m_parameters); })) Log::Error("{}", *failure);
  }

 private:
  std::string m_className;
  std::string m_methodName;
  Ref<StringMap> m_parameters;
};

void OnJavaCall(const char* className, const char* methodName, CDictionary* parameters) {
  Log::Guard([&] { Runloop::Add(New<NativeEvent>(className, methodName, parameters)); });
}

}  // namespace

void NativeBridge::Init() {
  NativeCore::Attach();
  CORE(CNativeBridgeSetCallback)(OnJavaCall);
}

void NativeBridge::AddHostClasses(const std::vector<std::string>& names) {
  Engine::Service<HostOperations>().known.insert(names.begin(), names.end());
}

void NativeBridge::AddHostOperation(std::string className, std::string methodName, HostOperation operation) {
  Engine::Service<HostOperations>().classes[std::move(className)][std::move(methodName)] = std::move(operation);
}

void NativeBridge::CallStaticVoidMethod(Name className, Name methodName, Map map) {
  CORE(CNativeBridgeCallStaticVoidMethod)(className, methodName, map);
}

int NativeBridge::CallStaticIntMethod(Name className, Name methodName, Map map) {
  return CORE(CNativeBridgeCallStaticIntMethod)(className, methodName, map);
}

float NativeBridge::CallStaticFloatMethod(Name className, Name methodName, Map map) {
  return CORE(CNativeBridgeCallStaticFloatMethod)(className, methodName, map);
}

std::int64_t NativeBridge::CallStaticLongMethod(Name className, Name methodName, Map map) {
  return CORE(CNativeBridgeCallStaticLongMethod)(className, methodName, map);
}

double NativeBridge::CallStaticDoubleMethod(Name className, Name methodName, Map map) {
  return CORE(CNativeBridgeCallStaticDoubleMethod)(className, methodName, map);
}

OptionalText NativeBridge::CallStaticStringMethod(Name className, Name methodName, Map map) {
  return CORE(CNativeBridgeCallStaticStringMethod)(className, methodName, map);
}

bool NativeBridge::CallStaticBoolMethod(Name className, Name methodName, Map map) {
  return CORE(CNativeBridgeCallStaticBoolMethod)(className, methodName, map) == 1;
}

void NativeBridge::CallStaticVoidMethodByBrivo(Name className, Name methodName, Wrapper wrapper) {
  CallStaticVoidMethod(className, methodName, wrapper ? wrapper->_data : nullptr);
}

bool NativeBridge::CallStaticBoolMethodByBrivo(Name className, Name methodName, Wrapper wrapper) {
  return CallStaticBoolMethod(className, methodName, wrapper ? wrapper->_data : nullptr);
}

}  // namespace Zarn
