#pragma once

#include "platform/base/callback.h"

namespace Zarn {

/// Hands the screen over from the platform's splash screens to the game.
class SlashManager : public Object {
  OBJECT(Object, "Zarn.SlashManager");

  using DidAllSplashFinishedDelegate = Callback<void(), "Zarn.SlashManager.DidAllSplashFinishedDelegate">;

  struct Statics {
    DidAllSplashFinishedDelegate DidAllSplashFinished;
    bool IsNotified = false;
  };

  /// Tells the platform that the game has drawn; only the first call does anything.
  static void NotifyFirstFrameFinish();
  static bool HasSplash();

  /// Called by Java. Raises the callback, clears it, and lets the activity start its in-game services, whether or
  /// not the callback fails.
  static void OnAllSplashFinish();
};

}  // namespace Zarn
