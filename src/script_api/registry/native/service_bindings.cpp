/*
 * Publishes SDKCenter and the services behind it to scripts. A script asks SDKCenter for a service
 * through one of its getters, then calls methods on the object it receives. Outcomes of sharing,
 * push registration and rewarded ads come back through callback fields, and the delegate types of
 * those fields are registered beside them as kinds. Entries made with Function, such as
 * GetInstance and Operate, are called without an instance, while Method entries need one.
 */
#include "native/services/account.h"
#include "native/services/admob.h"
#include "native/services/bug_report.h"
#include "native/services/game_analytics.h"
#include "native/services/game_voice.h"
#include "native/services/local_push.h"
#include "native/services/remote_push.h"
#include "native/services/sdk_center.h"
#include "native/services/share.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_SDKCenterWrap::Register(State& state) {
  // Get is a template and a script cannot name a C++ type argument, so each service has its own
  // instantiation under its own script name: GetShare runs SDKCenter::Get<Share>, GetAdmob runs
  // SDKCenter::Get<Admob>. SetGameAnalytics is the only setter here; the other services can be
  // fetched but not replaced through this table.
  state.Class<SDKCenter>()
      .Function<&SDKCenter::GetInstance>("GetInstance")
      .Function<&SDKCenter::Get<Account>>("GetAccount")
      .Function<&SDKCenter::Get<GameAnalytics>>("GetGameAnalytics")
      .Function<&SDKCenter::Get<LocalPush>>("GetLocalPush")
      .Function<&SDKCenter::Get<Share>>("GetShare")
      .Function<&SDKCenter::Get<BugReport>>("GetBugReport")
      .Function<&SDKCenter::Get<GameVoice>>("GetGameVoice")
      .Function<&SDKCenter::Get<RemotePush>>("GetRemotePush")
      .Function<&SDKCenter::Get<Admob>>("GetAdmob")
      .Function<&SDKCenter::SetGameAnalytics>("SetGameAnalytics");
}

void Zarn_GameAnalyticsWrap::Register(State& state) {
  // Reporting is split into one method per event, and no callback is registered, so this entry
  // gives a script no later notice of how a commit went. GetOtherInfo and SetOtherInfo are plain
  // methods here, not a variable, so scripts have to call them.
  state.Class<GameAnalytics>()
      .Method<&GameAnalytics::Prepare>("Prepare")
      .Method<&GameAnalytics::GetOtherInfo>("GetOtherInfo")
      .Method<&GameAnalytics::SetOtherInfo>("SetOtherInfo")
      .Method<&GameAnalytics::CommitRoleRegister>("CommitRoleRegister")
      .Method<&GameAnalytics::CommitRoleInfo>("CommitRoleInfo")
      .Method<&GameAnalytics::CommitPurchaseRequest>("CommitPurchaseRequest")
      .Method<&GameAnalytics::CommitPurchaseSuccess>("CommitPurchaseSuccess")
      .Method<&GameAnalytics::CommitCoinUse>("CommitCoinUse")
      .Method<&GameAnalytics::CommitItemUse>("CommitItemUse")
      .Method<&GameAnalytics::RoleLevelUpgrade>("RoleLevelUpgrade")
      .Method<&GameAnalytics::RoleNameUpdate>("RoleNameUpdate")
      .Method<&GameAnalytics::CommitCustomEvent>("CommitCustomEvent")
      .Method<&GameAnalytics::CommitMissionBegin>("CommitMissionBegin")
      .Method<&GameAnalytics::CommitMissionEnd>("CommitMissionEnd")
      .Method<&GameAnalytics::CommitMissionFailed>("CommitMissionFailed")
      .Method<&GameAnalytics::CommitReward>("CommitReward")
      .Constructor<>();
}

void Zarn_ShareWrap::Register(State& state) {
  // Sharing, liking and inviting each have a callback field and a delegate kind of their own. A
  // new outcome needs both lines: the Variable lets a script assign the handler, and the Kind
  // registers the type of that handler.
  state.Class<Share>()
      .Function<&Share::Operate>("Operate")
      .Method<&Share::Prepare>("Prepare")
      .Method<&Share::IsDefault>("IsDefault")
      .Method<&Share::ShareText>("ShareText")
      .Method<&Share::ShareImage>("ShareImage")
      .Method<&Share::ShareMusic>("ShareMusic")
      .Method<&Share::ShareVideo>("ShareVideo")
      .Method<&Share::ShareLink>("ShareLink")
      .Method<&Share::ShareLike>("ShareLike")
      .Method<&Share::ShareInvite>("ShareInvite")
      .Constructor<>()
      .Variable<&Share::DidShareFinishCallback>("DidShareFinishCallback")
      .Variable<&Share::DidLikeFinishCallback>("DidLikeFinishCallback")
      .Variable<&Share::DidInviteFinishCallback>("DidInviteFinishCallback")
      .Kind<Share::DidShareFinish>()
      .Kind<Share::DidLikeFinish>()
      .Kind<Share::DidInviteFinish>();
}

void Zarn_LocalPushWrap::Register(State& state) {
  // The string is what a script looks up, so CallFuntionBegin has to be written in scripts just as
  // it stands here. Altering it would still build and would fail only when a script asks for the
  // old name.
  state.Class<LocalPush>()
      .Method<&LocalPush::Prepare>("Prepare")
      .Method<&LocalPush::SetOtherInfo>("SetOtherInfo")
      .Method<&LocalPush::CallFuntionBegin>("CallFuntionBegin")
      .Method<&LocalPush::AddFunctionParam>("AddFunctionParam")
      .Method<&LocalPush::CallFunction>("CallFunction")
      .Method<&LocalPush::CallFunctionEnd>("CallFunctionEnd")
      .Method<&LocalPush::CancelPush>("CancelPush")
      .Method<&LocalPush::SetPush>("SetPush")
      .Constructor<>();
}

void Zarn_RemotePushWrap::Register(State& state) {
  // The token belongs to the class and not to an instance. Scripts see it as m_token, but it goes
  // through a pair of functions: reading it runs Token and assigning it runs SetToken.
  state.Class<RemotePush>()
      .Method<&RemotePush::Prepare>("Prepare")
      .Method<&RemotePush::RegisterPush>("RegisterPush")
      .Method<&RemotePush::UnregisterPush>("UnregisterPush")
      .Function<&RemotePush::Operate>("Operate")
      .Constructor<>()
      .StaticVariable<&RemotePush::Token, &RemotePush::SetToken>("m_token")
      .Variable<&RemotePush::DidRegisterFinishCallback>("DidRegisterFinishCallback")
      .Kind<RemotePush::DidRegisterFinish>();
}

void Zarn_AdmobWrap::Register(State& state) {
  // Six callback fields are matched by six delegate kinds. Failing to load and failing to show are
  // separate callbacks, as are closing the ad and earning the reward, so a script must not take
  // the closed callback as proof that the reward was earned.
  state.Class<Admob>()
      .Function<&Admob::Operate>("Operate")
      .Method<&Admob::Prepare>("Prepare")
      .Method<&Admob::CreateRewardAd>("CreateRewardAd")
      .Method<&Admob::ShowRewardAd>("ShowRewardAd")
      .Constructor<>()
      .Variable<&Admob::DidRewardedAdLoadedCallback>("DidRewardedAdLoadedCallback")
      .Variable<&Admob::DidRewardedAdFailedToLoadCallback>("DidRewardedAdFailedToLoadCallback")
      .Variable<&Admob::DidRewardedAdOpenedCallback>("DidRewardedAdOpenedCallback")
      .Variable<&Admob::DidRewardedAdClosedCallback>("DidRewardedAdClosedCallback")
      .Variable<&Admob::DidRewardedAdFailedToShowCallback>("DidRewardedAdFailedToShowCallback")
      .Variable<&Admob::DidUserEarnedRewardCallback>("DidUserEarnedRewardCallback")
      .Kind<Admob::DidRewardedAdLoaded>()
      .Kind<Admob::DidRewardedAdFailedToLoad>()
      .Kind<Admob::DidRewardedAdOpened>()
      .Kind<Admob::DidRewardedAdClosed>()
      .Kind<Admob::DidRewardedAdFailedToShow>()
      .Kind<Admob::DidUserEarnedReward>();
}

void Zarn_BugReportWrap::Register(State& state) {
  // Every entry is an instance method or the constructor, so a script needs a BugReport object
  // before it can set the user, a value or a tag.
  state.Class<BugReport>()
      .Method<&BugReport::Prepare>("Prepare")
      .Method<&BugReport::SetUserIdentifier>("SetUserIdentifier")
      .Method<&BugReport::SetUserValue>("SetUserValue")
      .Method<&BugReport::SetTag>("SetTag")
      .Method<&BugReport::ReportExceptionWithCategory>("ReportExceptionWithCategory")
      .Constructor<>();
}
