#pragma once

#include <string_view>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

/// A new scene object of that name, under the root object "GameApplication" when there is one.
Engine::SceneObject& NewServiceObject(std::string_view name);

/// The one component of a class that lives in the scene as a service.
template <class T>
class Singleton {
 public:
  /// The component, made on an object of its own at the first use, and again after it has been destroyed.
  static T& Instance(std::string_view objectName) {
    if (T* existing = Find()) return *existing;
    const Ref<T> component = New<T>();
    // Recorded before it wakes, so that whatever it calls meanwhile finds it.
    Record(component.Get());
    NewServiceObject(objectName).AddComponent(component);
    return *component;
  }

  /// Null when there is none; this never makes one.
  static T* Find() { return Engine::Service<Singleton>().m_instance.Get(); }
  static void Record(T* component) { Engine::Service<Singleton>().m_instance = component; }

 private:
  Handle<T> m_instance;
};

}  // namespace Zarn
