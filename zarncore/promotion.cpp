// Every share succeeds, and every ad is watched to its end at once.

#include "call.h"

using namespace Desktop;

namespace {

// Raises the callback with the text first and the code second, as CShareCallback takes them.
// Outcome 5 with "denied" arrives as ("denied", 5), a failure; code 5 without text still counts as
// a success, because only the error text decides. `callback` must be a literal, since the posted
// work reads it later, and must match a registered name, or nothing is called.
void Finish(const Call& call, const char* callback = "CShareDidShareFinish") {
  const Outcome outcome = call.ChosenOr(0);
  Raise(callback, outcome.text, outcome.code);
}

}  // namespace

void CShareInit() { THIS_CALL(); }

// The three callbacks have the same type, so the compiler would not notice if two were swapped.
void CShareSetCallback(CShareCallback* didShare, CShareCallback* didLike, CShareCallback* didInvite) {
  Register("CShareDidShareFinish", didShare);
  Register("CShareDidLikeFinish", didLike);
  Register("CShareDidInviteFinish", didInvite);
  THIS_CALL();
}

void CSharePrepare() { THIS_CALL(); }
int CShareIsDefault() { return THIS_CALL().ChosenOr(1).code; }

// The callback runs on the core's thread, possibly before this returns.
void CShareShareText(const char* text, int scene) { Finish(THIS_CALL(text, scene)); }

void CShareShareImage(const char* image, const char* thumbImage, const char* tagName, const char* description,
                      const char* title, const char* messageExt, const char* action, int scene, int shareType) {
  Finish(THIS_CALL(image, thumbImage, tagName, description, title, messageExt, action, scene, shareType));
}

void CShareShareMusicURL(const char* musicURL, const char* dataURL, const char* description, const char* title,
                         const char* thumbImage, int scene) {
  Finish(THIS_CALL(musicURL, dataURL, description, title, thumbImage, scene));
}

void CShareShareVideoURL(const char* videoURL, const char* description, const char* title, const char* thumbImage,
                         int scene) {
  Finish(THIS_CALL(videoURL, description, title, thumbImage, scene));
}

void CShareShareLinkURL(const char* url, const char* tagName, const char* description, const char* title,
                        const char* thumbImage, int scene) {
  Finish(THIS_CALL(url, tagName, description, title, thumbImage, scene));
}

void CShareLike(CDictionary* parameters) { Finish(THIS_CALL(parameters), "CShareDidLikeFinish"); }

void CShareInvite(const char* appLinkURL, const char* description, const char* image, CDictionary* parameters) {
  Finish(THIS_CALL(appLinkURL, description, image, parameters), "CShareDidInviteFinish");
}

void CAdmobInit() { THIS_CALL(); }

void CAdmobSetCallback(CAdmobNotice* loaded, CAdmobFailure* failedToLoad, CAdmobNotice* opened, CAdmobNotice* closed,
                       CAdmobFailure* failedToShow, CAdmobReward* earnedReward) {
  // Register drops each callback's type and Raise rebuilds it from the values it is given. The
  // values raised below must therefore keep the order and types of these signatures: code then
  // text for a failure, text then amount for the reward.
  Register("CAdmobDidRewardedAdLoaded", loaded);
  Register("CAdmobDidRewardedAdFailedToLoad", failedToLoad);
  Register("CAdmobDidRewardedAdOpened", opened);
  Register("CAdmobDidRewardedAdClosed", closed);
  Register("CAdmobDidRewardedAdFailedToShow", failedToShow);
  Register("CAdmobDidUserEarnedReward", earnedReward);
  THIS_CALL();
}

void CAdmobPrepare() { THIS_CALL(); }

void CAdmobCreateRewardAd(const char* adUnit, const char* userId, const char* customData) {
  // Any chosen outcome is a failure here, even one with code 0.
  const std::optional<Outcome> failure = THIS_CALL(adUnit, userId, customData).Chosen();
  // Set before the callback is posted, so that a host which shows the ad from `loaded` finds it. A
  // failed load also discards an ad loaded earlier.
  Locked()->adLoaded = !failure;
  if (failure) return Raise("CAdmobDidRewardedAdFailedToLoad", failure->code, failure->text);
  Raise("CAdmobDidRewardedAdLoaded");
}

void CAdmobShowRewardAd() {
  std::optional<Outcome> chosen = THIS_CALL().Chosen();
  // Showing uses the ad up, whatever the outcome: a second show without a new load fails with code
  // 1.
  const bool loaded = std::exchange(Locked()->adLoaded, false);
  // A chosen outcome takes precedence over a missing ad, so a test can play a cancelled ad without
  // loading one.
  if (!loaded && !chosen) chosen = Outcome{1, "no ad is loaded"};
  if (chosen && chosen->code != ZARN_DESKTOP_CANCELLED) {
    return Raise("CAdmobDidRewardedAdFailedToShow", chosen->code, chosen->text);
  }
  Raise("CAdmobDidRewardedAdOpened");
  // ZARN_DESKTOP_CANCELLED gives opened and closed without this reward. Text lets the posted work
  // own its string. The worker keeps the order of posting, so the reward comes before the closing.
  if (!chosen) Raise("CAdmobDidUserEarnedReward", Text("reward"), 1);
  Raise("CAdmobDidRewardedAdClosed");
}
