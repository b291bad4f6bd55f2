#pragma once

#include "platform/bridge/reference.h"
#include "platform/engine/scene/component.h"

namespace Bridge {

/// Calls the script library's entry points in every phase of the frame, and lets the bridge collect once a frame.
class Looper : public Engine::Component {
  OBJECT(Component, "Lib.Looper");

  /// Runs the bridge's script library, which the loader finds in "LuaSupport", and gives its entry points.
  static Table LoadLibrary(State& state);

  explicit Looper(const Table& library);

 private:
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  Engine::Routine FollowFrameEnds();

  Function m_fixedUpdate;
  Function m_update;
  Function m_lateUpdate;
  Function m_endOfFrame;
};

}  // namespace Bridge
