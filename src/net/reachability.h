#pragma once

#include "platform/base/callback.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// Tells the scripts when the internet reachability changes, and when the application comes back from a pause.
/// A status is 0 (not reachable), 1 (the carrier's data network) or 2 (a local-area network).
class Reachability : public Engine::Component {
  OBJECT(Component, "Zarn.Reachability");

  /// Receives the last status and the current one.
  using DidStatusChange = Callback<void(int, int), "Zarn.Reachability.DidStatusChange">;
  using DidApplicationNotPause = Callback<void(), "Zarn.Reachability.DidApplicationNotPause">;

  static Reachability& Instance();

  /// The live status, not that of the last poll.
  int CurNetStatus() const;

  /// Seconds of scaled time between polls.
  float TimeInternal = 1;
  DidStatusChange DidStatusChangeCallback;
  DidApplicationNotPause DidApplicationNotPauseCallback;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  float m_curTime = 0;
  int m_curNetStatus = 0;
};

}  // namespace Zarn
