/*
 * Checks that each callback kind in a list can be made from Lua and cannot be mixed with the
 * others. The list is plain text handed to Lua, where one script takes it apart, builds a callback
 * of each kind around nil and tries to add it to those built before. A second test goes the other
 * way and wraps one function in several kinds, where the signature decides whether that is
 * allowed.
 */
#include "rig/host_test.h"

using testing::HasSubstr;

namespace {

/// Each module or class with the constructors of the host's own kinds in it.
constexpr char kConstructors[] = R"(
  Zarn.Account: DidLoginFinished DidLoginCancel DidLogoutFinished DidBindingFinished DidAntiAddictionQueryFinished;
  Zarn.Share: DidShareFinish DidLikeFinish DidInviteFinish;
  Zarn.RemotePush: DidRegisterFinish;
  Zarn.Admob: DidRewardedAdLoaded DidRewardedAdFailedToLoad DidRewardedAdOpened DidRewardedAdClosed
    DidRewardedAdFailedToShow DidUserEarnedReward;
  Zarn.Unzip: OnUnzipProgress OnUnzipFinish;
  Zarn.RPCClient: OnConnectResult OnDisconnect OnOneRPCDataFinish OnLoginResult;
  Zarn.Reachability: DidStatusChange DidApplicationNotPause;
  Zarn.HttpDataTask: OnDataTaskFinish;
  Zarn.HttpDownloadTask: OnTaskProgress OnTaskFinish;
  Zarn.UIKeyHandler: OnUIKeyEscape;
  Zarn.UIDragHandler: OnUIBeginDragDelegate OnUIDragDelegate OnUIEndDragDelegate;
  Zarn.UIClickHandler: OnUIClickDelegate;
  Zarn.UIDropable: VoidDelegate;
  Zarn.UIDragable: VoidDelegate;
  Zarn.ScrollPage: OnPageChangeDelegate;
  Zarn.GestureScrollRect: OnScrollToWorldDelegate OnScrollToCenterDelegate OnPositionChangeDelegate
    OnScaleChangeDelegate OnDragBeginDelegate OnDragEndDelegate OnScrollAnimationDelegate OnClickDelegate;
  Zarn.SpriteTouch: OnMouseDownDelegate OnMouseUpDelegate;
  Zarn.UpdateManager: OnPostUpdateFinish;
  Zarn.FileCoper: OnFileCoperProgress OnFileCoperFinish;
  Zarn.SlashManager: DidAllSplashFinishedDelegate;
  Zarn.Drag: OnDragingDelegate OnDragBeginDelegate OnDragEndDelegate OnClickDelegate;
  Zarn.PermissionManager: DidPermissionGrantedDelegate DidPermissionDeniedDelegate;
  GestureSlider: OnPrePageDelegate OnNextPageDelegate;
  AnimatorCtrl: OnEventCallDelegate OnShowStartDelegate OnShowEndDelegate OnHideStartDelegate OnHideEndDelegate
    OnPlayEndDelegate;
  LongPressOrClickEventTrigger: OnLongPressDelegate OnClickDelegate OnLongPressExitDelegate;
  Curlix: OneClickDelegate TwoClickDelegate ThreeClickDelegate FourClickDelegate FiveClickDelegate;
  VorelUI.VorelScroller: CellViewVisibilityChangedDelegate CellViewWillRecycleDelegate ScrollerScrolledDelegate
    ScrollerSnappedDelegate ScrollerScrollingChangedDelegate ScrollerTweeningChangedDelegate;
  Tamrel: MapObjectFinder;
  Engine.Events: Action_Zarn_LuaViewBehaviour;
  Lib: Action_Tamrel_Map;
  UIEffects.CapturedBlurImage: OnBeginCaptureDelegate OnEndUpdateRTDelegate;
)";

TEST_F(HostTest, EveryCallbackKindHasItsConstructorAndPassesForNoOther) {
  // The list goes in as a Lua long string, so its line breaks need no escapes; a ]] inside it
  // would end the string early.
  Lua(fmt::format("constructors = [[{}]]", kConstructors));
  // The outer pattern takes a path up to its colon and the names up to the next semicolon; %S+
  // splits those at white space, so an entry may run over several lines. Adding a callback to
  // itself must work, which shows that the later failures come from the kinds and not from adding
  // as such. The literal needs its own delimiter because the script contains a parenthesis
  // followed by a quote.
  Lua(R"lua(
    made = {}
    for path, names in constructors:gmatch("([%w.]+):(.-);") do
      for name in names:gmatch("%S+") do
        local callback = assert(loadstring("return " .. path .. "." .. name .. "(nil)"))()
        assert(tostring(callback) == path .. "." .. name, name)
        assert(pcall(function() return callback + callback end), name)
        for _, other in ipairs(made) do assert(not pcall(function() return callback + other end), name) end
        made[#made + 1] = callback
      end
    end)lua");
  // Without the count, a pattern that matched nothing would pass. It must change with the list.
  EXPECT_EQ(Number("#made"), 81);
}

TEST_F(HostTest, OneFunctionServesKindsThatLookAlikeToScripts) {
  // The table keeps both callbacks reachable while the next line asks for a third kind around the
  // same function.
  Lua("function f() end held = {Zarn.RemotePush.DidRegisterFinish(f), AnimatorCtrl.OnEventCallDelegate(f)}");
  // The clash shows when the callback is made, before anything calls it.
  EXPECT_THAT(LuaError("Zarn.Account.DidLogoutFinished(f)"), HasSubstr("another signature"));
}

}  // namespace
