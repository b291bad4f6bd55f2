/*
 * Makes, fills, copies and messages objects by the stored description of their class. Each
 * `StoredType` enters itself in one table under its type's name, and its field list is put
 * together at first use from the nearest stored base and its own describer. Loading goes through
 * that list field by field, and `Loading` turns paths in the JSON into objects, components or
 * assets.
 */
#include "platform/engine/scene/stored_type.h"

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/engine/scene/template.h"

namespace Engine {
namespace {

std::unordered_map<std::string_view, const StoredType*>& Table() {
  // Made at the first call, so a `StoredType` constructed during static initialization finds it
  // ready.
  static std::unordered_map<std::string_view, const StoredType*> table;
  return table;
}

SceneObject* FindFromRoots(const std::vector<SceneObject*>& roots, std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  const auto root = std::ranges::find(roots, first, &SceneObject::Name);
  // For "Menu/Panel" the root is "Menu" and `FindChild` gets "/Panel", whose empty first name it
  // skips. For "Menu" alone it gets an empty path and returns the root itself.
  return root == roots.end() ? nullptr : (*root)->FindChild(path.substr(first.size()));
}

}  // namespace

EngineObject* Loading::Reference(const Type& type, const Json& value) const {
  if (!value) return nullptr;
  SceneObject* object = nullptr;
  if (value.IsObject()) {
    value.AllowOnly({"asset"});
    const Ref<EngineObject> asset = AssetAt(Template::kType, value["asset"]);
    // A resolver may answer null, which leaves the field empty and is no failure.
    if (!asset) return nullptr;
    object = &As<Template>(asset.Get())->Root();
  } else {
    const std::string_view path = value.Text();
    object = path.starts_with('/') ? FindFromRoots(roots, path.substr(1)) : Require(owner).FindChild(path);
    if (!object) value.Refuse("the path of an object");
  }
  if (&type == &SceneObject::kType) return object;
  Component* component = object->GetComponent(type);
  if (!component) value.Refuse(fmt::format("an object with a {}", type.Name()));
  return component;
}

Ref<EngineObject> Loading::AssetAt(const Type& type, const Json& path) const {
  if (!path) return nullptr;
  if (!assets) Fail("there is no asset \"{}\"", path.Text());
  Ref<EngineObject> asset = assets(type, path.Text());
  if (asset && !asset->GetType().IsA(type)) path.Refuse(fmt::format("the path of a {}", type.Name()));
  return asset;
}

void FieldList::Load(void* owner, const Json& values, const Loading& loading) const {
  // "type" is allowed although no field has that name. Fields that `values` leaves out are not
  // touched, and the others load in the order of the list, not of the JSON.
  std::vector<std::string_view> names = {"type"};
  for (const auto& field : fields) names.push_back(field->name);
  values.AllowOnly(names);
  for (const auto& field : fields) {
    if (const Json value = values[field->name]) field->Load(owner, value, loading);
  }
}

void FieldList::Copy(const void* from, void* to, const Copying& copying) const {
  for (const auto& field : fields) field->Copy(from, to, copying);
}

const Field* FieldList::Find(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : found->get();
}

StoredType::StoredType(const Type& type, Factory factory, Describer describer)
    : m_type(type), m_factory(factory), m_describer(describer) {
  // The table keeps only a view of the name, so its text must outlive the table. A second type of
  // the same name does not replace the first.
  Table().emplace(type.Name(), this);
}

const StoredType* StoredType::Find(std::string_view name) {
  const auto found = Table().find(name);
  return found == Table().end() ? nullptr : found->second;
}

const StoredType& StoredType::Of(const Type& type) {
  // Looks for the exact class, not the nearest stored one, which would make an object of a base
  // instead.
  const StoredType* stored = Find(type.Name());
  if (!stored) Fail("a {} cannot be made by its type", type.Name());
  return *stored;
}

const StoredType* StoredType::Nearest(const Type* type) {
  if (!type) return nullptr;
  const StoredType* stored = Find(type->Name());
  return stored ? stored : Nearest(type->Base());
}

bool StoredType::Send(Object& receiver, std::string_view name, const std::string& argument) {
  // A class that is not stored itself answers to the messages of its nearest stored base.
  const StoredType* stored = Nearest(&receiver.GetType());
  if (!stored) return false;
  const auto& messages = stored->GetFields().messages;
  const auto found = std::ranges::find(messages, name, &FieldList::Message::name);
  if (found != messages.end()) found->send(receiver, argument);
  return found != messages.end();
}

const FieldList& StoredType::GetFields() const {
  // Put off until first use, because the base may be entered in the table after this type. A base
  // with 2 fields and a describer that adds 3 give a list of 5, the base's first; the copy shares
  // the `Field` objects.
  if (!m_fields) {
    const StoredType* base = Nearest(m_type.Base());
    m_fields = std::make_unique<FieldList>(base ? base->GetFields() : FieldList());
    m_describer(*m_fields);
  }
  return *m_fields;
}

Ref<Object> StoredType::Create() const {
  if (!m_factory) Fail("{} is only a base of other classes", m_type.Name());
  return m_factory();
}

Ref<Component> StoredType::CreateComponent() const {
  // Checked first, so that no object is made just to be thrown away.
  if (!m_type.IsA(Component::kType)) Fail("{} is no component", m_type.Name());
  return As<Component>(Create().Get());
}

}  // namespace Engine
