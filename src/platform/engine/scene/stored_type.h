#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/scene/scene_object.h"

namespace Engine {

/// Finds the asset that a stored field names by its path, as the class asked for (`Template` for a template). It fails
/// when there is none. Null leaves the field empty: the packer merely notes what is asked for.
using AssetResolver = std::function<Ref<EngineObject>(const Type& type, const std::string& path)>;

/// What a field needs besides its JSON value to be loaded.
struct Loading {
  /// The object or component that a field refers to: by a path from `owner`, by a path that starts with "/" and the
  /// name of one of `roots`, or as {"asset": path} for the root of a template.
  EngineObject* Reference(const Type& type, const Json& value) const;
  Ref<EngineObject> AssetAt(const Type& type, const Json& path) const;

  AssetResolver assets;
  std::vector<SceneObject*> roots;
  SceneObject* owner = nullptr;
};

/// The copy of each object and component of a tree that is being copied.
struct Copying {
  /// A reference to something outside the tree stays as it is.
  template <class T>
  T* Remap(T* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? original : static_cast<T*>(found->second);
  }

  std::unordered_map<const Object*, Object*> copies;
};

/// One stored field. An `owner` is an `Object*`, or else the address of a plain struct.
class Field {
 public:
  explicit Field(std::string_view fieldName) : name(fieldName) {}
  virtual ~Field() = default;

  virtual void Load(void* owner, const Json& value, const Loading& loading) const = 0;
  virtual void Copy(const void* from, void* to, const Copying& copying) const = 0;

  /// For animation: the value as 1 to 4 numbers. A field that holds no flag, number, vector or colour has 0.
  virtual int NumberCount() const = 0;
  virtual Vector4 Numbers(const void* owner) const = 0;
  virtual void SetNumbers(void* owner, Vector4 numbers) const = 0;

  const std::string_view name;
};

/// The stored fields and messages of a class, those of its bases first.
struct FieldList {
  struct Message {
    std::string_view name;
    std::function<void(Object&, const std::string&)> send;
  };

  /// A failure that lists the fields when `values` names another. The key "type" is passed over.
  void Load(void* owner, const Json& values, const Loading& loading) const;
  void Copy(const void* from, void* to, const Copying& copying) const;
  /// Null when there is none of that name.
  const Field* Find(std::string_view name) const;

  std::vector<std::shared_ptr<const Field>> fields;
  std::vector<Message> messages;
};

/// A class that templates can name and that can be copied. STORED_TYPE (fields.h) enters one in the table.
class StoredType {
 public:
  using Factory = Ref<Object> (*)();
  using Describer = void (*)(FieldList&);

  StoredType(const Type& type, Factory factory, Describer describer);

  /// Null when there is none of that full name.
  static const StoredType* Find(std::string_view name);
  /// A failure when the class is not stored.
  static const StoredType& Of(const Type& type);
  /// Calls the message of that name, and tells whether the object's class has one.
  static bool Send(Object& receiver, std::string_view name, const std::string& argument);

  const Type& GetType() const { return m_type; }
  const FieldList& GetFields() const;
  /// Each is a failure for a class that is only a base, and the second for one that is no component.
  Ref<Object> Create() const;
  Ref<Component> CreateComponent() const;

 private:
  static const StoredType* Nearest(const Type* type);

  const Type& m_type;
  Factory m_factory;
  Describer m_describer;
  mutable std::unique_ptr<FieldList> m_fields;
};

}  // namespace Engine
