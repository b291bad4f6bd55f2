// A scene object's life, its activation and its components. Its place in the tree is in scene_tree.cpp.

#include "platform/engine/scene/scene_object.h"

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/game_settings.h"
#include "platform/engine/scene/stored_type.h"
#include "platform/engine/scene/world.h"

namespace Engine {

// `Siblings` picks its list from `m_parent` and `m_dormant`, so both are set before the object
// enters one. It starts inactive, and no callback runs until activation is refreshed.
SceneObject::SceneObject(std::string name, SceneObject* parent, bool dormant) : m_parent(parent), m_dormant(dormant) {
  SetName(std::move(name));
  Siblings().emplace_back(this);
  Attach(*New<Transform>());
}

// The object begins as an active root and then moves, so `SetParent` does the checks and switches
// it off again under an inactive parent. Passing false keeps the local placement, which puts it at
// the parent's origin.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto& object = *new SceneObject(std::move(name), nullptr, false);
  object.RefreshActivation();
  if (parent) object.SetParent(parent, false);
  return object;
}

void SceneObject::SetActive(bool active) {
  if (m_dying || std::exchange(m_activeSelf, active) == active) return;
  RefreshActivation();
  if (m_parent) m_parent->NotifyChildrenChanged();
}

void SceneObject::CollectActivation(std::vector<Component*>& changed) {
  const bool active = m_activeSelf && (m_parent ? m_parent->m_activeInHierarchy : !m_dormant);
  // Children depend on this flag alone from above, so when it stays the same nothing below can
  // change and the walk stops. It must be stored before the recursion, which reads it.
  if (std::exchange(m_activeInHierarchy, active) == active) return;
  AppendComponents(changed);
  for (const auto& child : m_children) child->CollectActivation(changed);
}

void SceneObject::RefreshActivation() {
  std::vector<Component*> changed;
  CollectActivation(changed);
  // A second pass, so that each component catches up when the flags of the whole subtree are
  // settled.
  for (Component* component : changed) component->CatchUp();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= GameSettings::kLayerCount) {
    Fail("a layer is a number from 0 to {}, not {}", GameSettings::kLayerCount - 1, layer);
  }
  if (std::exchange(m_layer, layer) != layer) World::Get().NoteChange();
}

Component& SceneObject::AddComponent(Ref<Component> component) {
  CheckUsable();
  const bool replacesTransform = As<Transform>(component.Get()) != nullptr;
  Attach(*component);
  component->OnAttach();
  if (replacesTransform) {
    // The walk begins at this object, so the new transform, already attached, is told as well.
    for (Component* below : GetComponentsInChildren<Component>(true)) Log::Guard([below] { below->OnParentChanged(); });
    if (m_parent) m_parent->NotifyChildrenChanged();
  }
  component->CatchUp();
  return *component;
}

Component& SceneObject::AddComponent(const Type& type) { return AddComponent(StoredType::Of(type).CreateComponent()); }

void SceneObject::Attach(Component& component) {
  auto* transform = As<Transform>(&component);
  // Only a plain `Transform` gives way, and only to a derived class: plain after plain fails, and
  // so does derived after derived. The failure comes before anything is changed.
  if (transform && m_transform &&
      (&m_transform->GetType() != &Transform::kType || &transform->GetType() == &Transform::kType)) {
    Fail("\"{}\" has its {} already", Name(), m_transform->GetType().Name());
  }
  component.m_object = this;
  World::Get().NoteChange();
  if (!transform) return m_components.push_back(&component);

  // The reference keeps the old transform alive after `Detach` has taken it off the list. In the
  // constructor there is none yet, and the block is skipped.
  if (const Ref<Transform> replaced = m_transform) {
    replaced->Invalidate();
    transform->m_position = replaced->m_position;
    transform->m_rotation = replaced->m_rotation;
    transform->m_scale = replaced->m_scale;
    transform->m_worldVersion = replaced->m_worldVersion;
    replaced->Finish();
    Detach(*replaced);
  }
  m_transform = transform;
  m_components.insert(m_components.begin(), transform);
}

void SceneObject::Detach(Component& component) {
  // Comes before the erase, which may drop the last reference to the component.
  component.Retire();
  std::erase(m_components, &component);
  World::Get().NoteChange();
}

Component* SceneObject::GetComponent(const Type& type) const {
  const auto found = std::ranges::find_if(m_components, [&](const auto& one) { return one->GetType().IsA(type); });
  return found == m_components.end() ? nullptr : found->Get();
}

bool SceneObject::SendMessage(std::string_view name, const std::string& argument) {
  bool received = false;
  // `GetComponents` returns a list of its own, so a receiver may add or remove components; those
  // added meanwhile are not called.
  for (Component* component : GetComponents<Component>()) {
    if (!component->IsDestroyed()) received |= StoredType::Send(*component, name, argument);
  }
  return received;
}

void SceneObject::FailMissing(const Type& type) const { Fail("\"{}\" has no {}", Name(), type.Name()); }

void SceneObject::CheckUsable() const {
  if (m_dying) Fail("\"{}\" is being destroyed", Name());
}

void SceneObject::DestroyNow() {
  if (m_dying) return;
  std::vector<SceneObject*> objects;
  // Marks the whole subtree before any callback, so that a callback can neither add a component or
  // child to it nor start its destruction again.
  Walk(true, [&](SceneObject& object) {
    object.m_dying = true;
    objects.push_back(&object);
  });

  // Everything stays usable until the last callback has run.
  const auto components = GetComponentsInChildren<Component>(true);
  for (Component* component : components) component->Finish();
  // A callback may have destroyed an object further up, whose own walk includes this one; the rest
  // is then done already.
  if (IsDestroyed()) return;

  for (Component* component : components) component->Retire();
  for (SceneObject* object : objects) {
    object->m_activeInHierarchy = false;
    object->Retire();
  }
  // Needs `m_parent` to find the right list, so the parent is cleared only afterwards.
  LeaveSiblings();
  World::Get().NoteChange();
  if (SceneObject* parent = std::exchange(m_parent, nullptr)) parent->NotifyChildrenChanged();
}

void SceneObject::Unlink() {
  m_parent = nullptr;
  m_children.clear();
  m_components.clear();
  m_transform = nullptr;
}

}  // namespace Engine
