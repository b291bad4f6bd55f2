/*
 * Declares the registration entry points that the binding sources define. The host's classes are
 * kept as macro lists that take another macro `X` and apply it to each name, so one list can serve
 * several purposes. Here they are expanded once to declare a struct per name. The platform's own
 * bindings are plain functions in `PlatformBindings` and are declared one by one. The header also
 * brings `Opt` and `State` into the global namespace, where the binding sources use them
 * unqualified.
 */
#pragma once

#include "platform/bridge/bridge.h"

// The bindings of the host's own classes, module by module, in the order in which they are registered. Each is a class
// with one operation, `Register`, which the file of its subject defines.

// clang-format off
#define GLOBAL_WRAPS(X) \
  X(SceneLoadManagerWrap) \
  X(UIRoot2dWrap) \
  X(I18nSettingWrap) \
  X(FileLoggerWrap) \
  X(LogSysWrap) \
  X(WebPanelMgrWrap) \
  X(UIClickEffectWrap) \
  X(ParticleRenderSortingOrderWrap) \
  X(GestureSliderWrap) \
  X(WaterWaveEffectWrap) \
  X(CombineTestWrap) \
  X(UIDrawRadarWrap) \
  X(AnimatorCtrlWrap) \
  X(SkeletonObjSortCtrlWrap) \
  X(FlickaImageWrap) \
  X(FlickaImageAspectControllerWrap) \
  X(MoviePlayBehaviourWrap) \
  X(MainCitySceneMgrWrap) \
  X(LongPressOrClickEventTriggerWrap) \
  X(BrivoGameApplicationWrap) \
  X(CurlixWrap) \
  X(DESEncryptWrap) \
  X(AESEncryptWrap) \
  X(Base64EncryptWrap) \
  X(ParticleAutoDestructionWrap) \
  X(PostEffectBaseWrap)

// To add a binding, add its name here and define its `Register`. Every line but the last must end
// in a backslash, and a `//` comment inside the list would swallow the lines joined after it. A
// name may stand in these lists only once, because a repeat would define the same struct twice.
// The position matters too, as it sets the order of registration.
#define ZARN_WRAPS(X) \
  X(Zarn_BrivoDirectoryStringStringWrap) \
  X(Zarn_PuppetModelWrap) \
  X(Zarn_PuppetPlayerWrap) \
  X(Zarn_UIHelperWrap) \
  X(Zarn_TiledMapComponentWrap) \
  X(Zarn_SDKCenterWrap) \
  X(Zarn_AccountWrap) \
  X(Zarn_GameAnalyticsWrap) \
  X(Zarn_ShareWrap) \
  X(Zarn_LocalPushWrap) \
  X(Zarn_RemotePushWrap) \
  X(Zarn_AdmobWrap) \
  X(Zarn_UnzipWrap) \
  X(Zarn_UnzipEventWrap) \
  X(Zarn_Md5Wrap) \
  X(Zarn_SQLiteWrap) \
  X(Zarn_ErrorWrap) \
  X(Zarn_GreyWrap) \
  X(Zarn_LangWrap) \
  X(Zarn_CoreWrap) \
  X(Zarn_RPCClientWrap) \
  X(Zarn_RPCDataWrap) \
  X(Zarn_ReachabilityWrap) \
  X(Zarn_AssetsUtilsWrap) \
  X(Zarn_I18nUtilsWrap) \
  X(Zarn_FileUtilsWrap) \
  X(Zarn_HttpRequestWrap) \
  X(Zarn_HttpDataTaskWrap) \
  X(Zarn_HttpDownloadTaskWrap) \
  X(Zarn_HttpURLWrap) \
  X(Zarn_SoundManagerWrap) \
  X(Zarn_GridScrollerWrap) \
  X(Zarn_LuaVorelScrollerDelegateWrap) \
  X(Zarn_LuaVorelScrollerCellViewWrap) \
  X(Zarn_FrameImgeWrap) \
  X(Zarn_GridCellWrap) \
  X(Zarn_UILongTouchWrap) \
  X(Zarn_UIKeyHandlerWrap) \
  X(Zarn_UIDragHandlerWrap) \
  X(Zarn_UIClickHandlerWrap) \
  X(Zarn_LuaUILongTouchDelegateWrap) \
  X(Zarn_UIDropableWrap) \
  X(Zarn_UIDragableWrap) \
  X(Zarn_ScrollPageWrap) \
  X(Zarn_GestureScrollRectWrap) \
  X(Zarn_VarBindInfoWrap) \
  X(Zarn_ButtonBindWrap) \
  X(Zarn_TextBindWrap) \
  X(Zarn_ScrollRectBindWrap) \
  X(Zarn_GridScrollerBindWrap) \
  X(Zarn_ToggleBindWrap) \
  X(Zarn_ImageBindWrap) \
  X(Zarn_SliderBindWrap) \
  X(Zarn_InputFieldBindWrap) \
  X(Zarn_ScrollbarBindWrap) \
  X(Zarn_SceneObjectBindWrap) \
  X(Zarn_VorelScrollerBindWrap) \
  X(Zarn_VorelScrollerCellViewBindWrap) \
  X(Zarn_LuaGridCellBindWrap) \
  X(Zarn_LuaViewBindWrap) \
  X(Zarn_LuaBehaviourWrap) \
  X(Zarn_LuaViewBehaviourWrap) \
  X(Zarn_LuaGridCellWrap) \
  X(Zarn_LuaGridScrollerDelegateWrap) \
  X(Zarn_SpriteTouchWrap) \
  X(Zarn_UpdateManagerWrap) \
  X(Zarn_ManifestWrap) \
  X(Zarn_FileCoperWrap) \
  X(Zarn_FileDeleterWrap) \
  X(Zarn_DeviceUtilWrap) \
  X(Zarn_DiffResultWrap) \
  X(Zarn_SkeletonCenterWrap) \
  X(Zarn_SlashManagerWrap) \
  X(Zarn_NativeBridgeWrap) \
  X(Zarn_BugReportWrap) \
  X(Zarn_ZLibUtilsWrap) \
  X(Zarn_WordFilterWrap) \
  X(Zarn_DragWrap) \
  X(Zarn_AccelerationUIWrap) \
  X(Zarn_CacheImageWrap) \
  X(Zarn_PermissionManagerWrap) \
  X(Zarn_ClipboardExtensionWrap) \
  X(Zarn_RunloopObserverWrap) \
  X(Zarn_GameApplicationWrap) \
  X(Zarn_Manifest_InfoWrap)

// The prefix of a name is just part of the identifier: nothing here splits it, so the struct and
// its definition must use the full spelling.
#define VOREL_WRAPS(X) \
  X(VorelUI_SmallList_TypeWrap) \
  X(VorelUI_VorelScroller_VorelScrollerWrap) \
  X(VorelUI_VorelScroller_VorelScrollerCellViewWrap)

#define TAMREL_WRAPS(X) \
  X(Tamrel_MapWrap) \
  X(Tamrel_TileWrap) \
  X(Tamrel_LayerWrap) \
  X(Tamrel_TileLayerWrap)
// clang-format on

using Bridge::Opt;
using Bridge::State;

// `X(Zarn_DragWrap)` becomes `struct Zarn_DragWrap { static void Register(State& state); };`. The
// closing semicolon is part of the macro, which is why the entries in the lists have no
// separators. `State` has to be visible before the expansion, so the using declarations stand
// above it.
#define DECLARE_WRAP(Wrap)              \
  struct Wrap {                         \
    static void Register(State& state); \
  };
// These four lines produce all the structs. The helper macro is then removed so that it does not
// leak into including files, while the lists stay defined and can be applied to another macro.
GLOBAL_WRAPS(DECLARE_WRAP)
ZARN_WRAPS(DECLARE_WRAP)
VOREL_WRAPS(DECLARE_WRAP)
TAMREL_WRAPS(DECLARE_WRAP)
#undef DECLARE_WRAP

/// The bindings of the platform, subject by subject.
namespace PlatformBindings {

// These functions are not covered by the lists above, so a new subject needs its own declaration
// here, a definition and an explicit call. All take the same state by reference and return
// nothing.
void BindTween(State& state);
void BindScene(State& state);
void BindApplication(State& state);
void BindAssets(State& state);
void BindDevice(State& state);
void BindRendering(State& state);
void BindCanvas(State& state);
void BindLayout(State& state);
void BindText(State& state);
void BindWidgets(State& state);
void BindEventSystem(State& state);
void BindAudio(State& state);
void BindAnimation(State& state);
void BindParticles(State& state);
void BindPhysics(State& state);
void BindVideo(State& state);
void BindWebView(State& state);
void BindRichText(State& state);
void BindSkeleton(State& state);
void BindWire(State& state);
void BindImageEffects(State& state);
void BindUIEffects(State& state);

/// The members that the host adds to the platform's classes.
void BindTransformExtensions(State& state);
// Kept apart from `BindLayout` and its neighbours so that members added by the host do not mix
// with the platform's own.
void BindLayoutRectExtensions(State& state);
void BindButtonExtensions(State& state);
void BindGraphicExtensions(State& state);
void BindSkeletonExtensions(State& state);

/// Only announces the classes that are bound when a script first needs them.
void PreloadRareClasses(State& state);

}  // namespace PlatformBindings
