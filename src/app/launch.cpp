/*
 * Brings the game up by loading the first scene of the settings, and reports whether its
 * application object has started.
 */
#include "app/launch.h"

#include "app/game_application.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/scenes.h"

namespace Zarn {

bool LaunchGame() {
  const bool loaded = Log::Guard([] {
    const std::string& scene = Engine::Application::Get().Settings().scenes.front();
    Engine::Package::Get();
    Engine::Scenes::Get().Load(scene);
    if (!GameApplication::GetInstance()) Fail("{}.scene has no active object with a BrivoGameApplication", scene);
  });
  // The short circuit matters, because after a failed load there may be no instance to ask.
  return loaded && GameApplication::GetInstance()->HasStartedUp();
}

}  // namespace Zarn
