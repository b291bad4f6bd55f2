#pragma once

#include "app/game_application.h"

/// The product's application: the framework's, with this game's device settings.
class BrivoGameApplication : public Zarn::GameApplication {
  OBJECT(GameApplication, "BrivoGameApplication");

  static void Describe(Engine::Fields<BrivoGameApplication>& fields);

  /// A message of the platform side, which goes on to the global script function of the same name.
  void OnPlatformMessage(const std::string& text);

 private:
  void Start() override;
  void OnApplicationAwake() override;
  void OnApplicationStart() override;
};
