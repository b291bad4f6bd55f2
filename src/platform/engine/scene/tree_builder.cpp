/*
 * Builds object trees in two stages: first the objects and their components, which are listed in
 * `m_unfilled`, then the fields, once everything that a field may refer to exists. Load() and
 * Copy() share Fill() and differ in where the values come from. Roots stay in `m_roots` until
 * Keep() or Enter() takes them, so a failure on the way leaves them to the destructor.
 */
#include "platform/engine/scene/tree_builder.h"

#include "platform/base/failure.h"
#include "platform/engine/scene/application.h"

namespace Engine {

TreeBuilder::~TreeBuilder() {
  for (SceneObject* root : m_roots) DestroyImmediate(root);
}

SceneObject& TreeBuilder::NewObject(std::string name, SceneObject* parent) {
  // Only a root is dormant and listed here; a child is reached through its parent.
  auto* object = new SceneObject(std::move(name), parent, /*dormant=*/!parent);
  if (!parent) m_roots.push_back(object);
  return *object;
}

Component& TreeBuilder::NewComponent(SceneObject& object, const StoredType& type) {
  // An object has its transform from the start, so a described transform fills that one instead of
  // adding a second.
  if (&type.GetType() == &Transform::kType) return object.GetTransform();
  const Ref<Component> component = type.CreateComponent();
  object.Attach(*component);
  return *component;
}

// Three passes over all components: a field may refer to one that another's `OnAttach` adds, or to a later one.
template <class FillFields>
void TreeBuilder::Fill(FillFields fillFields) {
  for (const Unfilled& unfilled : m_unfilled) unfilled.component->OnAttach();
  for (Unfilled& unfilled : m_unfilled) {
    // Looked up before the component may be swapped below, so the fields match the type that was
    // stored.
    const FieldList& fields = StoredType::Of(unfilled.component->GetType()).GetFields();
    // Only a plain transform can have been replaced, and its successor has the same fields.
    if (unfilled.component->IsDestroyed()) unfilled.component = &unfilled.component->GetTransform();
    fillFields(fields, unfilled);
  }
  // Runs after the last field is filled, so a component finds the others filled as well. The list
  // is emptied first, which leaves the builder ready for another load or copy.
  for (const Unfilled& unfilled : std::exchange(m_unfilled, {})) unfilled.component->OnFieldsChanged();
}

void TreeBuilder::Load(const std::vector<Json>& objects, const std::string& defaultName, const AssetResolver& assets) {
  for (const Json& json : objects) LoadObject(json, defaultName, nullptr);
  Loading loading{assets, m_roots};
  Fill([&](const FieldList& fields, const Unfilled& unfilled) {
    loading.owner = &unfilled.component->GetSceneObject();
    Concerning(unfilled.component->ToString(),
               [&] { fields.Load(static_cast<Object*>(unfilled.component), unfilled.values, loading); });
  });
}

void TreeBuilder::LoadObject(const Json& json, const std::string& defaultName, SceneObject* parent) {
  if (!json.IsObject()) json.Refuse("an object");
  // The object joins the tree before its other keys are checked; if one of them fails, the
  // destructor still finds it through its root.
  SceneObject& object = NewObject(json["name"].TextOr(defaultName), parent);
  Concerning(object.Name(), [&] {
    json.AllowOnly({"name", "active", "layer", "tag", "components", "children"});
    object.m_activeSelf = json["active"].BoolOr(true);
    object.tag = json["tag"].TextOr("");
    const Json layer = json["layer"];
    // Without a layer of its own, a child takes its parent's and a root takes 0. This relies on
    // the parent's layer being set before its children are loaded below.
    object.m_layer = layer ? Application::Get().Settings().LayerIndex(layer.Text()) : parent ? parent->m_layer : 0;

    for (const Json& values : json["components"].Elements()) {
      const StoredType* type = StoredType::Find(values["type"].Text());
      if (!type) Fail("there is no component \"{}\"", values["type"].Text());
      // The values are only kept here, as they may refer to objects that are not built yet.
      m_unfilled.push_back({&NewComponent(object, *type), values});
    }
    // The default name is for roots alone; a nameless child is called "Object".
    for (const Json& child : json["children"].Elements()) LoadObject(child, "Object", &object);
  });
}

Copying TreeBuilder::Copy(const SceneObject& original) {
  if (original.IsDestroyed()) FailAbsent(SceneObject::kType);
  Copying copying;
  CopyObject(original, nullptr, copying);
  Fill([&](const FieldList& fields, const Unfilled& unfilled) {
    fields.Copy(static_cast<const Object*>(unfilled.original), static_cast<Object*>(unfilled.component), copying);
  });
  return copying;
}

void TreeBuilder::CopyObject(const SceneObject& original, SceneObject* parent, Copying& copying) {
  SceneObject& object = NewObject(original.Name(), parent);
  object.m_activeSelf = original.m_activeSelf;
  object.m_layer = original.m_layer;
  object.tag = original.tag;
  // Originals are paired with their copies during the walk, so the map is complete by the time
  // Fill() passes it to the field copying.
  copying.copies[&original] = &object;
  for (const auto& component : original.Components()) {
    Component& copy = NewComponent(object, StoredType::Of(component->GetType()));
    copying.copies[component.Get()] = &copy;
    m_unfilled.push_back({&copy, {}, component.Get()});
  }
  for (const auto& child : original.Children()) CopyObject(*child, &object, copying);
}

void TreeBuilder::Enter(const Destination& destination) {
  // All roots are checked before the first one moves, so a refusal leaves the scene as it was and
  // the roots with the builder.
  for (const SceneObject* root : m_roots) root->CheckParent(destination.parent);

  // Every root is in the scene and counts as active before the first component wakes, so that it finds the others.
  std::vector<Component*> waking;
  for (SceneObject* root : Keep()) {
    root->MoveUnder(destination.parent);
    // Position and rotation are world values, so they can be set only after the move, when the new
    // parent is there to convert them.
    if (destination.position) root->GetTransform().SetPosition(*destination.position);
    if (destination.rotation) root->GetTransform().SetRotation(*destination.rotation);
    root->CollectActivation(waking);
  }
  for (Component* component : waking) component->CatchUp();
  if (destination.parent) destination.parent->NotifyChildrenChanged();
}

}  // namespace Engine
