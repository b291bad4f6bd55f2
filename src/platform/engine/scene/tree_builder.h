#pragma once

#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// Builds trees of objects outside the scene, from JSON or as copies, so that nothing wakes before all is in place.
/// What is neither kept nor entered is destroyed with the builder.
class TreeBuilder {
 public:
  TreeBuilder() = default;
  TreeBuilder(const TreeBuilder&) = delete;
  ~TreeBuilder();

  /// One root for each of `objects`, which may refer to each other.
  void Load(const std::vector<Json>& objects, const std::string& defaultName, const AssetResolver& assets);
  Copying Copy(const SceneObject& original);

  /// Hands the roots over as they are, outside the scene.
  std::vector<SceneObject*> Keep() { return std::exchange(m_roots, {}); }
  /// Puts the roots into the scene, where their components wake.
  void Enter(const Destination& destination = {});

 private:
  /// A component whose fields are yet to be filled, from one of the two sources.
  struct Unfilled {
    Component* component;
    Json values;
    const Component* original = nullptr;
  };

  SceneObject& NewObject(std::string name, SceneObject* parent);
  Component& NewComponent(SceneObject& object, const StoredType& type);
  void LoadObject(const Json& json, const std::string& defaultName, SceneObject* parent);
  void CopyObject(const SceneObject& original, SceneObject* parent, Copying& copying);
  template <class FillFields>
  void Fill(FillFields fillFields);

  std::vector<SceneObject*> m_roots;
  std::vector<Unfilled> m_unfilled;
};

}  // namespace Engine
