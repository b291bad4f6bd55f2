/*
 * Registers scene objects, components, transforms and the base object type with the script state.
 * Component lookup is written once as a template and bound for both SceneObject and Component.
 * Scripts handle hierarchy through Transform, while the calls underneath work on SceneObject, so
 * two small converters carry pointers between the two and let null through. Copying an object
 * picks its path from the object's runtime type.
 */
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/world.h"
#include "script_api/registry/wraps.h"

using namespace Engine;

namespace {

// Null stays null, which lets a script pass no parent without a separate branch at each call.
SceneObject* ObjectOf(Transform* transform) { return transform ? &transform->GetSceneObject() : nullptr; }
// The reverse of ObjectOf. Lookups can end in null, and this turns such a result into a null
// transform instead of dereferencing it.
Transform* TransformOf(SceneObject* object) { return object ? &object->GetTransform() : nullptr; }

// Tries scene object, then component, then asset, and the first match decides. Only the first two
// use the destination; an asset is cloned without one, so a parent or position given for it has no
// effect. Anything that is none of the three ends at Require.
Ref<EngineObject> Copy(EngineObject& original, const Destination& destination) {
  if (auto* object = As<SceneObject>(&original)) return &Instantiate(*object, destination);
  if (auto* component = As<Component>(&original)) return &Instantiate(*component, destination);
  return Require(As<Asset>(&original)).Clone();
}

// Takes the list by value, so it can be filtered in place without touching the caller's copy. The
// remaining components keep their order, which First relies on to give the earliest match.
std::vector<Component*> OfType(std::vector<Component*> components, const Type& type) {
  std::erase_if(components, [&](const Component* component) { return !component->GetType().IsA(type); });
  return components;
}

Component* First(const std::vector<Component*>& components) {
  return components.empty() ? nullptr : components.front();
}

/// The members that look for components, which a scene object and each of its components offer alike.
template <class T>
struct ComponentSearch {
  // The if constexpr discards the branch for the other type, so SceneObject does not need a
  // GetSceneObject method for this to compile.
  static SceneObject& Owner(T& self) {
    if constexpr (std::same_as<T, SceneObject>) {
      return self;
    } else {
      return self.GetSceneObject();
    }
  }

  static Component* One(T& self, const Type& type) { return Owner(self).GetComponent(type); }
  static auto All(T& self, const Type& type) { return OfType(Owner(self).template GetComponents<Component>(), type); }
  // Leaving out includeInactive counts as false. The type is given at run time, so every Component
  // in the subtree is fetched first and filtered afterwards.
  static auto AllBelow(T& self, const Type& type, Opt<bool> includeInactive) {
    return OfType(Owner(self).template GetComponentsInChildren<Component>(includeInactive.value_or(false)), type);
  }
  // Builds the full filtered list and then takes its front, so it costs as much as AllBelow even
  // when the first component already matches. No match gives null.
  static Component* OneBelow(T& self, const Type& type, Opt<bool> includeInactive) {
    return First(AllBelow(self, type, includeInactive));
  }
  // The search starts at the owner itself, so a match there wins over one on an ancestor. If only
  // the grandparent has the type, the loop steps up twice and stops at it.
  static Component* OneAbove(T& self, const Type& type) {
    SceneObject* object = &Owner(self);
    while (object && !object->GetComponent(type)) object = object->Parent();
    // The loop ends either on an object that has the component or on null after the topmost
    // parent, so this check separates found from not found.
    return object ? object->GetComponent(type) : nullptr;
  }

  // T makes the binding a dependent type, hence the template keyword before each Method call. Both
  // instantiations offer the same five script names.
  static void Bind(State& state) {
    auto binding = state.Class<T>();
    binding.template Method<&One>("GetComponent");
    binding.template Method<&All>("GetComponents");
    binding.template Method<&OneBelow>("GetComponentInChildren");
    binding.template Method<&AllBelow>("GetComponentsInChildren");
    binding.template Method<&OneAbove>("GetComponentInParent");
  }
};

void BindObject(State& state) {
  // Destroy uses a delay of 0 when none is given. IsAlive reports whether the pointer that arrives
  // is non-null, and __eq compares addresses, so two objects with equal contents are still
  // different. FindComponent filters the world's components by type and returns the first, or
  // null.
  state.Class<EngineObject>()
      .Function<[](EngineObject& original, Opt<Transform*> parent) {
        // An omitted parent and an explicit null both become a null scene object. Position and
        // rotation are left to the defaults of Destination.
        return Copy(original, {ObjectOf(parent.value_or(nullptr))});
      },
                [](EngineObject& original, Vector3 position, Quaternion rotation, Opt<Transform*> parent) {
                  return Copy(original, {ObjectOf(parent.value_or(nullptr)), position, rotation});
                }>("Instantiate")
      .Function<[](EngineObject* object, Opt<float> delay) { Destroy(object, delay.value_or(0)); }>("Destroy")
      .Function<&DestroyImmediate>("DestroyImmediate")
      .Function<[](EngineObject* object) { return object != nullptr; }>("IsAlive")
      .Function<[](const Type& type) { return First(OfType(World::Get().FindComponents<Component>(), type)); }>(
          "FindComponent")
      .Method<[](EngineObject* a, EngineObject* b) { return a == b; }>("__eq")
      .Variable<&EngineObject::Name, &EngineObject::SetName>("name");
}

void BindSceneObject(State& state) {
  ComponentSearch<SceneObject>::Bind(state);
  // The sceneObject entry returns the object itself, so script code can read that name on a scene
  // object or a component alike. A scene object created without a name is called "Object".
  state.Class<SceneObject>()
      .Function<&SceneObject::Find>("Find")
      .Method<&SceneObject::SetActive>("SetActive")
      .Method<[](SceneObject& self, const Type& type) { return &self.AddComponent(type); }>("AddComponent")
      .Method<[](SceneObject& self, std::string_view name, Opt<std::string> text) {
        return self.SendMessage(name, text.value_or(""));
      }>("SendMessage")
      .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
      .Constructors<[](Opt<std::string> name) { return &SceneObject::Create(name.value_or("Object")); }>()
      .Variable<&SceneObject::GetTransform>("transform")
      .Variable<[](SceneObject& self) { return &self; }>("sceneObject")
      .Variable<&SceneObject::IsActiveSelf>("activeSelf")
      .Variable<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
      .Variable<&SceneObject::Layer, &SceneObject::SetLayer>("layer")
      .Variable<&SceneObject::tag>("tag");
}

void BindComponent(State& state) {
  ComponentSearch<Component>::Bind(state);
  // StartRoutine is wrapped in a lambda that returns nothing to the script; the caller already
  // holds the RoutineRun, whose Stop and isDone are bound below.
  state.Class<Component>()
      .Method<[](Component& self, RoutineRun& routine) { self.StartRoutine(routine); }>("StartRoutine")
      .Method<&Component::StopAllRoutines>("StopAllRoutines")
      .Variable<&Component::GetSceneObject>("sceneObject")
      .Variable<&Component::GetTransform>("transform")
      .Variable<&Component::IsEnabled, &Component::SetEnabled>("enabled")
      .Variable<&Component::IsActiveAndEnabled>("isActiveAndEnabled");
  state.Class<RoutineRun>().Method<&RoutineRun::Stop>("Stop").Variable<&RoutineRun::IsDone>("isDone");
}

// World placement is kept unless the script passes false. A null parent is forwarded as null.
// Assigning the parent variable comes through here with the flag unset, so it also keeps world
// placement.
void SetParent(Transform& self, Transform* parent, Opt<bool> keepWorldPlacement) {
  self.GetSceneObject().SetParent(ObjectOf(parent), keepWorldPlacement.value_or(true));
}

// CheckIndex receives the index and the child count before the list is subscripted, and its result
// is the subscript actually used.
Transform* GetChild(Transform& self, int index) {
  const auto& children = self.GetSceneObject().Children();
  return TransformOf(children[CheckIndex(index, children.size())].Get());
}

void BindTransform(State& state) {
  // Sibling order and children live on the scene object, so these entries forward to it.
  // SetAsLastSibling passes the largest int rather than the current child count and relies on
  // SetSiblingIndex to treat that as the end. Find returns null when no child matches the path.
  state.Class<Transform>()
      .Method<&SetParent>("SetParent")
      .Method<&GetChild>("GetChild")
      .Method<[](Transform& self, std::string_view path) {
        return TransformOf(self.GetSceneObject().FindChild(path));
      }>("Find")
      .Method<[](Transform& self) { return self.GetSceneObject().SiblingIndex(); }>("GetSiblingIndex")
      .Method<[](Transform& self, int index) { self.GetSceneObject().SetSiblingIndex(index); }>("SetSiblingIndex")
      .Method<[](Transform& self) { self.GetSceneObject().SetSiblingIndex(0); }>("SetAsFirstSibling")
      .Method<[](Transform& self) { self.GetSceneObject().SetSiblingIndex(std::numeric_limits<int>::max()); }>(
          "SetAsLastSibling")
      .Method<&Transform::TransformPoint>("TransformPoint")
      .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
      .Variable<&Transform::Parent, [](Transform& self, Transform* parent) { SetParent(self, parent, {}); }>("parent")
      .Variable<[](Transform& self) { return self.GetSceneObject().Children().size(); }>("childCount")
      .Variable<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
      .Variable<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
      .Variable<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
      .Variable<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
      .Variable<&Transform::Position, &Transform::SetPosition>("position")
      .Variable<&Transform::Rotation, &Transform::SetRotation>("rotation")
      .Variable<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
      .Variable<&Transform::LossyScale>("lossyScale");
}

}  // namespace

void PlatformBindings::BindScene(State& state) {
  BindObject(state);
  BindSceneObject(state);
  BindComponent(state);
  BindTransform(state);
}
