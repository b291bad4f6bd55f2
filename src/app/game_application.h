#pragma once

#include <string>

#include "platform/base/text.h"
#include "platform/engine/scene/component.h"

namespace Zarn {

/// The component on the root object "GameApplication". Waking, it starts the host up in a fixed order and ends by
/// running the scripts; from then on they drive the game. It also restarts them after a hot update.
class GameApplication : public Engine::Component {
  OBJECT(Component, "Zarn.GameApplication");

  struct Statics {
    OptionalText s_defaultCanvasName = "midPriority";
  };

  /// Null before start-up.
  static GameApplication* GetInstance();
  /// False when a step of start-up failed, which the engine has logged.
  bool HasStartedUp() const { return m_startedUp; }

  virtual OptionalText GetCanvasName() const;

  /// Ends the scripts, and at the end of the frame starts them again from the files that are current then.
  void Restart();
  /// The second half of the restart.
  static Engine::Routine SwitchLuaEngine();

 protected:
  void Start() override;
  virtual void OnApplicationAwake() {}
  virtual void OnApplicationStart() {}

 private:
  void Awake() override;

  bool m_startedUp = false;
  Ref<Engine::RoutineRun> m_switch;
};

}  // namespace Zarn
