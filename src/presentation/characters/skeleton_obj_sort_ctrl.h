#pragma once

#include "platform/base/collections.h"
#include "platform/engine/scene/scene_object.h"

/// At each fixed step, gives its objects the sorting orders that draw the higher ones behind the lower ones.
class SkeletonObjSortCtrl : public Engine::Component {
  OBJECT(Engine::Component, "SkeletonObjSortCtrl");

  using ObjectList = SharedList<Handle<Engine::SceneObject>>;

  static void Describe(Engine::Fields<SkeletonObjSortCtrl>& fields);

  /// Gives the object a canvas of its own to be sorted by. It leaves the list by itself when it is destroyed.
  void AddSkeletonObj(Engine::SceneObject& object);
  /// Only its first occurrence.
  void RemoveSkeletonObj(Engine::SceneObject* object);

  /// That of the highest object.
  int minSortingOrder = 11000;
  Ref<ObjectList> skeletonObjList = New<ObjectList>();

 private:
  void FixedUpdate() override;
};
