// A scene object's place in the tree.

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

// Tries the path at this level first, and only then, if it may start anywhere, below each
// candidate. For "Panel/Button" with two active panels, a first one without a button is passed
// over and the second is tried. The rest of a path must follow directly, hence the false. Inactive
// objects are skipped with all below them, as nothing there can be active.
SceneObject* FindActive(const SceneObjects& candidates, std::string_view path, bool anywhere) {
  const auto slash = path.find('/');
  for (const auto& object : candidates) {
    if (!object->IsActiveInHierarchy() || object->Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return object.Get();
    if (SceneObject* found = FindActive(object->Children(), path.substr(slash + 1), false)) return found;
  }
  for (const auto& object : candidates) {
    if (!anywhere || !object->IsActiveInHierarchy()) continue;
    if (SceneObject* found = FindActive(object->Children(), path, true)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view path) {
  const bool rooted = path.starts_with('/');
  return FindActive(World::Get().Roots(), path.substr(rooted), !rooted);
}

SceneObject* SceneObject::FindChild(std::string_view path) {
  SceneObject* object = this;
  for (std::string_view name : Split(path, '/')) {
    // Skipping empty names lets a path begin with a slash, and makes an empty path stand for this
    // object. `FindFromRoots` relies on both.
    if (name.empty() || name == ".") continue;
    const auto child = std::ranges::find(object->m_children, name, &SceneObject::Name);
    // Takes the first child of that name and never goes back to try a namesake, unlike `Find`.
    // Going up from a root gives null, which ends the search.
    object = name == ".." ? object->m_parent : child != object->m_children.end() ? child->Get() : nullptr;
    if (!object) break;
  }
  return object;
}

SceneObject& SceneObject::Root() { return m_parent ? m_parent->Root() : *this; }

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

int SceneObject::Height() const {
  int below = 0;
  for (const auto& child : m_children) below = std::max(below, child->Height());
  return below + 1;
}

void SceneObject::CheckParent(const SceneObject* parent) const {
  if (!parent) return;
  parent->CheckUsable();
  if (parent->IsInside(*this)) Fail("\"{}\" cannot be placed under itself", Name());
  // Counts the levels of the moved subtree and then every object from `parent` up. A subtree of
  // height 3 fits under a parent on level 197, giving 200, but not on level 198.
  int depth = Height();
  for (; parent; parent = parent->m_parent) ++depth;
  if (depth > kMaxDepth) Fail("the scene cannot be nested deeper than {} objects", kMaxDepth);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
  // The same parent changes nothing, not even the place among the siblings.
  if (parent == m_parent) return;
  CheckUsable();
  if (m_dormant) Fail("\"{}\" is a template: place a copy of it", Name());
  CheckParent(parent);

  // World values depend on the parents, so they are read before the move and set again after it.
  const Vector3 position = m_transform->Position();
  const Quaternion rotation = m_transform->Rotation();
  const Vector3 scale = m_transform->LossyScale();
  SceneObject* former = m_parent;
  MoveUnder(parent);
  if (keepWorldPlacement) {
    m_transform->SetRotation(rotation);
    m_transform->SetLossyScale(scale);
    m_transform->SetPosition(position);
  }
  RefreshActivation();
  if (former) former->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::MoveUnder(SceneObject* parent) {
  // The sibling list may hold the last reference, and the object is out of every list for a
  // moment.
  const Ref<SceneObject> held = this;
  // Asks the old root, so it must come before `m_parent` changes. An object that leaves a kept
  // tree to become a root stays kept; under a parent its own flag is cleared, since only the
  // root's counts.
  m_kept = !parent && IsKeptAcrossScenes();
  // Must run while `m_parent` and `m_dormant` still point to the old list.
  LeaveSiblings();
  m_parent = parent;
  m_dormant = false;
  Siblings().push_back(held);
  m_transform->Invalidate();
  World::Get().NoteChange();
  for (Component* below : GetComponentsInChildren<Component>(true)) Log::Guard([below] { below->OnParentChanged(); });
}

SceneObjects& SceneObject::Siblings() const {
  return m_parent ? m_parent->m_children : m_dormant ? World::Get().m_dormantRoots : World::Get().m_roots;
}

void SceneObject::LeaveSiblings() {
  // From both ends at once, where a tree that is built or torn down in order has the one that leaves, and the young and
  // short-lived are too. Leaving a deque moves the nearer end only.
  SceneObjects& siblings = Siblings();
  // Of five siblings the order is 0, 4, 1, 3, 2. An object that is not in the list leaves it
  // unchanged.
  for (std::size_t front = 0, back = siblings.size(); front < back; ++front) {
    if (siblings[front] == this) return void(siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(front)));
    if (siblings[--back] == this) return void(siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(back)));
  }
}

int SceneObject::SiblingIndex() const {
  const SceneObjects& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  // A destroyed object has left its list, which may then be empty and give the clamp below an
  // upper bound of -1.
  if (m_dying) return;
  SceneObjects& siblings = Siblings();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  const Ref<SceneObject> held = this;
  LeaveSiblings();
  // The index is the final place, counted after the removal: moving A to 2 in A, B, C leaves B, C
  // and then gives B, C, A.
  siblings.insert(siblings.begin() + index, held);
  World::Get().NoteChange();
  if (m_parent) m_parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
  // Goes by index and reads the size anew each time, because a callback may change the list or
  // destroy this object.
  for (std::size_t i = 0; i < m_components.size() && !m_dying; ++i) {
    Log::Guard([&] { m_components[i]->OnChildrenChanged(); });
  }
}

}  // namespace Engine
