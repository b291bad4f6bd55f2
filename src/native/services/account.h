#pragma once

#include "core/error.h"
#include "core/string_map.h"
#include "native/native_core.h"

namespace Zarn {

/// The account and sign-in service; zarncore/account.h tells what each entry does.
class Account : public Object {
  OBJECT(Object, "Zarn.Account");

  /// The error is null on success.
  using DidLoginFinished = Callback<void(Ref<Error>), "Zarn.Account.DidLoginFinished">;
  using DidLoginCancel = Callback<void(), "Zarn.Account.DidLoginCancel">;
  using DidLogoutFinished = Callback<void(int from), "Zarn.Account.DidLogoutFinished">;
  using DidBindingFinished = Callback<void(Ref<Error>), "Zarn.Account.DidBindingFinished">;
  using DidAntiAddictionQueryFinished = Callback<void(int result), "Zarn.Account.DidAntiAddictionQueryFinished">;

  Account();

  /// Raises the callback of that event on the hub's bridge.
  static void Operate(const Ref<Error>& error, int result, int eventType);

  /// The source of the last logout. The hub's bridge has it as soon as the core reports it, before the event arrives.
  int LogoutFrom() const;
  void SetLogoutFrom(int from);
  static int GetLogoutFrom();
  /// Makes this the bridge that has the core's logout source.
  void FollowCore() { m_ownLogoutFrom.reset(); }

  void Prepare() { CORE(CAccountPrepare)(); }
  void Clean() { CORE(CAccountClean)(); }
  bool IsDefault() { return CORE(CAccountIsDefault)() == 1; }
  bool HasUserCenter() { return CORE(CAccountHasUserCenter)() == 1; }
  bool HasExitWindow() { return CORE(CAccountHasExitWindow)() == 1; }

  OptionalText AccountId() { return CORE(CAccountGetId)(); }
  OptionalText SessionId() { return CORE(CAccountGetSessionId)(); }
  OptionalText AppId() { return CORE(CAccountGetAppId)(); }
  OptionalText AppKey() { return CORE(CAccountGetAppKey)(); }

  void Login() { CORE(CAccountLogin)(); }
  void Logout() { CORE(CAccountLogout)(); }
  void SwtichAccount() { CORE(CAccountSwtichAccount)(); }
  void BindingAccount() { CORE(CAccountBindingAccount)(); }
  void DoAntiAddictionQuery() { CORE(CAccountDoAntiAddictionQuery)(); }

  void GotoUserCetner() { CORE(CAccountGotoUserCetner)(); }
  void GotoBBS() { CORE(CAccountGotoBBS)(); }
  void GotoEnterAPPCetner() { CORE(CAccountGotoEnterAPPCetner)(); }
  void ShowToolbar(bool visible) { CORE(CAccountShowToolbar)(visible); }
  void ShowToolbarWithPlace(bool visible, int place) { CORE(CAccountShowToolbarWithPlace)(visible, place); }
  void ShowDealView() { CORE(CAccountShowDealView)(); }
  void UseSDKExitWindow() { CORE(CAccountUseSDKExitWindow)(); }
  void ApplicationExit() { CORE(CAccountApplicationExit)(); }

  OptionalText GetOtherInfo(CoreText key) { return CORE(CAccountGetOtherInfo)(key); }
  void SetOtherInfo(CoreText key, CoreText value) { CORE(CAccountSetOtherInfo)(key, value); }

  void CallFuntionBegin() { CORE(CAccountCallFuntionBegin)(); }
  void AddFunctionParam(CoreText key, CoreText value) { CORE(CAccountAddFunctionParam)(key, value); }
  void CallFunction(CoreText name) { CORE(CAccountCallFunction)(name); }
  void CallFunctionEnd() { CORE(CAccountCallFunctionEnd)(); }

  void SetSyncParam(CoreText key, CoreText value) { CORE(CAccountSetSyncParam)(key, value); }
  OptionalText GetSyncParam(CoreText key) { return CORE(CAccountGetSyncParam)(key); }
  Ref<BrivoDirectoryStringString> GetAllSyncParam();
  void CleanSyncParam() { CORE(CAccountCleanSyncParam)(); }

  /// The sign-in button of another platform: scripts call these everywhere, and here they do nothing.
  void CreateIosButton(int /*beginX*/, int /*beginY*/, int /*endX*/, int /*endY*/, int /*radius*/, int /*style*/) {}
  void ShowIosButton(bool /*visible*/) {}

  DidLoginFinished DidLoginFinishedCallback;
  DidLoginCancel DidLoginCancelCallback;
  DidLogoutFinished DidLogoutFinishedCallback;
  DidBindingFinished DidBindingFinishedCallback;
  DidAntiAddictionQueryFinished DidAntiAddictionQueryFinishedCallback;

 private:
  std::optional<int> m_ownLogoutFrom = 0;
};

}  // namespace Zarn
