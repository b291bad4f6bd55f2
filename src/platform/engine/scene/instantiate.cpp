/*
 * Copies a whole object tree through a TreeBuilder, enters it at the destination, and returns the
 * copy's counterpart of the object or component that was asked for.
 */
#include "platform/engine/scene/instantiate.h"

#include "platform/engine/scene/tree_builder.h"

namespace Engine {
namespace {

template <class T>
T& CopyTree(const SceneObject& root, const T& wanted, const Destination& destination) {
  TreeBuilder builder;
  const Copying copying = builder.Copy(root);
  builder.Enter(destination);
  return *copying.Remap(const_cast<T*>(&wanted));
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, const Destination& destination) {
  return CopyTree(original, original, destination);
}

Component& InstantiateComponent(const Component& original, const Destination& destination) {
  // Must precede GetSceneObject, which dereferences the component's object without a check.
  if (original.IsDestroyed()) FailAbsent(original.GetType());
  return CopyTree(original.GetSceneObject(), original, destination);
}

}  // namespace Engine
