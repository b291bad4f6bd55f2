/*
 * Sorts a shared list of objects by height at each fixed step and numbers their canvases in that
 * order. Adding an object makes sure that it has a canvas which overrides the inherited sorting.
 */
#include "presentation/characters/skeleton_obj_sort_ctrl.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/scene/fields.h"

using namespace Engine;

STORED_TYPE(SkeletonObjSortCtrl);

void SkeletonObjSortCtrl::Describe(Fields<SkeletonObjSortCtrl>& fields) {
  fields.Add("minSortingOrder", &SkeletonObjSortCtrl::minSortingOrder);
}

void SkeletonObjSortCtrl::AddSkeletonObj(SceneObject& object) {
  object.GetOrAddComponent<Canvas>().SetOverridesSorting(true);
  skeletonObjList->items.emplace_back(&object);
}

void SkeletonObjSortCtrl::RemoveSkeletonObj(SceneObject* object) {
  auto& objects = skeletonObjList->items;
  const auto found = std::ranges::find(objects, object, &Handle<SceneObject>::Get);
  if (found != objects.end()) objects.erase(found);
}

void SkeletonObjSortCtrl::FixedUpdate() {
  if (!skeletonObjList) return;
  auto& objects = skeletonObjList->items;
  // Destroyed objects must go first, since the sort and the loop below use each handle unchecked.
  std::erase_if(objects, [](const Handle<SceneObject>& object) { return !object; });
  // Stable, so that equal heights do not flicker; and a height that is no number must not upset the order.
  std::ranges::stable_sort(objects, std::greater(), [](const Handle<SceneObject>& object) {
    const float height = object->GetTransform().Position().y;
    return std::isnan(height) ? 0 : height;
  });
  // Heights of 5, 9 and 2 with a start of 11000 give 11001, 11000 and 11002. Counting in a double
  // avoids integer overflow, and an object without a canvas still uses up a number.
  double order = minSortingOrder;
  for (const auto& object : objects) {
    if (auto* canvas = object->GetComponent<Canvas>()) canvas->SetSortingOrder(ToInt(order));
    ++order;
  }
}
