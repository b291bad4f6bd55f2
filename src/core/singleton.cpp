#include "core/singleton.h"

#include "platform/engine/scene/application.h"

namespace Zarn {

using Engine::SceneObject;

SceneObject& NewServiceObject(std::string_view name) {
  // At quit the root may be on its way out, and could take no child.
  const bool quitting = Engine::Application::Get().IsQuitting();
  return SceneObject::Create(std::string(name), quitting ? nullptr : SceneObject::Find("/GameApplication"));
}

}  // namespace Zarn
