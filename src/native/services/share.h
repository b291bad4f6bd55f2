/*
 * Forwards share requests to the native core and declares the callbacks that report how they
 * ended. The request methods return nothing; an outcome arrives later as an event, which Operate
 * turns into a call of one of the three callbacks on the hub's bridge.
 */
#pragma once

#include "core/error.h"
#include "native/native_core.h"

namespace Zarn {

/// The share service; zarncore/promotion.h tells what each entry does.
class Share : public Object {
  OBJECT(Object, "Zarn.Share");

  /// The error is null on success.
  using DidShareFinish = Callback<void(Ref<Error>), "Zarn.Share.DidShareFinish">;
  using DidLikeFinish = Callback<void(Ref<Error>), "Zarn.Share.DidLikeFinish">;
  using DidInviteFinish = Callback<void(Ref<Error>), "Zarn.Share.DidInviteFinish">;

  // Registers plain functions with the core, not this object, so results go to the hub's bridge
  // whichever Share made the request.
  Share();

  /// Raises the callback of that event on the hub's bridge.
  static void Operate(const Ref<Error>& error, int eventType);

  void Prepare() { CORE(CSharePrepare)(); }
  bool IsDefault() { return CORE(CShareIsDefault)() == 1; }

  void ShareText(CoreText text, int scene) { CORE(CShareShareText)(text, scene); }
  // Seven texts of the same type stand side by side, so a swapped pair compiles. Here thumbImage
  // comes second, while in the music, video and link calls it is the last text.
  void ShareImage(CoreText image, CoreText thumbImage, CoreText tagName, CoreText description, CoreText title,
                  CoreText messageExt, CoreText action, int scene, int shareType) {
    CORE(CShareShareImage)(image, thumbImage, tagName, description, title, messageExt, action, scene, shareType);
  }
  void ShareMusic(CoreText url, CoreText dataURL, CoreText description, CoreText title, CoreText thumbImage,
                  int scene) {
    CORE(CShareShareMusicURL)(url, dataURL, description, title, thumbImage, scene);
  }
  void ShareVideo(CoreText url, CoreText description, CoreText title, CoreText thumbImage, int scene) {
    CORE(CShareShareVideoURL)(url, description, title, thumbImage, scene);
  }
  void ShareLink(CoreText url, CoreText tagName, CoreText description, CoreText title, CoreText thumbImage, int scene) {
    CORE(CShareShareLinkURL)(url, tagName, description, title, thumbImage, scene);
  }
  void ShareLike(CoreMap parameters) { CORE(CShareLike)(parameters); }
  void ShareInvite(CoreText appLinkURL, CoreText description, CoreText image, CoreMap parameters) {
    CORE(CShareInvite)(appLinkURL, description, image, parameters);
  }

  // Raised through SDKSyncEvent::Raise, so a handler that throws causes a logged warning and does
  // not stop the run loop.
  DidShareFinish DidShareFinishCallback;
  DidLikeFinish DidLikeFinishCallback;
  DidInviteFinish DidInviteFinishCallback;
};

}  // namespace Zarn
