#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/service.h"

namespace Engine {

/// The service that owns the scene tree and drives its components.
class World {
 public:
  static World& Get() { return Service<World>(); }
  ~World();

  const SceneObjects& Roots() const { return m_roots; }

  /// The components of that class on the active objects, in the order of the tree.
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> found;
    for (const auto& root : m_roots) {
      if (!root->IsActiveSelf()) continue;
      const auto below = root->GetComponentsInChildren<T>();
      found.insert(found.end(), below.begin(), below.end());
    }
    return found;
  }

  template <class T>
  T* FindComponent() const {
    const auto found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
  }

  /// Changes with the tree's shape, with any object's layer, and whenever a component comes, goes or is switched on or
  /// off. What was gathered from the tree stays true while this stands still.
  std::uint64_t StructureVersion() const { return m_structureVersion; }
  void NoteChange() { ++m_structureVersion; }

  // For the application and the scene's own classes.

  void Enlist(Component& component);
  void Beat(Engine::Beat beat);
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);

  void DestroyLater(EngineObject& object, float delay);
  void DestroyDue();
  void KeepForThisFrame(EngineObject& destroyed) { m_destroyed.emplace_back(&destroyed); }
  void FreeDestroyed();
  /// Tells the components of the quit, then destroys every object.
  void Shutdown();

 private:
  friend class SceneObject;

  struct Doomed {
    Handle<EngineObject> object;
    double time;
  };

  template <class Notify>
  void NotifyAll(Notify notify);
  void StartPending();
  void DestroyAll();

  SceneObjects m_roots;
  SceneObjects m_dormantRoots;
  std::vector<Ref<Component>> m_unstarted;
  std::array<std::vector<Ref<Component>>, 3> m_beats;
  std::vector<Doomed> m_doomed;
  std::vector<Ref<EngineObject>> m_destroyed;
  std::uint64_t m_structureVersion = 1;
};

}  // namespace Engine
