#pragma once

#include "core/error.h"
#include "native/native_core.h"

namespace Zarn {

/// Rewarded video ads; zarncore/promotion.h tells what each entry does.
class Admob : public Object {
  OBJECT(Object, "Zarn.Admob");

  using DidRewardedAdLoaded = Callback<void(), "Zarn.Admob.DidRewardedAdLoaded">;
  using DidRewardedAdOpened = Callback<void(), "Zarn.Admob.DidRewardedAdOpened">;
  using DidRewardedAdClosed = Callback<void(), "Zarn.Admob.DidRewardedAdClosed">;
  /// The error is null when the core gave no text.
  using DidRewardedAdFailedToLoad = Callback<void(Ref<Error>), "Zarn.Admob.DidRewardedAdFailedToLoad">;
  using DidRewardedAdFailedToShow = Callback<void(Ref<Error>), "Zarn.Admob.DidRewardedAdFailedToShow">;
  using DidUserEarnedReward = Callback<void(OptionalText type, int amount), "Zarn.Admob.DidUserEarnedReward">;

  Admob();

  /// Raises the callback of that event on the hub's bridge.
  static void Operate(const Ref<Error>& error, const OptionalText& type, int amount, int eventType);

  void Prepare() { CORE(CAdmobPrepare)(); }
  void CreateRewardAd(CoreText adUnit, CoreText userId, CoreText customData) {
    CORE(CAdmobCreateRewardAd)(adUnit, userId, customData);
  }
  void ShowRewardAd() { CORE(CAdmobShowRewardAd)(); }

  DidRewardedAdLoaded DidRewardedAdLoadedCallback;
  DidRewardedAdFailedToLoad DidRewardedAdFailedToLoadCallback;
  DidRewardedAdOpened DidRewardedAdOpenedCallback;
  DidRewardedAdClosed DidRewardedAdClosedCallback;
  DidRewardedAdFailedToShow DidRewardedAdFailedToShowCallback;
  DidUserEarnedReward DidUserEarnedRewardCallback;
};

}  // namespace Zarn
