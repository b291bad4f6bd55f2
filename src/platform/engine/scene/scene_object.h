#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/transform.h"

namespace Engine {

class SceneObject;
/// Children, or the roots of the scene. A deque, so that either end is quick to leave.
using SceneObjects = std::deque<Ref<SceneObject>>;

/// A node of the scene tree: a name, a transform, components and children. The tree owns it until it is destroyed.
class SceneObject : public EngineObject {
  OBJECT(EngineObject, "Engine.SceneObject");

  /// The tree is walked by recursion, so its height has a limit.
  static constexpr int kMaxDepth = 200;

  /// A new, active object at the origin of `parent`, or of the scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// The first active object at a path of names such as "Panel/Button", which may start anywhere unless it begins
  /// with "/". Null when there is none.
  static SceneObject* Find(std::string_view path);

  Transform& GetTransform() const { return *m_transform; }

  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  int Layer() const { return m_layer; }
  void SetLayer(int layer);
  std::string tag;

  SceneObject* Parent() const { return m_parent; }
  SceneObject& Root();
  /// Copy this list before a loop whose body can reach a callback.
  const SceneObjects& Children() const { return m_children; }
  /// True of `ancestor` itself too.
  bool IsInside(const SceneObject& ancestor) const;
  /// The object at a path of names below this one, active or not; "." and ".." count as in a file path.
  SceneObject* FindChild(std::string_view path);
  /// Makes this the last child of `parent`, or a root of the scene.
  void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
  int SiblingIndex() const;
  /// An index outside the range stands for the nearer end.
  void SetSiblingIndex(int index);

  /// The object's root, and all below it, will survive the loading of another scene.
  void KeepAcrossScenes() { Root().m_kept = true; }
  bool IsKeptAcrossScenes() { return Root().m_kept; }
  /// The objects of a template are outside the scene: they never wake, and are there to be copied.
  bool IsTemplate() { return Root().m_dormant; }

  /// A component of a transform's class takes the place of a plain transform.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(New<T>()));
  }
  Component& AddComponent(Ref<Component> component);
  /// A failure when the class is no stored component type.
  Component& AddComponent(const Type& type);

  /// In the order added, the transform first. Copy this list before a loop whose body can reach a callback.
  const std::vector<Ref<Component>>& Components() const { return m_components; }
  Component* GetComponent(const Type& type) const;

  /// The first component that is a `T`, or null. Here and below `T` may also be an interface that components implement.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : m_components) {
      if (T* match = Match<T>(component.Get())) return match;
    }
    return nullptr;
  }

  /// A failure that names this object when it has no `T`.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) FailMissing(T::kType);
    return *component;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }

  /// Of this object and those below it, depth first. Children that are switched off count only when asked for.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Walk(includeInactive, [&](const SceneObject& object) { object.AppendComponents(found); });
    return found;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

  /// Of this object or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* component = GetComponent<T>();
    return component || !m_parent ? component : m_parent->GetComponentInParent<T>();
  }

  /// Calls the stored message of that name on each component that has one, and tells whether any had.
  bool SendMessage(std::string_view name, const std::string& argument = {});

  /// Visits this object and those below it, depth first. `visit` must not change the tree.
  template <class Visit>
  void Walk(bool includeInactive, Visit&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : m_children) {
      if (includeInactive || child->m_activeSelf) child->Walk(includeInactive, visit);
    }
  }

 private:
  friend class Component;
  friend class TreeBuilder;

  SceneObject(std::string name, SceneObject* parent, bool dormant);

  template <class T>
  static T* Match(Component* component) {
    if constexpr (ObjectClass<T>) {
      return As<T>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : m_components) {
      if (T* match = Match<T>(component.Get())) found.push_back(match);
    }
  }

  [[noreturn]] void FailMissing(const Type& type) const;
  void CheckUsable() const;
  void CheckParent(const SceneObject* parent) const;
  int Height() const;

  /// Puts the component on the object without raising any of its callbacks.
  void Attach(Component& component);
  void Detach(Component& component);
  SceneObjects& Siblings() const;
  void LeaveSiblings();
  void MoveUnder(SceneObject* parent);
  void NotifyChildrenChanged();

  /// Works out anew which objects from here down are active, and lists the components of those that changed.
  void CollectActivation(std::vector<Component*>& changed);
  void RefreshActivation();

  void DestroyNow() override;
  void Unlink() override;

  SceneObject* m_parent = nullptr;
  SceneObjects m_children;
  std::vector<Ref<Component>> m_components;
  Ref<Transform> m_transform;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_dormant = false;
  bool m_kept = false;
  bool m_dying = false;
};

}  // namespace Engine
